/*
 * Resolves icons in two ways: by map lookup on a type, and by a switch that turns an objective or
 * action kind into a map lookup or a single field. Kinds without a case give an empty sprite name,
 * so callers must expect a blank result.
 */
#include "game/core/config/SpriteDatabase.h"

#include "engine/reflect/Reflect.h"
#include "game/core/config/ConfigLookup.h"

namespace vexa {

SpriteRef SpriteDatabase::GetHuntCampIcon(HuntType type) const {
    return ConfigLookup::Find(_huntCampIcons, type);
}

SpriteRef SpriteDatabase::GetHuntEnemyIcon(HuntType type) const {
    return ConfigLookup::Find(_huntEnemyIcons, type);
}

SpriteRef SpriteDatabase::GetHuntObjectiveIcon(ObjectiveKind objective, HuntType huntType) const {
    // The hunt type matters just for the two kinds handled here. Reusing the camp and enemy
    // getters keeps an objective's icon the same as the one shown for its hunt.
    switch (objective) {
        case ObjectiveKind::DestroyCamps:
            return GetHuntCampIcon(huntType);
        case ObjectiveKind::KillEnemies:
            return GetHuntEnemyIcon(huntType);
        // A kind added to the enum lands here and shows no icon until it gets its own case.
        default:
            return {};
    }
}

SpriteRef SpriteDatabase::GetBuildingActionIcon(ActionKind action) const {
    switch (action) {
        case ActionKind::Construction:
            return _buildActionIcon;
        case ActionKind::EvolutionUpgrade:
            return _evolutionActionIcon;
        case ActionKind::BreakPowerUpgrade:
            return _breakPowerActionIcon;
        default:
            return {};
    }
}

SpriteRef SpriteDatabase::GetMinionUpgradeIcon(AgentType type, int levelIndex) const {
    // Uses find because operator[] would insert an entry and cannot be called in a const method.
    // The level index is passed on unchanged, as it is already 0-based.
    auto it = _minionUpgradeIcons.find(type);
    return it != _minionUpgradeIcons.end() ? it->second.GetUpgradeSprite(levelIndex) : SpriteRef{};
}

SpriteRef SpriteDatabase::GetAgentStatIcon(AgentStatsType type) const {
    return ConfigLookup::Find(_agentStatIcons, type);
}

void SpriteDatabase::Reflect(engine::TypeBuilder<SpriteDatabase>& t) {
    t.Field("_huntCampIcons", &SpriteDatabase::_huntCampIcons)
        .Field("_huntEnemyIcons", &SpriteDatabase::_huntEnemyIcons)
        .Field("_buildActionIcon", &SpriteDatabase::_buildActionIcon)
        .Field("_breakPowerActionIcon", &SpriteDatabase::_breakPowerActionIcon)
        .Field("_evolutionActionIcon", &SpriteDatabase::_evolutionActionIcon)
        .Field("_minionUpgradeIcons", &SpriteDatabase::_minionUpgradeIcons)
        .Field("_agentStatIcons", &SpriteDatabase::_agentStatIcons);
}

namespace {
const engine::TypeRegistrar<SpriteDatabase> registrar("SpriteDatabase");
}

}  // namespace vexa
