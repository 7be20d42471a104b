/*
 * Adapts the action widget to evolutions by writing the title, the stat on each payment cell and
 * the closing line. Each override lets the base act first and then adds its own part, which
 * matters most for the cells, since the stats go onto those the base refresh leaves active. The
 * evolution number is read from the player at each call and not stored here.
 */
#include "game/ui/buildings/UIEvolutionUpgrade.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/config/EvolutionUpgradesConfig.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/GlobalConfigs.h"
#include "game/core/services/The.h"
#include "game/core/utils/TextFormat.h"
#include "game/progression/buildings/BuildingActionRequirement.h"
#include "game/ui/buildings/UIEvolutionRequirementCell.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIEvolutionUpgrade> registrar("UIEvolutionUpgrade");
}

void UIEvolutionUpgrade::SetState(BuildingAction::State state) {
    UIBuildingAction::SetState(state);
    // The title names the evolution being bought: at evolution 2 it reads "EVOLUTION 3". It is
    // written only when the default state is set.
    if (state == BuildingAction::State::Default)
        SetLabel(_title, TextFormat::Fill(TitleFormat, Player::Evolution() + 1));
}

std::vector<AgentStatsType> UIEvolutionUpgrade::StatsRaisedByNextEvolution() {
    GameResources* resources = The::TryResources();
    const GlobalConfigs* configs = resources != nullptr ? resources->GlobalConfigs() : nullptr;
    const EvolutionUpgradesConfig* upgrades = configs != nullptr ? configs->EvolutionUpgradesConfig() : nullptr;
    // An empty list stands for missing configuration too, and RefreshCells then leaves the stat
    // part of the cells alone.
    return upgrades != nullptr ? upgrades->GetStatsForEvolutionLevel(Player::EvolutionIndex())
                               : std::vector<AgentStatsType>();
}

void UIEvolutionUpgrade::RefreshCells() {
    UIBuildingAction::RefreshCells();
    const BuildingAction* owner = Action();
    const BuildingActionRequirement* requirement = owner != nullptr ? owner->GetActionRequirements() : nullptr;
    const std::vector<AgentStatsType> stats = StatsRaisedByNextEvolution();
    if (requirement == nullptr || stats.empty()) return;
    for (std::size_t i = 0; i < requirement->loot.size() && i < cells.size(); ++i) {
        auto* cell = dynamic_cast<UIEvolutionRequirementCell*>(cells[i].Get());
        // The first inactive or differently typed cell ends the loop, so active cells are expected
        // to come first, in the order of the requirement's loot.
        if (cell == nullptr || !cell->sceneObject().activeSelf()) break;
        // Cells beyond the last stat repeat it: with two stats and four cells the indices are 0,
        // 1, 1, 1. The check for an empty list above keeps size() - 1 from wrapping around.
        cell->SetupForStat(stats[std::min(i, stats.size() - 1)]);
    }
}

void UIEvolutionUpgrade::ShowClaimResult() {
    UIBuildingAction::ShowClaimResult();
    // No + 1 here, unlike the title: the player's evolution must already have advanced when the
    // result is shown.
    SetLabel(_finalStateLabel, TextFormat::Fill(FinalStateFormat, Player::Evolution()));
}

void UIEvolutionUpgrade::Reflect(engine::TypeBuilder<UIEvolutionUpgrade>& t) {
    t.Base<UIBuildingAction>()
        .Field("_title", &UIEvolutionUpgrade::_title)
        .Field("_finalStateLabel", &UIEvolutionUpgrade::_finalStateLabel);
}

}  // namespace vexa
