#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameTime.h"
#include "framework/ui/UITweens.h"

namespace vexa {
namespace {

constexpr float kToggleDuration = 0.2f;

const engine::ProcessReset reset{[] { UIManager::ResetForTests(); }};

template <class E>
bool Holds(const std::vector<std::shared_ptr<E>>& list, const std::shared_ptr<E>& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

template <class E>
void EraseEntry(std::vector<std::shared_ptr<E>>& list, const std::shared_ptr<E>& entry) {
    if (auto it = std::find(list.begin(), list.end(), entry); it != list.end()) list.erase(it);
}

// The clone's counterpart of a component on the template's root: the same class, the same place among those.
ElementBehaviour* Counterpart(const engine::SceneObject& clone, const ElementBehaviour& original) {
    const std::type_index type(typeid(original));
    int rank = 0;
    for (const auto& c : original.sceneObject().components()) {
        const engine::Component& component = *c;
        if (&component == &original) break;
        if (std::type_index(typeid(component)) == type) ++rank;
    }
    for (const auto& c : clone.components()) {
        const engine::Component& component = *c;
        if (std::type_index(typeid(component)) != type) continue;
        if (rank-- == 0) return dynamic_cast<ElementBehaviour*>(c.get());
    }
    return nullptr;
}

// The first element on the template's root whose class is exactly `type`.
ElementBehaviour* ExactElement(const engine::Template& tmpl, std::type_index type) {
    engine::SceneObject* root = tmpl.root();
    if (root == nullptr) return nullptr;
    for (auto* element : root->GetComponents<ElementBehaviour>()) {
        if (std::type_index(typeid(*element)) == type) return element;
    }
    return nullptr;
}

}  // namespace

engine::Event<Popup&> UIManager::PopupClosed;
engine::Event<Popup&> UIManager::PopupShown;
engine::Event<Panel&> UIManager::ActivePanelChanged;

// ---- set-up and queries -----------------------------------------------------------------------------------------

void UIManager::Init(engine::Camera* uiCam, ICurrenciesHandler* currenciesHandler, IAudioProvider* audioProvider,
                     std::type_index panelType, PanelAction onShow) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(uiCam);
    _currenciesHandler = engine::Ref<ICurrenciesHandler>(currenciesHandler);
    _audioProvider = engine::Ref<IAudioProvider>(audioProvider);
    if (currenciesHandler != nullptr && _currenciesHandler.IsNull())
        engine::Log::Error("UIManager.Init: the currency handler must be an engine object; the bar is left out.", this);
    if (IAudioProvider* audio = _audioProvider.Get()) {
        audio->Init();
    } else {
        engine::Log::Error("UIManager.Init needs an audio provider (an engine object); screens will stay silent.",
                           this);
    }
    if (ICurrenciesHandler* handler = _currenciesHandler.Get()) handler->Init();
    SetInitialPanel(panelType, std::move(onShow));
    RestorePanel();
}

void UIManager::SetInitialPanel(std::type_index panelType, PanelAction onShow) {
    Panel* found = nullptr;
    for (const auto& t : _panels) {
        if (const engine::Template* tmpl = t.Get()) {
            found = dynamic_cast<Panel*>(ExactElement(*tmpl, panelType));
            if (found != nullptr) break;
        }
    }
    if (found == nullptr) MissingTemplate(panelType, "initial panel");
    _initialPanel = PanelShowSettings{false, engine::Ref<Panel>(found), std::move(onShow), false};
}

engine::Camera* UIManager::UICamera() const {
    const engine::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? canvas->worldCamera() : nullptr;
}

ElementBehaviour* UIManager::GetElement(std::type_index elementType) {
    if (ElementBehaviour* e = Get(elementType, _popups, _popupsPool, _popupHolder.Get())) return e;
    if (ElementBehaviour* e = Get(elementType, _panels, _panelsPool, _panelHolder.Get())) return e;
    return Get(elementType, _popovers, _popoversPool, _popoverHolder.Get());
}

bool UIManager::PanelIsActivePanel(const Panel* panel) const {
    return panel != nullptr && _activePanel.panel.Get() == panel;
}

bool UIManager::IsPopupActive(const Popup* popup) const {
    return popup != nullptr && std::any_of(_activePopups.begin(), _activePopups.end(),
                                           [popup](const auto& e) { return e->Popup() == popup; });
}

// ---- instances from templates -----------------------------------------------------------------------------------

ElementBehaviour* UIManager::Get(std::type_index type, const std::vector<engine::Ref<engine::Template>>& templates,
                                 Cache& cache, engine::RectTransform* holder) {
    if (auto it = cache.find(type); it != cache.end()) {
        if (ElementBehaviour* hit = it->second.Get()) return hit;
    }
    for (const auto& t : templates) {
        const engine::Template* tmpl = t.Get();
        if (ElementBehaviour* match = tmpl != nullptr ? ExactElement(*tmpl, type) : nullptr)
            return Instance(*match, cache, holder);
    }
    return nullptr;
}

ElementBehaviour* UIManager::Instance(ElementBehaviour& templateElement, Cache& cache, engine::RectTransform* holder) {
    // Keyed by the concrete class, so asking with a base class finds the instance made for a derived one instead
    // of cloning the template again.
    const std::type_index key(typeid(templateElement));
    if (auto it = cache.find(key); it != cache.end()) {
        if (ElementBehaviour* existing = it->second.Get()) return existing;
    }
    engine::SceneObject* clone = engine::Instantiate(templateElement.sceneObject(), holder);
    if (clone == nullptr) return nullptr;
    clone->SetActive(false);
    ElementBehaviour* instance = Counterpart(*clone, templateElement);
    if (instance == nullptr) {
        engine::Log::Error("UIManager: the clone of '" + templateElement.sceneObject().name() + "' lost its " +
                               engine::TypeRegistry::DisplayName(key) + "; is the class registered?",
                           this);
        engine::Object::Destroy(clone);
        return nullptr;
    }
    cache[key] = engine::Ref<ElementBehaviour>(instance);
    return instance;
}

void UIManager::MissingTemplate(std::type_index type, const char* kind) const {
    engine::Log::Error(std::string("UIManager: no ") + kind + " template of class " +
                           engine::TypeRegistry::DisplayName(type) + "; add one to the manager's template lists.",
                       this);
}

// ---- panels -----------------------------------------------------------------------------------------------------

Panel* UIManager::GetInitialPanel() {
    if (_initialPanel.panel.IsNull()) {
        for (const auto& t : _panels) {
            const engine::Template* tmpl = t.Get();
            engine::SceneObject* root = tmpl != nullptr ? tmpl->root() : nullptr;
            if (root == nullptr) continue;
            _initialPanel.panel = engine::Ref<Panel>(root->GetComponent<Panel>());
            break;
        }
    }
    Panel* original = _initialPanel.panel.Get();
    return original != nullptr ? dynamic_cast<Panel*>(Instance(*original, _panelsPool, _panelHolder.Get())) : nullptr;
}

void UIManager::ShowActivePanel() {
    Panel* panel = _activePanel.panel.Get();
    if (panel == nullptr) return;
    // Copies: a callback below may replace the active record.
    const PanelAction onShow = _activePanel.onShow;
    const bool animate = _activePanel.animate;
    const engine::Ref<UIManager> self(this);
    panel->InitPanel(_audioProvider.Get(), [self](Panel& hidden) {
        if (UIManager* manager = self.Get()) manager->OnPanelHidden(hidden);
    });
    PushCurrencies(*panel);
    panel->sceneObject().SetActive(true);
    if (onShow) onShow(*panel);
    panel->Show(animate);
    ActivePanelChanged.Raise(*panel);
    // Every panel that becomes active sets the scale by its own flag; the last change wins.
    GameTime::SetTimeScale(_activePanel.shouldPauseTime ? 0.0f : 1.0f);
}

void UIManager::ShowPanelInstance(Panel& panel, bool animate, bool animateOnRestore, PanelAction onShow,
                                  bool shouldPauseTime) {
    if (_activePanel.panel.Get() == &panel) return;
    HideAllPopovers();
    Panel* previous = _activePanel.panel.Get();
    // The replaced panel comes back as the caller of this change says, not as it was shown itself.
    if (previous != nullptr)
        _prevPanels.push_back(
            PanelShowSettings{animateOnRestore, _activePanel.panel, _activePanel.onShow, _activePanel.shouldPauseTime});
    _activePanel = PanelShowSettings{animate, engine::Ref<Panel>(&panel), std::move(onShow), shouldPauseTime};
    // Its hide callback runs at once, so its currency settings go before the new ones come.
    if (previous != nullptr) previous->Hide(false);
    ShowActivePanel();
}

void UIManager::OnPanelHidden(Panel& panel) {
    if (_activePanel.panel.Get() == &panel) _activePanel = PanelShowSettings{};
    PopCurrencies();
    RestorePanel();
}

void UIManager::RestorePanel() {
    // The back stack is never cleared and may hold a panel more than once: each replaced panel comes back in turn.
    if (_activePanel.panel.IsNull() && !_prevPanels.empty()) {
        _activePanel = std::move(_prevPanels.back());
        _prevPanels.pop_back();
        ShowActivePanel();
    }
    if (_activePanel.panel.IsNull() && !_panels.empty()) {
        Panel* initial = GetInitialPanel();
        if (initial == nullptr) return;
        _activePanel = PanelShowSettings{_initialPanel.animate, engine::Ref<Panel>(initial), _initialPanel.onShow,
                                         _initialPanel.shouldPauseTime};
        ShowActivePanel();
    }
}

// ---- pop-ups ----------------------------------------------------------------------------------------------------

void UIManager::RequestPopup(Popup& popup, std::shared_ptr<PopupSettings> settings) {
    if (settings == nullptr) settings = std::make_shared<PopupSettings>();
    settings->SetPopup(&popup);
    const std::shared_ptr<PopupShowSettings> entry = GetUpdatedSettings(settings, popup);
    SetupForQueue(entry);
    OnPopupQueueChanged();
}

std::shared_ptr<PopupShowSettings> UIManager::GetUpdatedSettings(const std::shared_ptr<PopupSettings>& settings,
                                                                 Popup& popup) {
    std::shared_ptr<PopupShowSettings> entry;
    for (const auto& queued : _popupQueue) {
        if (queued->Popup() == &popup) {
            entry = queued;
            break;
        }
    }
    // A pop-up on its way out is as good as closed: a request now gets an entry of its own in the queue, shown
    // once that hide is over, instead of updating an entry that is about to go.
    if (!popup.IsHiding()) {
        for (const auto& shown : _activePopups) {
            if (shown->Popup() == &popup) {
                entry = shown;
                break;
            }
        }
    }
    if (entry != nullptr) {
        entry->UpdatePopupSettings(settings);
        return entry;
    }
    entry = std::make_shared<PopupShowSettings>(popup, settings);
    const engine::Ref<UIManager> self(this);
    popup.Init(_audioProvider.Get(), [self](Popup& hidden) {
        if (UIManager* manager = self.Get()) manager->OnPopupHidden(hidden);
    });
    return entry;
}

void UIManager::SetupForQueue(const std::shared_ptr<PopupShowSettings>& entry) {
    const bool known = Holds(_activePopups, entry) || Holds(_popupQueue, entry);
    if (!entry->Settings()->ShouldCloseOthers() && known) return;
    CheckCloseOthers(*entry);
    AddToQueue(entry);
}

void UIManager::CheckCloseOthers(const PopupShowSettings& entry) {
    if (!entry.Settings()->ShouldCloseOthers()) return;
    // Emptied first, so that the hides below do not bring in what was waiting.
    _popupQueue.clear();
    // Really hidden, not just switched off: each one restores the time scale if it paused, un-muffles, reports
    // PopupClosed and pops its currency settings.
    HidePopups(_activePopups);
}

void UIManager::AddToQueue(const std::shared_ptr<PopupShowSettings>& entry) {
    if (entry->Settings()->IsPrepend()) {
        _popupQueue.insert(_popupQueue.begin(), entry);
    } else {
        _popupQueue.push_back(entry);
    }
}

void UIManager::OnPopupQueueChanged() {
    const bool wasActive = AnyActivePopup();
    CheckForShowOnTop();
    if (!wasActive && !AnyActivePopup()) LookForNext();
}

void UIManager::CheckForShowOnTop() {
    for (const auto& entry : _popupQueue) {
        if (entry->Settings()->IsOnTop() && entry->Popup() != nullptr && !entry->IsActive()) {
            ShowWithSettings(std::shared_ptr<PopupShowSettings>(entry));
            return;
        }
    }
}

void UIManager::LookForNext() {
    // Entries whose pop-up was destroyed meanwhile are dropped on the way.
    while (!_popupQueue.empty() && _popupQueue.front()->Popup() == nullptr)
        _popupQueue.erase(_popupQueue.begin());
    if (!_popupQueue.empty()) ShowWithSettings(std::shared_ptr<PopupShowSettings>(_popupQueue.front()));
}

void UIManager::ShowWithSettings(const std::shared_ptr<PopupShowSettings>& entry) {
    EraseEntry(_popupQueue, entry);
    Popup* popup = entry->Popup();
    if (popup == nullptr) return;
    _activePopups.push_back(entry);
    PushCurrencies(*popup);
    if (entry->Settings()->ShouldPauseTime()) GameTime::SetTimeScale(0.0f);
    PopupShown.Raise(*popup);
    entry->ShowPopup();
}

void UIManager::OnPopupHidden(Popup& popup) {
    auto it = std::find_if(_activePopups.begin(), _activePopups.end(),
                           [&popup](const auto& e) { return e->Popup() == &popup; });
    // Not in the active list (already dropped): nothing to undo.
    if (it == _activePopups.end()) return;
    const std::shared_ptr<PopupShowSettings> entry = *it;
    // Whatever another pop-up or the active panel asked for: the last change wins.
    if (entry->Settings()->ShouldPauseTime()) GameTime::SetTimeScale(1.0f);
    _activePopups.erase(it);
    PopupClosed.Raise(popup);
    PopCurrencies();
    OnPopupQueueChanged();
}

void UIManager::HidePopups(std::vector<std::shared_ptr<PopupShowSettings>> entries) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (Popup* popup = (*it)->Popup()) popup->Hide(false);
    }
    // A pop-up that a PopupClosed listener asked for meanwhile is not one of these and stays.
    std::erase_if(_activePopups, [&entries](const auto& e) { return Holds(entries, e); });
}

void UIManager::HideAllPopups() {
    _popupQueue.clear();
    HidePopups(_activePopups);
}

// ---- popovers and the whole interface ---------------------------------------------------------------------------

void UIManager::HideAllPopovers() {
    const std::vector<engine::Ref<Popover>> shown = _activePopovers;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (Popover* popover = it->Get()) popover->Hide();
    }
    std::erase_if(_activePopovers, [](const engine::Ref<Popover>& p) { return p.IsNull(); });
}

void UIManager::HideAll() {
    HideAllPopovers();
    HideAllPopups();
    if (Panel* panel = _activePanel.panel.Get()) panel->Hide(false);
}

void UIManager::ToggleUI(bool value, bool animated) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    group->SetInteractable(value);
    // A fade still running from an earlier toggle would end on the old value.
    _toggleTween.Kill();
    const float alpha = value ? 1.0f : 0.0f;
    if (animated) {
        _toggleTween = UITweens::Fade(*group, alpha, kToggleDuration)
                           .From(1.0f - alpha)
                           .SetEase(engine::Ease::InOutSine)
                           .SetUpdate(true);
    } else {
        group->SetAlpha(alpha);
    }
}

void UIManager::AddPopover(Popover& popover) {
    // A popover shown again where it stands (moved to a new spot) stays one entry, so one hide takes it off.
    const bool listed = std::any_of(_activePopovers.begin(), _activePopovers.end(),
                                    [&popover](const engine::Ref<Popover>& p) { return p.Get() == &popover; });
    if (!listed) _activePopovers.emplace_back(&popover);
}

void UIManager::RemovePopover(Popover& popover) {
    auto it = std::find_if(_activePopovers.begin(), _activePopovers.end(),
                           [&popover](const engine::Ref<Popover>& p) { return p.Get() == &popover; });
    if (it != _activePopovers.end()) _activePopovers.erase(it);
}

// ---- the harness and the currency bar ---------------------------------------------------------------------------

void UIManager::DebugPushPopup(engine::Template& popup) {
    // A template's prototype is never active, so there is nothing to switch off.
    _popups.emplace_back(&popup);
}

void UIManager::DebugPushPanel(engine::Template& panel) {
    _panels.emplace_back(&panel);
    RestorePanel();
}

void UIManager::PushCurrencies(const ICurrenciesSettingsProvider& provider) {
    if (ICurrenciesHandler* handler = _currenciesHandler.Get()) handler->Push(provider);
}

void UIManager::PopCurrencies() {
    if (ICurrenciesHandler* handler = _currenciesHandler.Get()) handler->Pop();
}

void UIManager::Reflect(engine::TypeBuilder<UIManager>& t) {
    t.Field("_vfxPool", &UIManager::_vfxPool)
        .Field("_canvas", &UIManager::_canvas)
        .Field("_canvasGroup", &UIManager::_canvasGroup)
        .Field("_panelHolder", &UIManager::_panelHolder)
        .Field("_popupHolder", &UIManager::_popupHolder)
        .Field("_popoverHolder", &UIManager::_popoverHolder)
        .Field("_popups", &UIManager::_popups)
        .Field("_panels", &UIManager::_panels)
        .Field("_popovers", &UIManager::_popovers);
}

void UIManager::ResetForTests() {
    PopupClosed.Clear();
    PopupShown.Clear();
    ActivePanelChanged.Clear();
}

namespace {
const engine::TypeRegistrar<UIManager> uiManagerRegistrar("UIManager");
}

}  // namespace vexa
