/*
 * Passes the commit to the attack module in a single tick. Success means that a module was there
 * and was told to commit; no result of the attack itself is looked at.
 */
#include "game/actors/ai/FinalizeStationaryAttack.h"

#include "game/actors/attacks/AttackModule.h"
#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus FinalizeStationaryAttack::OnTick() {
    AttackModule* module = attackModule.Value();
    if (module == nullptr) return engine::bt::TaskStatus::Failure;
    module->CommitAttack();
    return engine::bt::TaskStatus::Success;
}

// Binds three names, though the tick reads only the module.
void FinalizeStationaryAttack::Reflect(engine::bt::TaskBuilder<FinalizeStationaryAttack>& t) {
    t.Input("attackModule", &FinalizeStationaryAttack::attackModule)
        .Input("target", &FinalizeStationaryAttack::target)
        .Input("damage", &FinalizeStationaryAttack::damage);
}

namespace {
const engine::bt::TaskRegistrar<FinalizeStationaryAttack> registrar("FinalizeStationaryAttack");
}

}  // namespace vexa
