/*
 * Builds in code the scene the interface suites run against and turns its state into plain strings
 * and counts that tests can compare. UIFixture makes a canvas with three holders, fills a
 * manager's fields through the Wire methods, registers screen templates as assets and initialises
 * the manager last. The recording audio and currency bar note the calls the manager makes on them,
 * while event subscriptions fill the fixture's own list. HarnessFixture builds on a finished
 * UIFixture, adding the debug manager and a scripted keyboard.
 */
#include "tests/framework/ui/UITesting.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreServices.h"

namespace vexa::test::ui {
namespace {
// These registrars sit at namespace scope, so they are constructed during static initialisation,
// before a fixture's SetUp runs. The string is the registered name and differs from the class
// name, for instance UITestHudPanel for HudPanel.
const engine::TypeRegistrar<TestPanel> testPanel("UITestPanel");
const engine::TypeRegistrar<HudPanel> hudPanel("UITestHudPanel");
const engine::TypeRegistrar<MenuPanel> menuPanel("UITestMenuPanel");
const engine::TypeRegistrar<ShopPanel> shopPanel("UITestShopPanel");
const engine::TypeRegistrar<TestPopup> testPopup("UITestPopup");
const engine::TypeRegistrar<RewardPopup> rewardPopup("UITestRewardPopup");
const engine::TypeRegistrar<BigRewardPopup> bigRewardPopup("UITestBigRewardPopup");
const engine::TypeRegistrar<InfoPopup> infoPopup("UITestInfoPopup");
const engine::TypeRegistrar<ConfirmPopup> confirmPopup("UITestConfirmPopup");
const engine::TypeRegistrar<HintPopover> hintPopover("UITestHintPopover");
}  // namespace

// Matches the whole string, so counting "Click" leaves out "ClickDown" and "ClickUp". A call that
// was never made gives 0.
int RecordingAudio::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// A provider without settings still gets an entry, with the default of 150, so that every push has
// something for its pop to remove. Pushing sorting 300 and then a provider with null settings
// leaves {300, 150}: depth is 2 and the current sorting is 150.
void RecordingCurrencyBar::Push(const ICurrenciesSettingsProvider& provider) {
    ++pushes;
    const auto settings = provider.CurrencyDisplaySettings();
    stack.push_back(settings != nullptr ? settings->Sorting() : kDefaultSorting);
}

// The counter rises even when the stack is empty, so a surplus pop shows as pops exceeding pushes,
// while sorting() simply stays at the default.
void RecordingCurrencyBar::Pop() {
    ++pops;
    if (!stack.empty()) stack.pop_back();
}

// Fills fields that Panel itself declares. A null group is accepted here, and interactable() then
// answers false.
void TestPanel::Wire(engine::CanvasGroup* group, bool muffle) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    _muffleSoundsWhileOpen = muffle;
}
void TestPanel::Reflect(engine::TypeBuilder<TestPanel>& t) {
    t.Base<Panel>();
}
void HudPanel::Reflect(engine::TypeBuilder<HudPanel>& t) {
    t.Base<TestPanel>();
}
void MenuPanel::Reflect(engine::TypeBuilder<MenuPanel>& t) {
    t.Base<TestPanel>();
}
void ShopPanel::Reflect(engine::TypeBuilder<ShopPanel>& t) {
    t.Base<TestPanel>();
}

// PopupTemplate calls this on the prototype after setting the background's alpha to 0.6, so the
// pop-up is wired to an image that already has its authored opacity.
void TestPopup::Wire(engine::Image* background, engine::RectTransform* body, engine::CanvasGroup* group) {
    _backgroundImg = engine::Ref<engine::Image>(background);
    _popupRect = engine::Ref<engine::RectTransform>(body);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(group);
}
void TestPopup::Reflect(engine::TypeBuilder<TestPopup>& t) {
    t.Base<Popup>();
}
void RewardPopup::Reflect(engine::TypeBuilder<RewardPopup>& t) {
    t.Base<TestPopup>();
}
// Names RewardPopup rather than TestPopup, matching the C++ inheritance, so the reflected chain
// has the extra level that the class exists to provide.
void BigRewardPopup::Reflect(engine::TypeBuilder<BigRewardPopup>& t) {
    t.Base<RewardPopup>();
}
void InfoPopup::Reflect(engine::TypeBuilder<InfoPopup>& t) {
    t.Base<TestPopup>();
}
void ConfirmPopup::Reflect(engine::TypeBuilder<ConfirmPopup>& t) {
    t.Base<TestPopup>();
}

void HintPopover::Wire(bool adjustPivot, engine::RectTransform* arrow) {
    _adjustPivotByScreenPos = adjustPivot;
    _arrow = engine::Ref<engine::RectTransform>(arrow);
}
void HintPopover::Reflect(engine::TypeBuilder<HintPopover>& t) {
    t.Base<Popover>();
}

void TestUIManager::Wire(engine::Canvas& canvas, engine::CanvasGroup& group, engine::RectTransform& panels,
                         engine::RectTransform& popups, engine::RectTransform& popovers) {
    _canvas = engine::Ref<engine::Canvas>(canvas);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    _panelHolder = engine::Ref<engine::RectTransform>(panels);
    _popupHolder = engine::Ref<engine::RectTransform>(popups);
    _popoverHolder = engine::Ref<engine::RectTransform>(popovers);
}

// Replaces all three lists at once; passing an empty vector clears that kind of screen.
void TestUIManager::SetTemplates(std::vector<engine::Template*> panels, std::vector<engine::Template*> popups,
                                 std::vector<engine::Template*> popovers) {
    // The vector's range constructor builds a Ref from each raw pointer in place, keeping the
    // order of the list.
    auto refs = [](const std::vector<engine::Template*>& list) {
        return std::vector<engine::Ref<engine::Template>>(list.begin(), list.end());
    };
    _panels = refs(panels);
    _popups = refs(popups);
    _popovers = refs(popovers);
}

// The base fixture must come first, since everything below creates engine objects. The scene
// objects are held as raw pointers; of the things made here, only the audio recorder is owned by
// the fixture.
void UIFixture::SetUp() {
    EngineFixture::SetUp();
    audio = std::make_unique<RecordingAudio>();
    auto* canvasNode = engine::RectTransform::Create("Canvas");
    auto* canvas = canvasNode->sceneObject().AddComponent<engine::Canvas>();
    rootGroup = canvasNode->sceneObject().AddComponent<engine::CanvasGroup>();
    panelHolder = engine::RectTransform::Create("Panels", canvasNode);
    popupHolder = engine::RectTransform::Create("Popups", canvasNode);
    popoverHolder = engine::RectTransform::Create("Popovers", canvasNode);
    bar = engine::SceneObject::Create("Bar")->AddComponent<RecordingCurrencyBar>();
    manager = engine::SceneObject::Create("UI")->AddComponent<TestUIManager>();
    manager->Wire(*canvas, *rootGroup, *panelHolder, *popupHolder, *popoverHolder);
    // HudPanel is the one panel that passes false for muffling, so showing the initial panel does
    // not disturb the muffle balance that tests read. The other two take the default, true.
    manager->SetTemplates({PanelTemplate<HudPanel>("HudPanel", false), PanelTemplate<MenuPanel>("MenuPanel"),
                           PanelTemplate<ShopPanel>("ShopPanel")},
                          {PopupTemplate<RewardPopup>("RewardPopup"), PopupTemplate<InfoPopup>("InfoPopup"),
                           PopupTemplate<ConfirmPopup>("ConfirmPopup")},
                          {PopoverTemplate("HintPopover")});
    services = engine::SceneObject::Create("Services")->AddComponent<FakeServices>();
    services->manager = manager;
    // The facade is in place before the manager initialises, so a screen created from then on can
    // find the manager through it.
    CoreServices::Init(services);
    // Subscribed ahead of Init so that a pop-up event raised during initialisation would be
    // recorded too.
    shown_ = UIManager::PopupShown.Subscribe([this](Popup& p) { events.push_back("shown " + p.sceneObject().name()); });
    closed_ =
        UIManager::PopupClosed.Subscribe([this](Popup& p) { events.push_back("closed " + p.sceneObject().name()); });
    manager->Init(nullptr, bar, audio.get(), typeid(HudPanel), [this](Panel&) { ++hudShows; });
    // Lets the initial panel finish its show animation, so a test starts from a still screen.
    Settle();
}

// PopupShown and PopupClosed are static and outlive the fixture, while the handlers capture
// `this`. Dropping the subscriptions first means nothing raised during the engine's teardown
// reaches `events`.
void UIFixture::TearDown() {
    shown_.Reset();
    closed_.Reset();
    EngineFixture::TearDown();
}

// Unlike the panel and pop-up templates, this one does not call Wire, so the pivot setting and the
// arrow keep the defaults of Popover. A test that needs them has to wire them itself.
engine::Template* UIFixture::PopoverTemplate(const std::string& name) {
    auto* root = engine::SceneObject::CreatePrototype(name, nullptr, engine::MakeComponent<engine::RectTransform>());
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<HintPopover>();
    return Wrap(*root);
}

// Ownership of the template moves to the asset store, and the returned pointer only refers to it.
// The root's name decides the path: HudPanel becomes templates/ui/HudPanel.json.
engine::Template* UIFixture::Wrap(engine::SceneObject& root) {
    auto tmpl = std::make_unique<engine::Template>();
    tmpl->SetRoot(&root);
    tmpl->SetName(root.name());
    return static_cast<engine::Template*>(
        engine::Assets::Add("templates/ui/" + root.name() + ".json", std::move(tmpl)));
}

// Inactive children are skipped because hidden screens can stay under their holder. With the HUD
// and one pop-up open the result is "HudPanel,RewardPopup"; with nothing active it is empty.
// Popovers are not included.
std::string UIFixture::Visible() const {
    std::string out;
    for (const engine::RectTransform* holder : {panelHolder, popupHolder}) {
        for (const engine::Transform* child : holder->children()) {
            if (!child->sceneObject().activeSelf()) continue;
            if (!out.empty()) out += ",";
            out += child->sceneObject().name();
        }
    }
    return out;
}

// An entry whose pop-up no longer exists becomes "(gone)" instead of being dropped, so positions
// in the result match positions in the queue. The entries themselves must not be null.
std::vector<std::string> UIFixture::Names(const std::vector<std::shared_ptr<PopupShowSettings>>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e->Popup() != nullptr ? e->Popup()->sceneObject().name() : "(gone)");
    return out;
}

std::string UIFixture::ActivePanelName() const {
    const Panel* panel = manager->activePanel().panel.Get();
    return panel != nullptr ? panel->sceneObject().name() : "none";
}

// The base SetUp has to run first, because the harness is added to the manager's own scene object.
void HarnessFixture::SetUp() {
    UIFixture::SetUp();
    keys = &engine::Input::AddSource<engine::ScriptedInput>();
    // What a test scene authors: a coloured body with a close button, and a title for pop-ups.
    auto screen = [](const char* name, bool titled) {
        auto* root = engine::RectTransform::Create(name, nullptr, false);
        root->sceneObject().AddComponent<engine::CanvasGroup>();
        root->sceneObject().AddComponent<engine::Image>();
        engine::RectTransform::Create("Close", root)->sceneObject().AddComponent<engine::Button>();
        if (titled) engine::RectTransform::Create("Title", root)->sceneObject().AddComponent<engine::Text>();
        root->sceneObject().SetActive(true);
        return &root->sceneObject();
    };
    engine::SceneObject* popup = screen("DebugPopup", true);
    engine::SceneObject* panel = screen("DebugPanel", false);
    harness = manager->sceneObject().AddComponent<DebugUIManager>();
    harness->debugPopupTemplate = engine::Ref<engine::SceneObject>(popup);
    harness->debugPanelTemplate = engine::Ref<engine::SceneObject>(panel);
    // Both templates are switched off before the first tick, so the harness finds them inactive
    // when it starts.
    popup->SetActive(false);
    panel->SetActive(false);
    Tick();  // the harness's Start
}

// Modifiers go down before the key, so they are already held when it is pressed. The releases are
// queued with a delay of 1 ahead of the tick, which therefore sees the whole combination down.
void HarnessFixture::Press(engine::KeyCode key, std::initializer_list<engine::KeyCode> modifiers) {
    for (engine::KeyCode m : modifiers)
        keys->PressKey(m);
    keys->PressKey(key);
    keys->ReleaseKey(key, 1);
    for (engine::KeyCode m : modifiers)
        keys->ReleaseKey(m, 1);
    Tick();
}

}  // namespace vexa::test::ui
