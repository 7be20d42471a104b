/*
 * Extends a payment cell with one stat: its name, its icon reference and the player's value now
 * and one step on. SetupForStat is separate from the cell's payment setup; the evolution widget
 * calls it for its active cells after the base refresh. Missing services lead to empty or zero
 * values instead of a failure.
 */
#include "game/ui/buildings/UIEvolutionRequirementCell.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/NumberFormat.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerStats.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"
#include "game/core/utils/TextFormat.h"

namespace vexa {

namespace {

const engine::TypeRegistrar<UIEvolutionRequirementCell> registrar("UIEvolutionRequirementCell");

// A float as the interface writes it by default: up to seven significant digits, no trailing zeros.
std::string DefaultText(float value) {
    // For example 12.5 gives "12.5" and 3 gives "3", with no decimal point left over.
    return NumberFormat::Custom(value, "0.######");
}

}  // namespace

void UIEvolutionRequirementCell::SetupForStat(AgentStatsType stat) {
    GameResources* resources = The::TryResources();
    const SpriteDatabase* sprites = resources != nullptr ? resources->SpriteDatabase() : nullptr;
    // Assigned in both cases, so a reused cell does not keep the icon of its previous stat.
    _perkIconName = sprites != nullptr ? sprites->GetAgentStatIcon(stat) : SpriteRef();
    if (engine::Text* label = _perkLabel.Get()) label->SetText(AgentStats::GetStatName(stat));

    ILevelServices* level = The::TryLevelServices();
    Player* player = level != nullptr ? level->Player() : nullptr;
    const PlayerStats* stats = player != nullptr ? player->Stats() : nullptr;
    // The second argument is a step up from the current value: 0 for now, 1 for after the
    // evolution. With 10 and 12 the label reads 10>12, the 12 in green; without a player it reads
    // 0>0.
    const float now = stats != nullptr ? stats->GetValueFloat(stat, 0) : 0.0f;
    const float next = stats != nullptr ? stats->GetValueFloat(stat, 1) : 0.0f;
    if (engine::Text* value = _perkValueLabel.Get())
        value->SetText(TextFormat::Fill(PerkValueFormat, {DefaultText(now), DefaultText(next)}));
}

void UIEvolutionRequirementCell::Reflect(engine::TypeBuilder<UIEvolutionRequirementCell>& t) {
    t.Base<UIPaymentRequirementCell>()
        .Field("_perkLabel", &UIEvolutionRequirementCell::_perkLabel)
        .Field("_perkValueLabel", &UIEvolutionRequirementCell::_perkValueLabel)
        .Field("_perkIcon", &UIEvolutionRequirementCell::_perkIcon);
}

}  // namespace vexa
