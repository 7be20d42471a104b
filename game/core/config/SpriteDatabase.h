// `SpriteDatabase`: icons of hunts (camp and enemy, by hunt type), of the building actions, of minion upgrades by
// level and of agent stats.
#pragma once

#include <map>

#include "engine/core/DataAsset.h"
#include "game/core/config/MinionUpgradeSprites.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/AgentStatsType.h"
#include "game/core/types/AgentType.h"
#include "game/core/types/HuntType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SpriteDatabase : public engine::DataAsset {
public:
    // What the icon depends on, until hunt objectives and building actions exist to be asked themselves.
    enum class ObjectiveKind { None, DestroyCamps, KillEnemies, Other };
    enum class ActionKind { None, Construction, EvolutionUpgrade, BreakPowerUpgrade, Other };

    SpriteRef GetHuntCampIcon(HuntType type) const;
    SpriteRef GetHuntEnemyIcon(HuntType type) const;
    // Destroy-camps objectives show the camp icon of their hunt type, kill-enemies ones the enemy icon; any other
    // objective, or none, shows none.
    SpriteRef GetHuntObjectiveIcon(ObjectiveKind objective = ObjectiveKind::None,
                                   HuntType huntType = HuntType::Meat) const;
    // Construction, evolution and break-power actions have an icon; any other action, or none, has none.
    SpriteRef GetBuildingActionIcon(ActionKind action = ActionKind::None) const;
    // 0-based level index, clamped into the type's icons; none for a type without icons.
    SpriteRef GetMinionUpgradeIcon(AgentType type, int levelIndex) const;
    SpriteRef GetAgentStatIcon(AgentStatsType type) const;

    static void Reflect(engine::TypeBuilder<SpriteDatabase>& t);

private:
    std::map<HuntType, SpriteRef> _huntCampIcons;
    std::map<HuntType, SpriteRef> _huntEnemyIcons;
    SpriteRef _buildActionIcon;
    SpriteRef _breakPowerActionIcon;
    SpriteRef _evolutionActionIcon;
    std::map<AgentType, MinionUpgradeSprites> _minionUpgradeIcons;
    std::map<AgentStatsType, SpriteRef> _agentStatIcons;
};

}  // namespace vexa
