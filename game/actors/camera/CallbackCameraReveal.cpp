/*
 * Runs a reveal as two callbacks around a timed stay, with an optional touch blocker raised in
 * StartReveal and lowered on completion or cancel. _blocking records whether the blocker is up,
 * which makes CancelReveal harmless before the start and after the end.
 */
#include "game/actors/camera/CallbackCameraReveal.h"

#include <utility>

#include "game/actors/camera/CameraRevealBlocker.h"

namespace vexa {

CallbackCameraReveal::CallbackCameraReveal(engine::Transform* target, std::function<void()> onRevealCallback,
                                           std::function<void()> onCompleteCallback, float cameraStayDuration,
                                           bool blockTouch)
    : _onRevealCallback(std::move(onRevealCallback)),
      _onCompleteCallback(std::move(onCompleteCallback)),
      _transform(target),
      _cameraStayDuration(cameraStayDuration),
      _blockTouch(blockTouch) {}

void CallbackCameraReveal::StartReveal() {
    if (!_blockTouch) return;
    CameraRevealBlocker::Toggle(true);
    _blocking = true;
}

engine::Routine CallbackCameraReveal::RevealObject(engine::VirtualCamera&) {
    if (_onRevealCallback) _onRevealCallback();
    co_await engine::WaitRealSeconds(_cameraStayDuration);
    InvokeComplete();
}

void CallbackCameraReveal::InvokeComplete() {
    // The callback runs while touches are still blocked; the blocker is lowered only afterwards.
    if (_onCompleteCallback) _onCompleteCallback();
    if (_blockTouch) {
        CameraRevealBlocker::Toggle(false);
        _blocking = false;
    }
}

// Undoes the blocker alone. The completion callback is not called for a cancelled reveal.
void CallbackCameraReveal::CancelReveal() {
    if (!_blocking) return;
    CameraRevealBlocker::Toggle(false);
    _blocking = false;
}

}  // namespace vexa
