// Raises the player's gear power once the building is built: paid from the wallet at the start; the attachment
// shows its ready look while the upgrade waits to be claimed.
#pragma once

#include <memory>

#include "framework/anim/ActiveObjectSwapper.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class UpgradeGearPowerAction : public BuildingAction {
public:
    int GearPower() const;

    PaymentType Payment() const override { return PaymentType::FromInventory; }
    std::string AnalyticsName() const override { return "gear_power_upgrade"; }
    int GetActionLevel() const override { return GearPower(); }
    bool CanInteract() const override;

    static void Reflect(engine::TypeBuilder<UpgradeGearPowerAction>& t);

protected:
    void OnComplete() override;
    void OnActionCompleted() override;

private:
    std::unique_ptr<ActiveObjectSwapper> _attachmentVisualSwapper;
    engine::Ref<engine::SceneObject> _attachmentGlow;
};

}  // namespace vexa
