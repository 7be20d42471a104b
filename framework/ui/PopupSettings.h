// How one request shows a pop-up (animated, on top, first in line, closing the others, pausing). Shared by
// reference: the queue keeps the caller's object, and the manager writes into it the pop-up it resolved to.
#pragma once

#include "engine/core/Ref.h"

namespace vexa {

class Popup;

class PopupSettings {
public:
    explicit PopupSettings(bool animate = true, bool onTop = false, bool prepend = false, bool closeOthers = false,
                           bool pauseTime = false);

    // Empty until the request is made.
    vexa::Popup* Popup() const { return _popup.Get(); }
    bool IsAnimated() const { return _isAnimated; }
    bool IsOnTop() const { return _isOnTop; }
    bool IsPrepend() const { return _isPrepend; }
    bool ShouldCloseOthers() const { return _shouldCloseOthers; }
    bool ShouldPauseTime() const { return _shouldPauseTime; }

    // Each sets its flag and returns the same object, so calls chain.
    PopupSettings& Animate();
    PopupSettings& ShowOnTop();
    PopupSettings& Prepend();
    PopupSettings& CloseOthers();
    PopupSettings& PauseTime();

    void SetPopup(vexa::Popup* popup);

private:
    engine::Ref<vexa::Popup> _popup;
    bool _isAnimated;
    bool _isOnTop;
    bool _isPrepend;
    bool _shouldCloseOthers;
    bool _shouldPauseTime;
};

}  // namespace vexa
