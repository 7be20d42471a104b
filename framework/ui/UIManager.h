// The one component that shows the interface: one reused instance per screen class, the active panel with its back
// stack, the pop-up queue, the popovers, the pause rule and the currency bar's stack. The game's manager derives it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PoolSystem.h"
#include "framework/ui/IAudioProvider.h"
#include "framework/ui/ICurrenciesHandler.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Popover.h"
#include "framework/ui/Popup.h"
#include "framework/ui/PopupSettings.h"
#include "framework/ui/PopupShowSettings.h"

namespace vexa {

class UIManager : public engine::Component {
public:
    using PanelAction = std::function<void(Panel&)>;

    // How one panel is shown: now as the active panel, or later when it comes back from the back stack.
    struct PanelShowSettings {
        bool animate = false;
        // In the initial record: the template's own panel, cloned on use.
        engine::Ref<vexa::Panel> panel;
        PanelAction onShow;
        bool shouldPauseTime = false;
    };

    static engine::Event<Popup&> PopupClosed;
    // Raised just before the pop-up is shown.
    static engine::Event<Popup&> PopupShown;
    static engine::Event<Panel&> ActivePanelChanged;

    // Once, after the scene is loaded: sets the interface camera, keeps and initialises the providers (the audio
    // provider is required, the currency handler may be null) and shows the initial panel of class `panelType`.
    void Init(engine::Camera* uiCam, ICurrenciesHandler* currenciesHandler, IAudioProvider* audioProvider,
              std::type_index panelType, PanelAction onShow = {});
    // The initial panel comes up without animation and never pauses.
    void SetInitialPanel(std::type_index panelType, PanelAction onShow = {});
    template <class T>
    void SetInitialPanel(PanelAction onShow = {}) {
        SetInitialPanel(typeid(T), std::move(onShow));
    }

    PoolSystem* VFXPool() const { return _vfxPool.Get(); }
    ICurrenciesHandler* CurrenciesHandler() const { return _currenciesHandler.Get(); }
    IAudioProvider* AudioProvider() const { return _audioProvider.Get(); }
    engine::Camera* UICamera() const;
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

    // The one instance of class T, made on first request from the first template that is a T; null without one.
    template <class T>
    T* GetPanel() {
        static_assert(std::is_base_of_v<Panel, T>);
        return Get<T>(_panels, _panelsPool, _panelHolder.Get());
    }
    template <class T>
    T* GetPopup() {
        static_assert(std::is_base_of_v<Popup, T>);
        return Get<T>(_popups, _popupsPool, _popupHolder.Get());
    }
    template <class T>
    T* GetPopover() {
        static_assert(std::is_base_of_v<Popover, T>);
        return Get<T>(_popovers, _popoversPool, _popoverHolder.Get());
    }
    // The instance of exactly that class: pop-ups first, then panels, then popovers.
    ElementBehaviour* GetElement(std::type_index elementType);

    bool PanelIsActivePanel(const Panel* panel) const;
    template <class T>
    bool PanelIsActivePanel() {
        return PanelIsActivePanel(GetPanel<T>());
    }
    bool IsPopupActive(const Popup* popup) const;
    bool AnyActivePopup() const { return !_activePopups.empty(); }
    bool AnyPopupInQueue() const { return !_popupQueue.empty(); }
    virtual bool IsAdSaveUI() const { return true; }

    // Makes T the active panel; the one it replaces goes on the back stack and comes back with `animateOnRestore`.
    // Pop-ups are left as they are. Null (logged) when no template is a T.
    template <class T>
    T* ShowPanel(bool animate = true, bool animateOnRestore = true, PanelAction onShow = {},
                 bool shouldPauseTime = false) {
        T* panel = GetPanel<T>();
        if (panel == nullptr) {
            MissingTemplate(typeid(T), "panel");
            return nullptr;
        }
        ShowPanelInstance(*panel, animate, animateOnRestore, std::move(onShow), shouldPauseTime);
        return panel;
    }
    // Queues a request for T (or updates the one queued or shown) and shows what the queue allows. The pop-up may
    // still be waiting when this returns. Null (logged) when no template is a T.
    template <class T>
    T* ShowPopup(std::shared_ptr<PopupSettings> settings = nullptr) {
        T* popup = GetPopup<T>();
        if (popup == nullptr) {
            MissingTemplate(typeid(T), "pop-up");
            return nullptr;
        }
        RequestPopup(*popup, std::move(settings));
        return popup;
    }

    virtual void HideAll();
    virtual void HideAllPopups();
    virtual void HideAllPopovers();
    // Switches the whole interface on or off (cinematics hide it while they play).
    void ToggleUI(bool value, bool animated = true);

    // Called by popovers as they show and hide.
    void AddPopover(Popover& popover);
    void RemovePopover(Popover& popover);
    // The hide callback of every panel, run when its hide is over.
    void OnPanelHidden(Panel& panel);
    // Makes sure a panel is active: the top of the back stack, else the initial panel.
    void RestorePanel();

    // For the test harness: templates added at run time.
    void DebugPushPopup(engine::Template& popup);
    void DebugPushPanel(engine::Template& panel);

    // Read-only views of the manager's state.
    const PanelShowSettings& activePanel() const { return _activePanel; }
    const std::vector<PanelShowSettings>& prevPanels() const { return _prevPanels; }
    const std::vector<std::shared_ptr<PopupShowSettings>>& popupQueue() const { return _popupQueue; }
    const std::vector<std::shared_ptr<PopupShowSettings>>& activePopups() const { return _activePopups; }
    const std::vector<engine::Ref<Popover>>& activePopovers() const { return _activePopovers; }

    static void Reflect(engine::TypeBuilder<UIManager>& t);
    static void ResetForTests();

protected:
    engine::Ref<PoolSystem> _vfxPool;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _panelHolder;
    engine::Ref<engine::RectTransform> _popupHolder;
    engine::Ref<engine::RectTransform> _popoverHolder;
    std::vector<engine::Ref<engine::Template>> _popups;
    // The first one is the fallback initial panel.
    std::vector<engine::Ref<engine::Template>> _panels;
    std::vector<engine::Ref<engine::Template>> _popovers;

private:
    // One instance per concrete element class.
    using Cache = std::map<std::type_index, engine::Ref<ElementBehaviour>>;

    template <class T>
    T* Get(const std::vector<engine::Ref<engine::Template>>& templates, Cache& cache, engine::RectTransform* holder) {
        if (auto it = cache.find(typeid(T)); it != cache.end()) {
            if (T* hit = dynamic_cast<T*>(it->second.Get())) return hit;
        }
        for (const auto& t : templates) {
            const engine::Template* tmpl = t.Get();
            engine::SceneObject* root = tmpl != nullptr ? tmpl->root() : nullptr;
            if (T* match = root != nullptr ? root->GetComponent<T>() : nullptr)
                return dynamic_cast<T*>(Instance(*match, cache, holder));
        }
        return nullptr;
    }
    ElementBehaviour* Get(std::type_index type, const std::vector<engine::Ref<engine::Template>>& templates,
                          Cache& cache, engine::RectTransform* holder);
    // The cached instance of the template's concrete class, else a new inactive clone under `holder`.
    ElementBehaviour* Instance(ElementBehaviour& templateElement, Cache& cache, engine::RectTransform* holder);
    void MissingTemplate(std::type_index type, const char* kind) const;

    Panel* GetInitialPanel();
    void ShowActivePanel();
    void ShowPanelInstance(Panel& panel, bool animate, bool animateOnRestore, PanelAction onShow, bool shouldPauseTime);

    void RequestPopup(Popup& popup, std::shared_ptr<PopupSettings> settings);
    std::shared_ptr<PopupShowSettings> GetUpdatedSettings(const std::shared_ptr<PopupSettings>& settings, Popup& popup);
    void SetupForQueue(const std::shared_ptr<PopupShowSettings>& entry);
    void CheckCloseOthers(const PopupShowSettings& entry);
    void AddToQueue(const std::shared_ptr<PopupShowSettings>& entry);
    void OnPopupQueueChanged();
    void CheckForShowOnTop();
    void LookForNext();
    void ShowWithSettings(const std::shared_ptr<PopupShowSettings>& entry);
    void OnPopupHidden(Popup& popup);
    // Hides every listed entry's pop-up at once, last shown first, and drops the entries that did not report back.
    void HidePopups(std::vector<std::shared_ptr<PopupShowSettings>> entries);

    void PushCurrencies(const ICurrenciesSettingsProvider& provider);
    void PopCurrencies();

    Cache _popupsPool;
    Cache _panelsPool;
    Cache _popoversPool;
    std::vector<engine::Ref<Popover>> _activePopovers;
    std::vector<std::shared_ptr<PopupShowSettings>> _popupQueue;
    std::vector<std::shared_ptr<PopupShowSettings>> _activePopups;
    std::vector<PanelShowSettings> _prevPanels;
    engine::Ref<IAudioProvider> _audioProvider;
    engine::Ref<ICurrenciesHandler> _currenciesHandler;
    PanelShowSettings _activePanel;
    PanelShowSettings _initialPanel;
    engine::Tween _toggleTween;
};

}  // namespace vexa
