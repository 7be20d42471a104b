/*
 * Remembers the main camera and its own starting rotation once in Awake, then rewrites its world
 * rotation from the camera's in each late update.
 */
#include "framework/scene/Billboard.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Billboard::Awake() {
    _cam = engine::Camera::main();
    _originalRotation = transform().rotation();
}

void Billboard::LateUpdate() {
    SetRotation();
}

void Billboard::SetRotation() {
    engine::Camera* camera = _cam.Get();
    // The camera is not looked up again: once it is gone, the object keeps its last rotation.
    if (camera == nullptr) return;
    const engine::Quaternion look = camera->transform().rotation();
    // The right-hand factor applies first: the authored rotation, then the camera's.
    transform().SetRotation(_ignoreOriginalRotation ? look : look * _originalRotation);
}

void Billboard::Reflect(engine::TypeBuilder<Billboard>& t) {
    t.Field("_ignoreOriginalRotation", &Billboard::_ignoreOriginalRotation);
}

namespace {
const engine::TypeRegistrar<Billboard> registrar("Billboard");
}  // namespace

}  // namespace vexa
