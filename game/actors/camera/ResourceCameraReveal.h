// Shows where a currency can be had: blinks the target and the breakables around it that would drop that currency.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/ICameraReveal.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class ResourceCameraReveal : public ICameraReveal {
public:
    // The physics layer the scene puts its breakables on.
    static constexpr int kBreakablesLayer = 13;

    ResourceCameraReveal(engine::Transform* target, CurrencyType currencyType, float cameraStayDuration);

    engine::Transform* CameraTarget() const override { return _cameraTarget.Get(); }
    void StartReveal() override {}
    engine::Routine RevealObject(engine::VirtualCamera& camera) override;

    // The breakables within the remote radius of the target that are viable, hold the currency and can be hit now.
    std::vector<engine::Transform*> BreakablesToBlink() const;

private:
    engine::Ref<engine::Transform> _cameraTarget;
    float _cameraStayDuration = 0.0f;  // real seconds
    CurrencyType _currencyType{};
};

}  // namespace vexa
