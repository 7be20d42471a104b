// `RunPostAttackBehavior`: starts the current attack's sub-tree for after the attack, when it has one.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AttackSubTreeStarter.h"

namespace vexa {

class RunPostAttackBehavior : public AttackSubTreeStarter {
public:
    // On pause and on resume alike the sub-tree is stopped and let go.
    void OnPause(bool paused) override;

    static void Reflect(engine::bt::TaskBuilder<RunPostAttackBehavior>& t);

protected:
    engine::Template* SubTreeOf(const AttackData& attack) const override;
    const char* What() const override { return "post-attack behaviour"; }
};

}  // namespace vexa
