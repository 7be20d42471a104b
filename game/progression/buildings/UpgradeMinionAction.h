// Raises one minion type's level once the building is built: paid from the wallet at the start.
#pragma once

#include "game/core/types/AgentType.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class UpgradeMinionAction : public BuildingAction {
public:
    vexa::AgentType AgentType() const { return _agentType; }

    PaymentType Payment() const override { return PaymentType::FromInventory; }
    std::string AnalyticsName() const override { return "minion_upgrade"; }
    int GetActionLevel() const override;
    bool CanInteract() const override;

    static void Reflect(engine::TypeBuilder<UpgradeMinionAction>& t);

protected:
    void OnComplete() override;

private:
    vexa::AgentType _agentType{};
};

}  // namespace vexa
