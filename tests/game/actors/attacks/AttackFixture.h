// A game scene for attack tests: agents made from a small template whose attack module holds the melee, ranged,
// spell and laser handlers, attack assets written per test, a one-second looping clip, projectile and spell
// templates with their pools, and targets on the player's layer.
#pragma once

#include <string>

#include "game/actors/attacks/AttackData.h"
#include "game/actors/attacks/AttackModule.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/game/actors/targets/TargetFixture.h"

namespace vexa::test {

class AttackFixture : public AgentFixture {
protected:
    static constexpr int kPlayerLayer = 6;

    void SetUp() override;

    // The attacker at the origin looking along +z; `handlers` is its module's authored handler list. Each `name`
    // is its own template.
    AIAgent* MakeAttacker(const std::string& name, const std::string& handlers, const std::string& behaviour = "");
    static AttackModule* ModuleOf(AIAgent& agent);
    // An attack asset of the class with the clip and the given fields ("_attackRange": 2, ...).
    AttackData* Attack(const std::string& name, const std::string& type, const std::string& fields);
    // A live target of 100 health with a sphere collider of radius 0.5, on the player's layer.
    TestTarget* MakeTarget(engine::Vector3 position);
};

}  // namespace vexa::test
