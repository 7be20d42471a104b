/*
 * Turns a camera going live into a later event for the end of its blend. Going live only sets a
 * flag, which Update checks until the brain has settled on this camera.
 */
#include "game/actors/camera/VirtualCameraEntity.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void VirtualCameraEntity::OnEnable() {
    if (engine::VirtualCamera* cam = _cam.Get())
        _becameLive =
            cam->becameLive.Subscribe([this](engine::VirtualCamera*, engine::VirtualCamera*) { OnCameraBecameLive(); });
}

void VirtualCameraEntity::OnDisable() {
    _becameLive.Reset();
}

void VirtualCameraEntity::OnCameraBecameLive() {
    _waitForBlendFinish = true;
}

void VirtualCameraEntity::Update() {
    if (!_waitForBlendFinish) return;
    engine::CameraBrain* brain = _brain.Get();
    engine::VirtualCamera* cam = _cam.Get();
    // A failed check leaves the flag set, so the test repeats on the next update.
    if (brain == nullptr || cam == nullptr || brain->IsBlending() || !brain->IsLive(cam)) return;
    // Cleared before raising, so a handler that makes the camera live again starts a new wait that
    // is not lost.
    _waitForBlendFinish = false;
    BlendFinished.Raise(cam);
}

void VirtualCameraEntity::Reflect(engine::TypeBuilder<VirtualCameraEntity>& t) {
    t.Field("_brain", &VirtualCameraEntity::_brain).Field("_cam", &VirtualCameraEntity::_cam);
}

namespace {
const engine::TypeRegistrar<VirtualCameraEntity> registrar("VirtualCameraEntity");
}

}  // namespace vexa
