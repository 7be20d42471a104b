/*
 * Supplies the attack's post-attack template to the base class, and drops the sub-tree whenever
 * the pause state changes.
 */
#include "game/actors/ai/RunPostAttackBehavior.h"

#include "game/actors/attacks/AttackData.h"

namespace vexa {

engine::Template* RunPostAttackBehavior::SubTreeOf(const AttackData& attack) const {
    return attack.PostAttackBehavior();
}

void RunPostAttackBehavior::OnPause(bool) {
    DropSubTree();
}

// The inputs are those of the base class; this task adds none.
void RunPostAttackBehavior::Reflect(engine::bt::TaskBuilder<RunPostAttackBehavior>& t) {
    ReflectAttackStarter(t);
}

namespace {
const engine::bt::TaskRegistrar<RunPostAttackBehavior> registrar("RunPostAttackBehavior");
}

}  // namespace vexa
