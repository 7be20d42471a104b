/*
 * Gives the main camera to the canvas on its own object once, at the start.
 */
#include "game/core/tweens/SetMainCameraToCanvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/Canvas.h"

namespace vexa {

void SetMainCameraToCanvas::Start() {
    // The camera is not looked up again, so a later change of main camera is not passed on from
    // here.
    if (auto* canvas = sceneObject().GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
}

void SetMainCameraToCanvas::Reflect(engine::TypeBuilder<SetMainCameraToCanvas>&) {}

namespace {
const engine::TypeRegistrar<SetMainCameraToCanvas> registrar("SetMainCameraToCanvas");
}  // namespace

}  // namespace vexa
