/*
 * Drives one reveal from start to end or cancellation. Construction sets up the camera, listens
 * for the end of the blend and starts the reveal, so the reveal passed in must not be null.
 */
#include "game/actors/camera/PointOfInterestCameraHelper.h"

#include <utility>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

namespace vexa {

PointOfInterestCameraHelper::PointOfInterestCameraHelper(std::shared_ptr<ICameraReveal> reveal,
                                                         VirtualCameraEntity& cameraEntity, int resetTo)
    : _reveal(std::move(reveal)), _cameraEntity(&cameraEntity), _resetTo(resetTo) {
    if (engine::VirtualCamera* cam = cameraEntity.Camera()) {
        cam->priority = _reveal->Priority();
        cam->follow = engine::Ref<engine::Transform>(_reveal->CameraTarget());
        cam->lookAt = engine::Ref<engine::Transform>(_reveal->CameraTarget());
    }
    // The handler captures this, so the helper must stay at one address while subscribed.
    _blendFinished = cameraEntity.BlendFinished.Subscribe([this](engine::VirtualCamera*) { OnBlendFinished(); });
    _reveal->StartReveal();
}

void PointOfInterestCameraHelper::OnBlendFinished() {
    // Dropping the subscription makes arrival a one-time change.
    _blendFinished.Reset();
    _arrived = true;
}

void PointOfInterestCameraHelper::OnRevealEnded() {
    // The camera entity may be destroyed before the reveal ends; then there is no priority to
    // restore.
    if (VirtualCameraEntity* entity = _cameraEntity.Get())
        if (engine::VirtualCamera* cam = entity->Camera()) cam->priority = _resetTo;
}

void PointOfInterestCameraHelper::OnRevealCancelled() {
    _blendFinished.Reset();
    OnRevealEnded();
    _reveal->CancelReveal();
}

}  // namespace vexa
