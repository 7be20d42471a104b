/*
 * Shows a minion upgrade through its states: level, squad power and icon before it, the icon while
 * it runs and waits for the claim, and level and damage afterwards. SetState and
 * UpdateCurrentState share UpdateDefaultState, so the numbers are the same on entering the default
 * state and on refreshing it. Levels come from MinionManager at each call, and what an index means
 * therefore depends on whether the claim has already raised the level.
 */
#include "game/ui/buildings/UIMinionUpgrade.h"

#include <string>

#include "engine/content/Template.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentStats.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SquadPowerCalculator.h"
#include "game/core/config/UnitsDatabase.h"
#include "game/core/services/The.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/UpgradeMinionAction.h"
#include "game/progression/nest/MinionManager.h"
#include "game/ui/squad/SquadLookups.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIMinionUpgrade> registrar("UIMinionUpgrade");

// The stat table on the type's agent template; none without one.
const AgentStats* MinionStats(AgentType type) {
    // Each link from the resources to the agent component may be missing, and a gap anywhere gives
    // null. The table belongs to the template's prototype, not to a minion in the level, so
    // callers pass the level they want.
    GameResources* resources = The::TryResources();
    const UnitsDatabase* units = resources != nullptr ? resources->UnitsDatabase() : nullptr;
    const engine::Template* agent = units != nullptr ? units->GetAgent(type) : nullptr;
    const engine::SceneObject* root = agent != nullptr ? agent->root() : nullptr;
    const AIAgent* prototype = root != nullptr ? root->GetComponent<AIAgent>() : nullptr;
    return prototype != nullptr ? prototype->Stats() : nullptr;
}

}  // namespace

const UpgradeMinionAction* UIMinionUpgrade::MinionAction() const {
    // Null without an action or with one of another kind; the callers then leave this widget's own
    // labels and icons as they are.
    return dynamic_cast<const UpgradeMinionAction*>(Action());
}

void UIMinionUpgrade::SetState(BuildingAction::State state) {
    UIBuildingAction::SetState(state);
    const UpgradeMinionAction* upgrade = MinionAction();
    if (upgrade == nullptr) return;
    const AgentType type = upgrade->AgentType();
    const int level = MinionManager::GetMinionLevel(type);
    // Only these three states have an icon to choose here. The claim result sets its own in
    // ShowClaimResult.
    if (state == BuildingAction::State::Default) {
        UpdateDefaultState(type);
    } else if (state == BuildingAction::State::Progress) {
        // Icons are indexed from zero by the level being left: at level 3 the upgrade to 4 uses
        // index 2, in the default, progress and claim states alike.
        _progressIconName = SquadLookups::UpgradeIcon(type, level - 1);
    } else if (state == BuildingAction::State::Claim) {
        _claimIconName = SquadLookups::UpgradeIcon(type, level - 1);
    }
}

void UIMinionUpgrade::UpdateCurrentState() {
    UIBuildingAction::UpdateCurrentState();
    const UpgradeMinionAction* upgrade = MinionAction();
    // Squad power can change while the widget waits in the default state, so its values are
    // computed anew on each refresh. Other states skip this.
    if (upgrade != nullptr && State() == BuildingAction::State::Default) UpdateDefaultState(upgrade->AgentType());
}

void UIMinionUpgrade::UpdateDefaultState(AgentType type) {
    const int level = MinionManager::GetMinionLevel(type);
    SetLabel(_levelIncreaseLabel,
             TextFormat::Fill(DefaultStateLevelFormat, {std::to_string(level), std::to_string(level)}));
    const int squadPower = SquadPowerCalculator::GetCurrentSquadPower();
    SetLabel(_currentSquadPower, std::to_string(squadPower));
    // Swaps this type's present share of the squad power for its share one level up. With a total
    // of 100 and shares of 20 and 26 the result is 106. This relies on the total already including
    // the present share.
    const int next = squadPower - SquadPowerCalculator::GetMinionSquadPower(type, 0) +
                     SquadPowerCalculator::GetMinionSquadPower(type, 1);
    SetLabel(_newSquadPower, std::to_string(next));
    _defaultIconName = SquadLookups::UpgradeIcon(type, level - 1);
}

void UIMinionUpgrade::ShowClaimResult() {
    UIBuildingAction::ShowClaimResult();
    const UpgradeMinionAction* upgrade = MinionAction();
    if (upgrade == nullptr) return;
    const AgentType type = upgrade->AgentType();
    // The claim has raised the level by now. After an upgrade from 3 to 4 this is 4, so the damage
    // labels read levels 4 and 3, and level - 2 gives icon index 2, the same one shown during the
    // upgrade.
    const int level = MinionManager::GetMinionLevel(type);
    // Without a stat table only the two damage labels are skipped; the level and the icon are
    // still set.
    if (const AgentStats* stats = MinionStats(type)) {
        SetLabel(_minionDamageLevelNew, std::to_string(stats->GetStatAsInt(AgentStatsType::Damage, level)));
        SetLabel(_minionDamageLevelOld, std::to_string(stats->GetStatAsInt(AgentStatsType::Damage, level - 1)));
    }
    SetLabel(_levelUpgradedLabel, TextFormat::Fill(FinalStateLevelFormat, level));
    // The icon of the upgrade just completed.
    _finalIconName = SquadLookups::UpgradeIcon(type, level - 2);
}

void UIMinionUpgrade::Reflect(engine::TypeBuilder<UIMinionUpgrade>& t) {
    t.Base<UIBuildingAction>()
        .Field("_levelIncreaseLabel", &UIMinionUpgrade::_levelIncreaseLabel)
        .Field("_levelUpgradedLabel", &UIMinionUpgrade::_levelUpgradedLabel)
        .Field("_minionDamageLevelOld", &UIMinionUpgrade::_minionDamageLevelOld)
        .Field("_minionDamageLevelNew", &UIMinionUpgrade::_minionDamageLevelNew)
        .Field("_currentSquadPower", &UIMinionUpgrade::_currentSquadPower)
        .Field("_newSquadPower", &UIMinionUpgrade::_newSquadPower)
        .Field("_defaultImage", &UIMinionUpgrade::_defaultImage)
        .Field("_progressImage", &UIMinionUpgrade::_progressImage)
        .Field("_claimImage", &UIMinionUpgrade::_claimImage)
        .Field("_finalImage", &UIMinionUpgrade::_finalImage);
}

}  // namespace vexa
