#include "game/actors/player/PlayerAttackAction.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/agents/EnemyStructure.h"
#include "game/actors/camps/Camp.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerStats.h"
#include "game/actors/targets/Unit.h"
#include "game/core/remote/Remote.h"

namespace vexa {

bool PlayerAttackAction::IsTargetCorrectType(const ITargetable& targetable) const {
    // Camps and enemy buildings are hit like units: the hunts' camp objective and the raids' destroy-targets
    // objectives are met only by the player's blows.
    return dynamic_cast<const Unit*>(&targetable) != nullptr || dynamic_cast<const Camp*>(&targetable) != nullptr ||
           dynamic_cast<const EnemyStructure*>(&targetable) != nullptr;
}

float PlayerAttackAction::AttackArcHalfSize() const {
    return static_cast<float>(Remote::EnemyHitHalfArcSize());
}

int PlayerAttackAction::GetBaseDamage() const {
    const vexa::Player* player = Player();
    const PlayerStats* stats = player != nullptr ? player->Stats() : nullptr;
    return stats != nullptr ? stats->GetValueInt(AgentStatsType::Damage, 0) : 0;
}

void PlayerAttackAction::Reflect(engine::TypeBuilder<PlayerAttackAction>& t) {
    t.Base<AbstractPlayerAttackAction>();
}

namespace {
const engine::TypeRegistrar<PlayerAttackAction> registrar("PlayerAttackAction");
}

}  // namespace vexa
