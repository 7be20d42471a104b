// Raises one AI power of the player: paid from the wallet at the start.
#pragma once

#include "engine/core/Transform.h"
#include "game/core/types/AiPowerType.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class UpgradeAiPowerAction : public BuildingAction {
public:
    engine::Transform* RevealTarget() const { return _revealTarget.Get(); }
    AiPowerType AiType() const { return _aiPowerType; }

    PaymentType Payment() const override { return PaymentType::FromInventory; }
    std::string AnalyticsName() const override { return "ai_power_upgrade"; }
    // The saved level of its power.
    int GetActionLevel() const override;

    static void Reflect(engine::TypeBuilder<UpgradeAiPowerAction>& t);

protected:
    void OnComplete() override;

private:
    engine::Ref<engine::Transform> _revealTarget;
    AiPowerType _aiPowerType{};
};

}  // namespace vexa
