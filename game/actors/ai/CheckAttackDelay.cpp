/*
 * Spends a shared delay across ticks: each failing tick writes the reduced value back for the next
 * one to read.
 */
#include "game/actors/ai/CheckAttackDelay.h"

namespace vexa {

engine::bt::TaskStatus CheckAttackDelay::OnTick() {
    const float delay = attackDelay.Value();
    if (delay > 0.0f) {
        // May end below zero; success then comes on the following tick.
        attackDelay.SetValue(delay - FrameTime());
        return engine::bt::TaskStatus::Failure;
    }
    return engine::bt::TaskStatus::Success;
}

void CheckAttackDelay::Reflect(engine::bt::TaskBuilder<CheckAttackDelay>& t) {
    t.Input("attackDelay", &CheckAttackDelay::attackDelay);
}

namespace {
const engine::bt::TaskRegistrar<CheckAttackDelay> registrar("CheckAttackDelay");
}

}  // namespace vexa
