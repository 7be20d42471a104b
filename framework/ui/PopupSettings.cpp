/*
 * Holds the flags of one pop-up request, set through the constructor or by chained calls such as
 * PopupSettings().ShowOnTop().PauseTime().
 */
#include "framework/ui/PopupSettings.h"

#include "framework/ui/Popup.h"

namespace vexa {

PopupSettings::PopupSettings(bool animate, bool onTop, bool prepend, bool closeOthers, bool pauseTime)
    : _isAnimated(animate),
      _isOnTop(onTop),
      _isPrepend(prepend),
      _shouldCloseOthers(closeOthers),
      _shouldPauseTime(pauseTime) {}

// Like the other chained setters it can only turn its flag on; a request without animation passes
// false to the constructor.
PopupSettings& PopupSettings::Animate() {
    _isAnimated = true;
    return *this;
}

PopupSettings& PopupSettings::ShowOnTop() {
    _isOnTop = true;
    return *this;
}

PopupSettings& PopupSettings::Prepend() {
    _isPrepend = true;
    return *this;
}

PopupSettings& PopupSettings::CloseOthers() {
    _shouldCloseOthers = true;
    return *this;
}

PopupSettings& PopupSettings::PauseTime() {
    _shouldPauseTime = true;
    return *this;
}

void PopupSettings::SetPopup(vexa::Popup* popup) {
    _popup = engine::Ref<vexa::Popup>(popup);
}

}  // namespace vexa
