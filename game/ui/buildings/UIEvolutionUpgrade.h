// `UIEvolutionUpgrade`: the widget of an evolution: the evolution being bought, each payment cell with one stat the
// evolution raises, and the evolution reached.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Text.h"
#include "game/core/types/AgentStatsType.h"
#include "game/ui/buildings/UIBuildingAction.h"

namespace vexa {

class UIEvolutionUpgrade : public UIBuildingAction {
public:
    static constexpr const char* TitleFormat = "EVOLUTION {0}";
    static constexpr const char* FinalStateFormat = "EVO <color=white><size=80>{0}</size></color> REACHED!";

    void SetState(BuildingAction::State state) override;
    void RefreshCells() override;
    void ShowClaimResult() override;
    // The stats the next evolution raises: those of the current evolution's entry, which is the entry the player's
    // stats gain a level of.
    static std::vector<AgentStatsType> StatsRaisedByNextEvolution();

    static void Reflect(engine::TypeBuilder<UIEvolutionUpgrade>& t);

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _finalStateLabel;
};

}  // namespace vexa
