/*
 * Holds the camera on its target by waiting on a caller's condition.
 */
#include "game/actors/camera/FollowUntilCameraReveal.h"

#include <utility>

namespace vexa {

FollowUntilCameraReveal::FollowUntilCameraReveal(engine::Transform* target, std::function<bool()> waitCallback)
    : _cameraTarget(target), _waitCallback(std::move(waitCallback)) {}

engine::Routine FollowUntilCameraReveal::RevealObject(engine::VirtualCamera&) {
    // Calling an empty std::function throws, so the routine ends before waiting on one.
    if (!_waitCallback) co_return;
    co_await engine::WaitUntil(_waitCallback);
}

}  // namespace vexa
