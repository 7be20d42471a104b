// Shows a target for a while: blinks it on arrival, then stays.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/ICameraReveal.h"

namespace vexa {

class SimpleCameraReveal : public ICameraReveal {
public:
    SimpleCameraReveal(engine::Transform* target, float cameraStayDuration);

    engine::Transform* CameraTarget() const override { return _cameraTarget.Get(); }
    void StartReveal() override {}
    engine::Routine RevealObject(engine::VirtualCamera& camera) override;

private:
    engine::Ref<engine::Transform> _cameraTarget;
    float _cameraStayDuration = 0.0f;  // real seconds
};

}  // namespace vexa
