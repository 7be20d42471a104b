// The shipped enemies react to a hit: a spark at the body's point nearest the attacker, and a blink.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/vfx/Blinker.h"
#include "game/core/vfx/PoolableVFX.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

class AgentHitReactionsTest : public AgentFixture {};

TEST_F(AgentHitReactionsTest, AHitOnTheShippedGruntSparksWhereTheBlowLandsAndBlinksHim) {
    services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
    AIAgent* grunt = MakeGrunt(engine::Vector3(0.0f));
    ASSERT_NE(grunt, nullptr);
    auto* blinker = grunt->GetComponent<Blinker>();
    ASSERT_NE(blinker, nullptr);
    engine::SceneObject* attacker = engine::SceneObject::Create("Attacker");
    attacker->transform().SetPosition(engine::Vector3(5, 1, 0));
    grunt->TakeDamage(AttackInfo(1, &attacker->transform()));
    EXPECT_TRUE(blinker->IsBlinking());
    const std::vector<PoolableVFX*> sparks = engine::FindObjectsOfType<PoolableVFX>();
    ASSERT_EQ(sparks.size(), 1u);
    const engine::SceneObject* spark = &sparks[0]->sceneObject();
    EXPECT_EQ(spark->name().rfind("EnemyHit", 0), 0u) << spark->name();
    // On the grunt's side that faces the blow, not at his centre.
    EXPECT_GT(spark->transform().position().x, 0.1f);
    EXPECT_LT(spark->transform().position().x, 1.0f);
}

}  // namespace
}  // namespace vexa::test
