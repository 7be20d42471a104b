// Raises the player's break power: paid from the wallet at the start; the attachment shows its ready look while
// the upgrade waits to be claimed. A remote switch chooses an alternative requirement table.
#pragma once

#include <memory>

#include "framework/anim/ActiveObjectSwapper.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class UpgradeBreakPowerAction : public BuildingAction {
public:
    int BreakPowerIndex() const;

    PaymentType Payment() const override { return PaymentType::FromInventory; }
    std::string AnalyticsName() const override { return "break_power_upgrade"; }
    const BuildingActionRequirementData* RequirementData() const override;
    int GetActionLevel() const override { return BreakPowerIndex(); }

    static void Reflect(engine::TypeBuilder<UpgradeBreakPowerAction>& t);

protected:
    void OnComplete() override;
    void OnActionCompleted() override;
    SpriteDatabase::ActionKind IconKind() const override { return SpriteDatabase::ActionKind::BreakPowerUpgrade; }

private:
    std::unique_ptr<ActiveObjectSwapper> _attachmentVisualSwapper;
    engine::Ref<engine::SceneObject> _attachmentGlow;
    engine::Ref<BuildingActionRequirementData> _alternativeRequirementData;
};

}  // namespace vexa
