/*
 * Picks the attack's behaviour template for the shared sub-tree starter, and notes at start
 * whether there is one, so that its ticks can fail without it.
 */
#include "game/actors/ai/AttackBehavior.h"

#include "game/actors/agents/AIAgent.h"
#include "game/actors/attacks/AttackData.h"

namespace vexa {

engine::Template* AttackBehavior::SubTreeOf(const AttackData& attack) const {
    return attack.AttackBehavior();
}

void AttackBehavior::OnStart() {
    const AttackData* attack = attackData.Value();
    _attacking = attack != nullptr && attack->AttackBehavior() != nullptr;
    AttackSubTreeStarter::OnStart();
}

engine::bt::TaskStatus AttackBehavior::OnTick() {
    // The base's own failure check needs an instance in the sub-tree variable, which a missing
    // template leaves null, so that case is decided here.
    if (!_attacking) return engine::bt::TaskStatus::Failure;
    return AttackSubTreeStarter::OnTick();
}

void AttackBehavior::OnPause(bool) {
    DropSubTree();
}

void AttackBehavior::Reflect(engine::bt::TaskBuilder<AttackBehavior>& t) {
    ReflectAttackStarter(t);
    t.Input("agent", &AttackBehavior::agent);
}

namespace {
const engine::bt::TaskRegistrar<AttackBehavior> registrar("AttackBehavior");
}

}  // namespace vexa
