// Fakes and a fixture for the interface framework's suites: a recording sound provider and currency bar, small
// screen classes and their templates built in code, and a manager wired to a canvas with its three holders.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/IServiceProvider.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Popover.h"
#include "framework/ui/Popup.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/debug/DebugUIManager.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test::ui {

// Every call in order, and the muffle balance as the calls left it (not clamped, so an extra release shows).
class RecordingAudio : public engine::DataAsset, public IAudioProvider {
public:
    void Init() override { calls.push_back("Init"); }
    void PlayDefaultPopupShow() override { calls.push_back("PopupShow"); }
    void PlayDefaultPopupHide() override { calls.push_back("PopupHide"); }
    void PlayDefaultPanelShow() override { calls.push_back("PanelShow"); }
    void PlayDefaultPanelHide() override { calls.push_back("PanelHide"); }
    void PlayDefaultPopoverShow() override { calls.push_back("PopoverShow"); }
    void PlayDefaultPopoverHide() override { calls.push_back("PopoverHide"); }
    void PlayDefaultClickSound() override { calls.push_back("Click"); }
    void PlayClickDown() override { calls.push_back("ClickDown"); }
    void PlayClickUp() override { calls.push_back("ClickUp"); }
    void ToggleMuffle(bool on) override {
        calls.push_back(on ? "Muffle" : "Unmuffle");
        muffles += on ? 1 : -1;
    }
    int Count(const std::string& call) const;

    std::vector<std::string> calls;
    int muffles = 0;
};

// The bar's settings stack as drawing orders: the pushed settings' sorting, or the bar's default 150 for none.
class RecordingCurrencyBar : public engine::Component, public ICurrenciesHandler {
public:
    static constexpr int kDefaultSorting = 150;

    void Init() override { ++inits; }
    void Push(const ICurrenciesSettingsProvider& provider) override;
    void Pop() override;
    engine::Transform* Transform() const override { return &transform(); }
    engine::Component* FindCurrencyDisplay(std::type_index, int) const override { return nullptr; }
    int depth() const { return static_cast<int>(stack.size()); }
    // The drawing order the bar has now.
    int sorting() const { return stack.empty() ? kDefaultSorting : stack.back(); }

    std::vector<int> stack;
    int inits = 0;
    int pushes = 0;
    int pops = 0;
};

class TestPanel : public Panel {
public:
    void Wire(engine::CanvasGroup* group, bool muffle);
    void Init() override { ++inits; }
    bool interactable() const { return _canvasGroup.Get() != nullptr && _canvasGroup.Get()->interactable(); }
    static void Reflect(engine::TypeBuilder<TestPanel>& t);
    int inits = 0;
};
class HudPanel : public TestPanel {
public:
    static void Reflect(engine::TypeBuilder<HudPanel>& t);
};
class MenuPanel : public TestPanel {
public:
    static void Reflect(engine::TypeBuilder<MenuPanel>& t);
};
class ShopPanel : public TestPanel {
public:
    static void Reflect(engine::TypeBuilder<ShopPanel>& t);
};

class TestPopup : public Popup {
public:
    void Wire(engine::Image* background, engine::RectTransform* body, engine::CanvasGroup* group);
    bool interactable() const { return _canvasGroup.Get() != nullptr && _canvasGroup.Get()->interactable(); }
    float originalBgAlpha() const { return _originalBgAlpha; }
    static void Reflect(engine::TypeBuilder<TestPopup>& t);
};
class RewardPopup : public TestPopup {
public:
    static void Reflect(engine::TypeBuilder<RewardPopup>& t);
};
// A screen class derived from another screen class, for the instance cache.
class BigRewardPopup : public RewardPopup {
public:
    static void Reflect(engine::TypeBuilder<BigRewardPopup>& t);
};
class InfoPopup : public TestPopup {
public:
    static void Reflect(engine::TypeBuilder<InfoPopup>& t);
};
class ConfirmPopup : public TestPopup {
public:
    static void Reflect(engine::TypeBuilder<ConfirmPopup>& t);
};

class HintPopover : public Popover {
public:
    void Wire(bool adjustPivot, engine::RectTransform* arrow);
    static void Reflect(engine::TypeBuilder<HintPopover>& t);
};

// A manager whose scene fields are set from code instead of from a scene file.
class TestUIManager : public UIManager {
public:
    void Wire(engine::Canvas& canvas, engine::CanvasGroup& group, engine::RectTransform& panels,
              engine::RectTransform& popups, engine::RectTransform& popovers);
    void SetTemplates(std::vector<engine::Template*> panels, std::vector<engine::Template*> popups,
                      std::vector<engine::Template*> popovers);
};

// Only the interface manager; the popovers reach it through the service facade.
class FakeServices : public engine::Component, public IServiceProvider {
public:
    vexa::UIManager* UIManager() const override { return manager; }
    vexa::CoreSceneManager* CoreSceneManager() const override { return nullptr; }
    vexa::BaseCameraManager* BaseCameraManager() const override { return cameras; }
    IGameSettings* GameSettings() const override { return nullptr; }
    std::int64_t LocalTimestamp() const override { return 0; }
    std::int64_t ServerTimestamp() const override { return 0; }
    vexa::UIManager* manager = nullptr;
    vexa::BaseCameraManager* cameras = nullptr;
};

// Templates of every test screen; a manager initialised with HudPanel (which does not muffle) as its initial panel,
// and PopupShown / PopupClosed written to `events`.
class UIFixture : public EngineFixture {
public:
    void SetUp() override;
    void TearDown() override;

    // Long enough for every 0.25 s interface animation, on unscaled time.
    void Settle() { Frames(30); }
    using EngineFixture::Frames;
    // A panel template: a rect root with a group fader and the panel.
    template <class T>
    engine::Template* PanelTemplate(const std::string& name, bool muffle = true);
    // A pop-up template: a rect root with a group fader and the pop-up, a half-dark background and a body.
    template <class T>
    engine::Template* PopupTemplate(const std::string& name);
    engine::Template* PopoverTemplate(const std::string& name);

    std::shared_ptr<PopupSettings> Settings(bool pause = false, bool onTop = false, bool prepend = false,
                                            bool closeOthers = false) const {
        return std::make_shared<PopupSettings>(true, onTop, prepend, closeOthers, pause);
    }
    // Hides the pop-up the way its close button would, and lets the animation end.
    template <class T>
    void Close() {
        manager->GetPopup<T>()->Hide(true);
        Settle();
    }

    // The shown screens: the panel holder's active children, then the pop-up holder's, in drawing order.
    std::string Visible() const;
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<PopupShowSettings>>& entries);
    std::string ActivePanelName() const;

    std::unique_ptr<RecordingAudio> audio;
    RecordingCurrencyBar* bar = nullptr;
    TestUIManager* manager = nullptr;
    FakeServices* services = nullptr;
    engine::RectTransform* panelHolder = nullptr;
    engine::RectTransform* popupHolder = nullptr;
    engine::RectTransform* popoverHolder = nullptr;
    engine::CanvasGroup* rootGroup = nullptr;
    std::vector<std::string> events;
    int hudShows = 0;

private:
    engine::Template* Wrap(engine::SceneObject& root);
    engine::Subscription shown_;
    engine::Subscription closed_;
};

template <class T>
engine::Template* UIFixture::PanelTemplate(const std::string& name, bool muffle) {
    auto* root = engine::SceneObject::CreatePrototype(name, nullptr, engine::MakeComponent<engine::RectTransform>());
    auto* group = root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<T>()->Wire(group, muffle);
    return Wrap(*root);
}

template <class T>
engine::Template* UIFixture::PopupTemplate(const std::string& name) {
    auto* root = engine::SceneObject::CreatePrototype(name, nullptr, engine::MakeComponent<engine::RectTransform>());
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* bgObject = engine::SceneObject::CreatePrototype("Background", &root->transform(),
                                                          engine::MakeComponent<engine::RectTransform>());
    auto* background = bgObject->AddComponent<engine::Image>();
    background->SetAlpha(0.6f);
    auto* body = engine::SceneObject::CreatePrototype("Body", &root->transform(),
                                                      engine::MakeComponent<engine::RectTransform>());
    root->AddComponent<T>()->Wire(background, engine::RectTransform::Of(*body), group);
    return Wrap(*root);
}

// The manager with the interface test bed beside it: its four test pop-ups and three test panels made from the
// templates a test scene would author, and a scripted keyboard to drive it.
class HarnessFixture : public UIFixture {
public:
    void SetUp() override;
    // Presses `key` (with the modifiers held) for one frame.
    void Press(engine::KeyCode key, std::initializer_list<engine::KeyCode> modifiers = {});

    DebugUIManager* harness = nullptr;
    engine::ScriptedInput* keys = nullptr;
};

}  // namespace vexa::test::ui
