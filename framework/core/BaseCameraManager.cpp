/*
 * Gives the world camera its event mask on Awake and carries world positions over to the interface
 * camera through viewport space. Both cameras are filled in through the reflected fields and may
 * be unset: Awake then skips the mask, and a conversion logs a warning and returns its input
 * unchanged.
 */
#include "framework/core/BaseCameraManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void BaseCameraManager::Awake() {
    if (engine::Camera* main = _mainCam.Get()) main->eventMask = _cameraEventMask;
}

engine::Vector3 BaseCameraManager::WorldPosToUIPos(const engine::Vector3& worldPos, bool clampToViewport) const {
    engine::Camera* main = _mainCam.Get();
    engine::Camera* ui = _uiCam.Get();
    if (main == nullptr || ui == nullptr) {
        engine::Log::Warning("WorldPosToUIPos needs both cameras; set them on the camera manager.", this);
        return worldPos;
    }
    engine::Vector3 viewport = main->WorldToViewportPoint(worldPos);
    if (clampToViewport) {
        // A point at viewport (1.3, 0.5) becomes (1, 0.5), the right edge. Without clamping, the
        // depth seen by the world camera is passed on to the interface camera as it is.
        viewport.x = std::clamp(viewport.x, 0.0f, 1.0f);
        viewport.y = std::clamp(viewport.y, 0.0f, 1.0f);
        viewport.z = 0.0f;
    }
    return ui->ViewportToWorldPoint(viewport);
}

void BaseCameraManager::Reflect(engine::TypeBuilder<BaseCameraManager>& t) {
    t.Field("_mainCam", &BaseCameraManager::_mainCam)
        .Field("_uiCam", &BaseCameraManager::_uiCam)
        .Field("_cameraEventMask", &BaseCameraManager::_cameraEventMask);
}

namespace {
const engine::TypeRegistrar<BaseCameraManager> registrar("BaseCameraManager");
}

}  // namespace vexa
