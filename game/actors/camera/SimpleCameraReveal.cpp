/*
 * Blinks the target once the camera has arrived, then waits in real time before the routine ends
 * and releases the camera.
 */
#include "game/actors/camera/SimpleCameraReveal.h"

#include "game/core/utils/GameUtils.h"

namespace vexa {

SimpleCameraReveal::SimpleCameraReveal(engine::Transform* target, float cameraStayDuration)
    : _cameraTarget(target), _cameraStayDuration(cameraStayDuration) {}

engine::Routine SimpleCameraReveal::RevealObject(engine::VirtualCamera&) {
    GameUtils::TryToBlink(CameraTarget());
    co_await engine::WaitRealSeconds(_cameraStayDuration);
}

}  // namespace vexa
