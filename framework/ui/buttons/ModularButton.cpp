/*
 * Stores the callbacks a screen supplies and applies them to the button's parts in one pass,
 * Refresh(). The Add methods only store, replacing any earlier callback of the same kind, and
 * return the button so that calls can be chained; nothing changes on screen until Refresh() runs.
 * Scene references may be left empty, since each is tested before use.
 */
#include "framework/ui/buttons/ModularButton.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {

// The label's "{0}" and "{1}", each wherever and as often as it stands.
std::string FillLimit(std::string format, int left, int limit) {
    const std::pair<std::string, std::string> fills[] = {{"{0}", std::to_string(left)}, {"{1}", std::to_string(limit)}};
    for (const auto& [mark, value] : fills) {
        // The search resumes after the inserted value, so replaced text is not scanned again for
        // the same mark. With left 2 and limit 5, "{0}/{1}" becomes "2/{1}" in the first round and
        // "2/5" in the second.
        for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    }
    return format;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool value) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(value);
}

}  // namespace

ModularButton& ModularButton::AddActiveCheck(Check activeCheck) {
    _activeCheck = std::move(activeCheck);
    return *this;
}
ModularButton& ModularButton::AddNotificationCheck(Check notificationCheck) {
    _notificationCheck = std::move(notificationCheck);
    return *this;
}
ModularButton& ModularButton::AddLimitUpdate(LimitUpdate limitUpdate, LimitReached onLimitReached) {
    _limitTextUpdate = std::move(limitUpdate);
    _onLimitReached = std::move(onLimitReached);
    return *this;
}
ModularButton& ModularButton::AddUseLimitCheck(Check useLimitCheck) {
    _useLimitCheck = std::move(useLimitCheck);
    return *this;
}
ModularButton& ModularButton::AddFetchingCheck(Check fetchingCheck) {
    _fetchingCheck = std::move(fetchingCheck);
    return *this;
}
ModularButton& ModularButton::AddDefaultTextUpdate(TextUpdate defaultTextUpdate) {
    _defaultTextUpdate = std::move(defaultTextUpdate);
    return *this;
}
ModularButton& ModularButton::AddInteractableCheck(Check interactableCheck) {
    _interactableCheck = std::move(interactableCheck);
    return *this;
}
ModularButton& ModularButton::AddIconToggleCheck(Check iconToggleCheck) {
    _iconToggleCheck = std::move(iconToggleCheck);
    return *this;
}

void ModularButton::Refresh() {
    // The check answers true when the offer is ready, not while it is being fetched. Without a
    // check neither state object is touched and the refresh goes straight on.
    if (_fetchingCheck) {
        const bool ready = _fetchingCheck();
        Show(_fetchingState, !ready);
        Show(_defaultState, ready);
        if (!ready) {
            SwapBackground(false);
            // While the offer is not ready nothing else about the button means anything.
            return;
        }
    }
    // The defaults differ when no check is set: the background counts as active, but the
    // notification is hidden.
    SwapBackground(_activeCheck ? _activeCheck() : true);
    Show(_notification, _notificationCheck ? _notificationCheck() : false);
    if (_interactableCheck) SetInteractable(_interactableCheck());
    if (_defaultTextUpdate) {
        if (engine::Text* text = _text.Get()) text->SetText(_defaultTextUpdate());
    }
    // Runs after the default text because both write the same label: when the use-limit check
    // answers true, the limit text replaces the default one.
    if (_limitTextUpdate) {
        const auto [left, limit] = _limitTextUpdate();
        if (_useLimitCheck && _useLimitCheck()) {
            if (engine::Text* text = _text.Get()) text->SetText(FillLimit(_limitFormat, left, limit));
            // Called on each refresh that shows the limit, with false as well as true, so the
            // listener can also undo what it did at zero. A negative count does not count as
            // reached.
            if (_onLimitReached) _onLimitReached(left == 0);
        }
    }
    if (_iconToggleCheck) {
        if (engine::Image* icon = _icon.Get()) icon->sceneObject().SetActive(_iconToggleCheck());
    }
}

// A value set here lasts only until the next Refresh() that gets as far as an interactable check,
// which overwrites it.
void ModularButton::SetInteractable(bool value) {
    if (engine::Button* button = _button.Get()) button->SetInteractable(value);
}

void ModularButton::SetDefault(bool value) {
    Show(_defaultState, value);
    Show(_fetchingState, !value);
}

void ModularButton::SetLimitReached(bool value) {
    if (_onLimitReached) _onLimitReached(value);
}

bool ModularButton::CheckFetching(bool adAvailable) {
    SetDefault(adAvailable);
    return !adAvailable;
}

void ModularButton::SwapBackground(bool active) {
    // Index 0 is the active look and 1 the inactive one, so the authored swapper entries must keep
    // that order.
    if (ImageSwapper* swapper = _bgSwapper.get()) swapper->Swap(active ? 0 : 1);
}

void ModularButton::Reflect(engine::TypeBuilder<ModularButton>& t) {
    t.Field("_button", &ModularButton::_button)
        .Field("_fetchingState", &ModularButton::_fetchingState)
        .Field("_defaultState", &ModularButton::_defaultState)
        .Field("_notification", &ModularButton::_notification)
        .Field("_bgSwapper", &ModularButton::_bgSwapper)
        .Field("_icon", &ModularButton::_icon)
        .Field("_text", &ModularButton::_text)
        .Field("_limitFormat", &ModularButton::_limitFormat);
}

namespace {
const engine::TypeRegistrar<ModularButton> registrar("ModularButton");
}

}  // namespace vexa
