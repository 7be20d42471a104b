/*
 * Drives transform tweens with a simulated clock and compares the node's position, scale and
 * rotation with values worked out by hand. The tests start a tween on a node that sits below an
 * offset parent, step the clock with Tick or Frames, and read the transform back. Straight moves
 * are checked at a fraction of their way. Punches and shakes are checked by their bounds along the
 * way and by the value they settle on. Tests that loop over several runs put the node back to a
 * known state first, since the runs share it.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/RandomGenerator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::TransformTweens;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

class TransformTweensTest : public vexa::test::EngineFixture {
protected:
    // The parent stands at x = 10 and the node at its local origin, so world and local x differ by
    // 10. A tween that mixed up the two spaces would miss the expected numbers.
    void SetUp() override {
        EngineFixture::SetUp();
        parent = &engine::SceneObject::Create("Parent")->transform();
        parent->SetLocalPosition({10, 0, 0});
        node = &engine::SceneObject::Create("Node", parent)->transform();
    }
    engine::Transform* parent = nullptr;
    engine::Transform* node = nullptr;
};

TEST_F(TransformTweensTest, MovesAndScalesAreBoundToTheTransform) {
    TransformTweens::Move(*node, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
    TransformTweens::Scale(*node, 2.0f, 1.0f).From(0.0f).SetEase(Ease::Linear);
    EXPECT_EQ(node->localScale(), Vector3(0.0f));  // "from" values are set at once
    Tick(0.5);
    EXPECT_NEAR(node->position().x, 15.0f, 1e-4f);  // world space: from 10
    EXPECT_NEAR(node->position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(node->localScale().z, 1.0f, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(node));
    // Kill returns how many tweens it ended: the move and the scale, both bound to the node
    // without a SetTarget call here.
    EXPECT_EQ(Tweens::Kill(node), 2);
}

TEST_F(TransformTweensTest, MoveYChangesOnlyTheWorldHeight) {
    // Under the parent this is local x = -7, so the x check also notices a tween that writes a
    // local value as a world one. The height goes from 8 to 0, and after a quarter of the time it
    // is 6.
    node->SetPosition({3, 8, 5});
    TransformTweens::MoveY(*node, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tick(0.25);
    EXPECT_NEAR(node->position().y, 6.0f, 1e-4f);
    EXPECT_NEAR(node->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(node->position().z, 5.0f, 1e-4f);
}

TEST_F(TransformTweensTest, LocalRotationTakesTheShortestWay) {
    node->SetLocalEulerAngles({0, 300, 0});
    TransformTweens::LocalRotate(*node, Vector3(0, 20, 0), 1.0f).SetEase(Ease::Linear);
    Tick(0.5);
    // 300 to 20 the short way is +80 degrees: halfway is 340, not 160.
    EXPECT_NEAR(node->localEulerAngles().y, 340.0f, 1e-2f);
    Tick(0.5);
    EXPECT_NEAR(node->localEulerAngles().y, 20.0f, 1e-2f);
}

TEST_F(TransformTweensTest, APunchSwingsOutAndEndsExactlyOnTheStartScale) {
    node->SetLocalScale(Vector3(1.0f));
    // Auto-kill is off because the handle is still needed after the end, for IsComplete and the
    // restarts.
    Tween punch = TransformTweens::PunchScale(*node, Vector3(0.4f), 0.35f, 2, 1.0f).SetAutoKill(false);
    float peak = 0.0f;
    // 21 frames of a sixtieth are 0.35 s, the whole punch, so the last pass must land on the start
    // scale.
    for (int i = 0; i < 21; ++i) {
        Tick();
        peak = std::max(peak, node->localScale().x);
    }
    // The full swing reaches 1 + 0.4 = 1.4. Frames sample the curve at intervals and may step over
    // the very top, hence the lower limit of 1.35.
    EXPECT_GT(peak, 1.35f);
    EXPECT_LE(peak, 1.4f + 1e-5f);
    EXPECT_EQ(node->localScale(), Vector3(1.0f));
    EXPECT_TRUE(punch.IsComplete());
    // Restarted halfway through, it starts over from the same start scale.
    punch.Restart();
    // Ten frames are about 0.17 s, so the second restart comes while the scale is still displaced.
    // Taking that scale as the new start would make the final check fail.
    Frames(10);
    punch.Restart();
    Frames(30);
    EXPECT_EQ(node->localScale(), Vector3(1.0f));
}

TEST_F(TransformTweensTest, PunchSwingsBackPastTheStartByItsElasticity) {
    struct Case {
        float elasticity;
        float lowest;
    };
    // One second, vibrato 2: out to +1, back to -elasticity * 1/2.
    for (const Case c : {Case{1.0f, -0.5f}, Case{0.0f, 0.0f}}) {
        node->SetLocalPosition(Vector3(0.0f));
        TransformTweens::PunchPosition(*node, {1, 0, 0}, 1.0f, 2, c.elasticity);
        float lowest = 0.0f;
        // 60 frames cover the full second, so the punch is over before the next case moves the
        // node.
        for (int i = 0; i < 60; ++i) {
            Tick();
            lowest = std::min(lowest, node->localPosition().x);
        }
        EXPECT_NEAR(lowest, c.lowest, 1e-2f) << "elasticity " << c.elasticity;
        EXPECT_EQ(node->localPosition(), Vector3(0.0f));
    }
}

TEST_F(TransformTweensTest, AShakeStaysWithinItsStrengthAndSettlesBack) {
    node->SetLocalPosition({1, 2, 3});
    TransformTweens::ShakePosition(*node, 0.5f, {0.5f, 0.0f, 0.25f}, 20, 90.0f, false);
    float furthestX = 0.0f;
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        Tick();
        const Vector3 offset = node->localPosition() - Vector3(1, 2, 3);
        EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(offset.z), 0.25f + 1e-5f);
        EXPECT_FLOAT_EQ(offset.y, 0.0f);  // no strength on y
        furthestX = std::max(furthestX, std::fabs(offset.x));
        // The bounds above would also hold for a shake that does nothing; this flag proves that
        // there was movement.
        moved = moved || glm::length(offset) > 0.01f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(node->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TransformTweensTest, AShakeDrawsFromTheProcessGeneratorSoASeedRepeatsIt) {
    // Seeds first, then plays one whole shake: 30 frames are its 0.5 s, so no earlier shake is
    // still writing to the node when the next call starts.
    auto shake = [&](std::uint32_t seed) {
        engine::RandomGenerator::Seed(seed);
        node->SetLocalPosition({0, 0, 0});
        TransformTweens::ShakePosition(*node, 0.5f, {1, 1, 1}, 20, 90.0f, false);
        std::vector<Vector3> path;
        for (int i = 0; i < 30; ++i) {
            Tick();
            path.push_back(node->localPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = shake(5);
    EXPECT_EQ(shake(5), first);
    EXPECT_NE(shake(6), first);
}

TEST_F(TransformTweensTest, ARotationShakeSettlesOnTheStartRotation) {
    const engine::Quaternion start = engine::math::Euler({0, 45, 0});
    node->SetLocalRotation(start);
    TransformTweens::ShakeRotation(*node, 0.5f, {10, 0, 10}, 10, 90.0f, true);
    Frames(15);
    // q and -q are the same rotation, so the absolute dot product is compared. It is 1 when the
    // rotations match and smaller when they differ, as they must halfway through.
    EXPECT_LT(std::fabs(glm::dot(node->localRotation(), start)), 1.0f - 1e-7f);
    Frames(15);
    EXPECT_NEAR(std::fabs(glm::dot(node->localRotation(), start)), 1.0f, 1e-6f);
}

}  // namespace
