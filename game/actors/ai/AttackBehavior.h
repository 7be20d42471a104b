// `AttackBehavior`: starts the current attack's own behaviour sub-tree and runs with it; it fails while the attack has
// none.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AttackSubTreeStarter.h"

namespace vexa {

class AttackBehavior : public AttackSubTreeStarter {
public:
    SharedAgent agent;  // named by authored trees; the agent is the tree's own object

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    // On pause and on resume alike the sub-tree is stopped and let go.
    void OnPause(bool paused) override;

    static void Reflect(engine::bt::TaskBuilder<AttackBehavior>& t);

protected:
    engine::Template* SubTreeOf(const AttackData& attack) const override;
    const char* What() const override { return "attack behaviour"; }

private:
    bool _attacking = false;
};

}  // namespace vexa
