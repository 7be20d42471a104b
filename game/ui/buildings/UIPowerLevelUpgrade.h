// `UIPowerLevelUpgrade`: the shared part of the break and gear power widgets: the level being bought, then the level
// reached with the damage the power dealt before and deals after it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/ui/buildings/UIBuildingAction.h"

namespace vexa {

class UIPowerLevelUpgrade : public UIBuildingAction {
public:
    static constexpr const char* DefaultStateLevelFormat = "LVL {1}";
    static constexpr const char* FinalStateLevelFormat = "LVL {0}";

    void SetState(BuildingAction::State state) override;
    void ShowClaimResult() override;
    // The player's saved level of the power.
    virtual int Power() const { return 0; }
    // What a hit deals at that level.
    virtual int DamageAt(int /*power*/) const { return 0; }

    static void Reflect(engine::TypeBuilder<UIPowerLevelUpgrade>& t);

private:
    engine::Ref<engine::Text> _levelIncreaseLabel;
    engine::Ref<engine::Text> _levelUpgradedLabel;
    engine::Ref<engine::Text> _damageOld;
    engine::Ref<engine::Text> _damageNew;
};

}  // namespace vexa
