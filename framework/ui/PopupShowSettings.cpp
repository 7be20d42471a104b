/*
 * Pairs a pop-up with its request's settings and carries out the actual showing when the manager
 * takes the entry from the queue.
 */
#include "framework/ui/PopupShowSettings.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/Popup.h"

namespace vexa {

// Null settings become defaults and updates ignore null, so _settings can be dereferenced without
// a check.
PopupShowSettings::PopupShowSettings(vexa::Popup& popup, std::shared_ptr<PopupSettings> settings, ShowAction onShow)
    : _popupObj(popup),
      _settings(settings != nullptr ? std::move(settings) : std::make_shared<PopupSettings>()),
      _onShow(std::move(onShow)) {}

bool PopupShowSettings::IsActive() const {
    const vexa::Popup* popup = Popup();
    return popup != nullptr && popup->isActiveAndEnabled();
}

void PopupShowSettings::UpdatePopupSettings(std::shared_ptr<PopupSettings> settings) {
    if (settings != nullptr) _settings = std::move(settings);
}

void PopupShowSettings::ShowPopup() {
    vexa::Popup* popup = Popup();
    if (popup == nullptr) return;
    popup->sceneObject().SetActive(true);
    // A copy: the action may make a new request that replaces this entry's settings.
    if (ShowAction onShow = _onShow) onShow(*popup);
    // Settings are read after the action, so a replacement made by it decides the animation.
    popup->Show(_settings->IsAnimated());
    popup->transform().SetAsLastSibling();
}

}  // namespace vexa
