/*
 * Shows a nest upgrade: the rewards on the requirement cells, the squad power before and after,
 * and at the claim the level reached with a banner for a newly unlocked minion. The rewards and
 * the power gain come from the configuration entry of the current nest level. An unlock arrives as
 * an event while the widget is enabled and is only remembered; ShowClaimResult announces it later
 * and then forgets it.
 */
#include "game/ui/buildings/UINestUpgrade.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/progression/nest/Nest.h"
#include "game/ui/buildings/UINestUpgradeRequirementCell.h"
#include "game/ui/squad/UINewFennikUnlocked.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UINestUpgrade> registrar("UINestUpgrade");
// The first minion types come with the squad itself; only the later ones are announced.
constexpr int kFirstAnnouncedMinion = 102;
}  // namespace

void UINestUpgrade::Awake() {
    UIBuildingAction::Awake();
    GameResources* resources = The::TryResources();
    const GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    // Looked up once, on waking. If the configuration is not available then, the reference stays
    // unset and CurrentLevelInfo returns a default entry.
    if (NestUpgradesConfig* config = configs != nullptr ? configs->NestUpgradesConfig() : nullptr)
        _upgradesConfig = *config;
}

void UINestUpgrade::OnEnable() {
    UIBuildingAction::OnEnable();
    // The handler captures this widget, so the subscription must not outlive it; it is held from
    // enabling to disabling.
    _minionUnlocked = MinionEvents::MinionUnlocked.Subscribe([this](AgentType type) { OnMinionUnlocked(type); });
}

void UINestUpgrade::OnDisable() {
    // Released before the base part shuts down, the reverse of the order in OnEnable.
    _minionUnlocked.Reset();
    UIBuildingAction::OnDisable();
}

void UINestUpgrade::OnMinionUnlocked(AgentType type) {
    // Type 102 is kept and 101 ignored. There is one slot, so a second unlock before the claim
    // result replaces the first.
    if (static_cast<int>(type) >= kFirstAnnouncedMinion) _unlockedMinion = type;
}

NestUpgradesConfig::NestLevelInfo UINestUpgrade::CurrentLevelInfo() const {
    const NestUpgradesConfig* config = _upgradesConfig.Get();
    return config != nullptr ? config->GetNestLevelInfo(Nest::Level()) : NestUpgradesConfig::NestLevelInfo();
}

void UINestUpgrade::RefreshCells() {
    UIBuildingAction::RefreshCells();
    const BuildingAction* owner = Action();
    const BuildingActionRequirement* requirement = owner != nullptr ? owner->GetActionRequirements() : nullptr;
    if (requirement == nullptr) return;
    // Kept in a local because rewards may refer into it; calling the getter on the temporary
    // result directly could leave that reference dangling.
    const NestUpgradesConfig::NestLevelInfo info = CurrentLevelInfo();
    const auto& rewards = info.GetNestLevelUpgrades();
    // With three loot entries and two rewards, cells 0 and 1 get their rewards and cell 2 gets
    // null.
    for (std::size_t i = 0; i < requirement->loot.size() && i < cells.size(); ++i) {
        auto* cell = dynamic_cast<UINestUpgradeRequirementCell*>(cells[i].Get());
        // Stops at the first inactive or differently typed cell, so the cells in use must come
        // first.
        if (cell == nullptr || !cell->sceneObject().activeSelf()) break;
        // Past the level's rewards the cell shows a reward still to be discovered.
        cell->SetupForUpgrade(i < rewards.size() ? rewards[i].get() : nullptr);
    }
}

void UINestUpgrade::SetState(BuildingAction::State state) {
    // Must run first: UpdateDefaultState reads State(), which the base class holds, and not the
    // parameter.
    UIBuildingAction::SetState(state);
    UpdateDefaultState();
}

void UINestUpgrade::UpdateCurrentState() {
    UIBuildingAction::UpdateCurrentState();
    UpdateDefaultState();
}

void UINestUpgrade::UpdateDefaultState() {
    // This check lets both callers call without looking at the state themselves.
    if (State() != BuildingAction::State::Default) return;
    SetLabel(_title, TextFormat::Fill(TitleFormat, Nest::Level()));
    const int squadPower = Player::SquadPower();
    SetLabel(_oldValueLabel, std::to_string(squadPower));
    // The gain is added to the player's present power: 340 with an increase of 25 shows 365. The
    // entry is fetched again each time, so it follows the nest level.
    SetLabel(_newValueLabel, std::to_string(squadPower + CurrentLevelInfo().GetSquadPowerIncrease()));
}

void UINestUpgrade::ShowClaimResult() {
    UIBuildingAction::ShowClaimResult();
    UINewFennikUnlocked* banner = _uiNewFennikUnlocked.Get();
    // With nothing to announce, a banner left visible by an earlier claim is hidden.
    if (banner != nullptr && _unlockedMinion == kNoMinion) banner->Hide();
    SetLabel(_finalLevelLabel, TextFormat::Fill(LevelFormat, Nest::Level()));
    SetLabel(_finalSquadPower, std::to_string(Player::SquadPower()));
    if (_unlockedMinion != kNoMinion && GameUtils::IsFriendly(_unlockedMinion)) {
        if (banner != nullptr) banner->Show(_unlockedMinion);
        // Cleared even when the template has no banner, so that the next claim does not announce
        // the same minion.
        _unlockedMinion = kNoMinion;
    }
}

void UINestUpgrade::Reflect(engine::TypeBuilder<UINestUpgrade>& t) {
    t.Base<UIBuildingAction>()
        .Field("_title", &UINestUpgrade::_title)
        .Field("_oldValueLabel", &UINestUpgrade::_oldValueLabel)
        .Field("_newValueLabel", &UINestUpgrade::_newValueLabel)
        .Field("_finalLevelLabel", &UINestUpgrade::_finalLevelLabel)
        .Field("_finalSquadPower", &UINestUpgrade::_finalSquadPower)
        .Field("_uiNewFennikUnlocked", &UINestUpgrade::_uiNewFennikUnlocked);
}

}  // namespace vexa
