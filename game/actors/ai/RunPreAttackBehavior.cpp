/*
 * Supplies the attack's pre-attack template to the base class; unlike the post-attack task, it has
 * no pause handling of its own.
 */
#include "game/actors/ai/RunPreAttackBehavior.h"

#include "game/actors/attacks/AttackData.h"

namespace vexa {

engine::Template* RunPreAttackBehavior::SubTreeOf(const AttackData& attack) const {
    return attack.PreAttackBehavior();
}

void RunPreAttackBehavior::Reflect(engine::bt::TaskBuilder<RunPreAttackBehavior>& t) {
    ReflectAttackStarter(t);
}

namespace {
const engine::bt::TaskRegistrar<RunPreAttackBehavior> registrar("RunPreAttackBehavior");
}

}  // namespace vexa
