// Keeps the camera on a target until a condition holds.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/ICameraReveal.h"

namespace vexa {

class FollowUntilCameraReveal : public ICameraReveal {
public:
    // Tested once a frame; an empty condition ends the stay at once.
    FollowUntilCameraReveal(engine::Transform* target, std::function<bool()> waitCallback);

    engine::Transform* CameraTarget() const override { return _cameraTarget.Get(); }
    void StartReveal() override {}
    engine::Routine RevealObject(engine::VirtualCamera& camera) override;

private:
    engine::Ref<engine::Transform> _cameraTarget;
    std::function<bool()> _waitCallback;
};

}  // namespace vexa
