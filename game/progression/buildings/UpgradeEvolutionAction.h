// Raises the player's evolution once the building is built: paid by deposits; the blob shows while the upgrade waits
// to be claimed. Its levels end one below the remote maximum evolution.
#pragma once

#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

class UpgradeEvolutionAction : public BuildingAction {
public:
    PaymentType Payment() const override { return PaymentType::FromSave; }
    std::string AnalyticsName() const override { return "evolution_upgrade"; }
    int GetActionLevel() const override;
    bool CanInteract() const override;
    int GetMaxLevel() const override;

    static void Reflect(engine::TypeBuilder<UpgradeEvolutionAction>& t);

protected:
    void OnComplete() override;
    void OnActionCompleted() override;
    SpriteDatabase::ActionKind IconKind() const override { return SpriteDatabase::ActionKind::EvolutionUpgrade; }

private:
    engine::Ref<engine::SceneObject> _blobVisual;
};

}  // namespace vexa
