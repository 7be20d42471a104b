// One playing reveal on its camera: raises the camera's priority so the rig blends to it, notes its arrival, and
// gives the priority back at the end.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/camera/ICameraReveal.h"
#include "game/actors/camera/VirtualCameraEntity.h"

namespace vexa {

class PointOfInterestCameraHelper {
public:
    PointOfInterestCameraHelper(std::shared_ptr<ICameraReveal> reveal, VirtualCameraEntity& cameraEntity, int resetTo);
    PointOfInterestCameraHelper(const PointOfInterestCameraHelper&) = delete;
    PointOfInterestCameraHelper& operator=(const PointOfInterestCameraHelper&) = delete;

    bool Arrived() const { return _arrived; }
    ICameraReveal& Reveal() const { return *_reveal; }
    VirtualCameraEntity* CameraEntity() const { return _cameraEntity.Get(); }

    // The camera's priority back to what it is reset to, so the rig blends back to the player camera.
    void OnRevealEnded();
    // Ended early: stops waiting for arrival, so a later blend to the same camera cannot wake this reveal.
    void OnRevealCancelled();

private:
    void OnBlendFinished();

    std::shared_ptr<ICameraReveal> _reveal;
    engine::Ref<VirtualCameraEntity> _cameraEntity;
    int _resetTo = 0;
    bool _arrived = false;
    engine::Subscription _blendFinished;
};

}  // namespace vexa
