/*
 * Checks that a hit keeps its damage, its multiplier (1 unless given) and its attacker, and that
 * the attacker reads as null once its object is destroyed.
 */
#include "game/actors/targets/AttackInfo.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class AttackInfoTest : public EngineFixture {};

TEST_F(AttackInfoTest, CarriesTheHitAndLosesTheAttackerOnceItIsDestroyed) {
    engine::SceneObject* attacker = engine::SceneObject::Create("Attacker");
    const AttackInfo plain(12, &attacker->transform());
    const AttackInfo special(0, &attacker->transform(), 1.5f);
    const IAttackInfoProvider& hit = special;
    EXPECT_EQ(plain.Damage(), 12);
    EXPECT_FLOAT_EQ(plain.DamageMultiplier(), 1.0f);
    EXPECT_EQ(hit.Damage(), 0);
    EXPECT_FLOAT_EQ(hit.DamageMultiplier(), 1.5f);
    EXPECT_EQ(hit.Transform(), &attacker->transform());
    engine::Object::Destroy(attacker);
    // Gives the destruction a frame to complete before the attacker is looked up again.
    Tick();
    EXPECT_EQ(hit.Transform(), nullptr);
}

}  // namespace
}  // namespace vexa::test
