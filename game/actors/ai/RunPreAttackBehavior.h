// `RunPreAttackBehavior`: starts the current attack's sub-tree for before the attack, when it has one.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AttackSubTreeStarter.h"

namespace vexa {

class RunPreAttackBehavior : public AttackSubTreeStarter {
public:
    static void Reflect(engine::bt::TaskBuilder<RunPreAttackBehavior>& t);

protected:
    engine::Template* SubTreeOf(const AttackData& attack) const override;
    const char* What() const override { return "pre-attack behaviour"; }
};

}  // namespace vexa
