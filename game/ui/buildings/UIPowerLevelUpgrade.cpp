/*
 * Fills a power widget's texts from the virtual Power and DamageAt, so a subclass supplies only
 * the numbers. SetState handles the default state and ShowClaimResult the result, each after the
 * base class has run, and both read the level anew.
 */
#include "game/ui/buildings/UIPowerLevelUpgrade.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/utils/TextFormat.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIPowerLevelUpgrade> registrar("UIPowerLevelUpgrade");
}

void UIPowerLevelUpgrade::SetState(BuildingAction::State state) {
    UIBuildingAction::SetState(state);
    if (state != BuildingAction::State::Default) return;
    const int power = Power();
    // Both levels are passed, but the format picks only the second: at level 3 the text is LVL 4.
    SetLabel(_levelIncreaseLabel,
             TextFormat::Fill(DefaultStateLevelFormat, {std::to_string(power), std::to_string(power + 1)}));
}

void UIPowerLevelUpgrade::ShowClaimResult() {
    UIBuildingAction::ShowClaimResult();
    // The claim has raised the level already.
    const int power = Power();
    SetLabel(_levelUpgradedLabel, TextFormat::Fill(FinalStateLevelFormat, power));
    // The damage pair is shown only when both labels are set.
    if (_damageOld.Get() == nullptr || _damageNew.Get() == nullptr) return;
    // After a claim that reached level 4, the old figure is the damage at 3 and the new one the
    // damage at 4.
    SetLabel(_damageOld, std::to_string(DamageAt(power - 1)));
    SetLabel(_damageNew, std::to_string(DamageAt(power)));
}

void UIPowerLevelUpgrade::Reflect(engine::TypeBuilder<UIPowerLevelUpgrade>& t) {
    t.Base<UIBuildingAction>()
        .Field("_levelIncreaseLabel", &UIPowerLevelUpgrade::_levelIncreaseLabel)
        .Field("_levelUpgradedLabel", &UIPowerLevelUpgrade::_levelUpgradedLabel)
        .Field("_damageOld", &UIPowerLevelUpgrade::_damageOld)
        .Field("_damageNew", &UIPowerLevelUpgrade::_damageNew);
}

}  // namespace vexa
