/*
 * Loads one movement data asset from JSON and checks that its speed, the clips of its mixer and
 * their thresholds arrive as written.
 */
#include "game/actors/animation/MovementAnimationData.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class MovementAnimationDataTest : public ContentFixture {};

TEST_F(MovementAnimationDataTest, LoadsTheSpeedAndTheMixerOfMovementClips) {
    Write("assets/anim/idle.json", R"({"type": "AnimationClip"})");
    Write("assets/anim/run.json", R"({"type": "AnimationClip"})");
    Write("assets/agents/wolf_movement.json", R"({"type": "MovementAnimationData", "fields": {
        "_animationSpeed": 4.5, "_movementTransition": {"animations": [
            {"clip": {"asset": "assets/anim/idle.json"}, "threshold": 0},
            {"clip": {"asset": "assets/anim/run.json"}, "threshold": 1}]}}})");
    auto loaded = engine::Assets::Load<MovementAnimationData>("assets/agents/wolf_movement.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    // The first star unwraps the load result, the second the pointer inside it.
    const MovementAnimationData& data = **loaded;
    EXPECT_FLOAT_EQ(data.AnimationSpeed(), 4.5f);
    // The size has to hold before animations[1] is read; that entry also shows that the written
    // order is kept.
    ASSERT_EQ(data.MovementTransition().animations.size(), 2u);
    EXPECT_EQ(data.MovementTransition().animations[1].clip->path(), "assets/anim/run.json");
    EXPECT_FLOAT_EQ(data.MovementTransition().animations[1].threshold, 1.0f);
}

}  // namespace
}  // namespace vexa::test
