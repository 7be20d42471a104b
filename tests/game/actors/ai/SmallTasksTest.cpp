// The agents' small tasks: writing the game time and the charge direction, turning a rotating part back to rest,
// and not waiting on an animation that cannot play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/GameTime.h"
#include "tests/game/actors/ai/AiTaskFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// The expected value is read from the game clock after the run instead of being written as 0.25,
// so the test also holds when time had already passed before it started.
TEST_F(AiTaskFixture, SetGameTimeWritesTheAccumulatedGameTime) {
    auto* tree = MakeTask(R"([{"name": "now", "type": "Float"}])",
                          R"({"kind": "SetGameTime", "inputs": {"timer": {"var": "now"}}})");
    EXPECT_EQ(Run(*tree, 0.25), 'S');
    EXPECT_FLOAT_EQ(std::get<float>(tree->GetVariable("now")->value()), GameTime::TimePassed());
}

// One row of the parameterised test. The label becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct ChargeDirectionCase {
    const char* label;
    Vector3 target;
    Vector3 expected;
};

class ChargeDirectionTest : public AiTaskFixture, public ::testing::WithParamInterface<ChargeDirectionCase> {};

TEST_P(ChargeDirectionTest, PointsFromTheAgentToTheTarget) {
    // The agent stands away from the origin, so a task that wrote the target's position instead of
    // the offset from the agent would fail.
    AIAgent* agent = MakeGrunt({1, 0, 1});
    ASSERT_NE(agent, nullptr);
    // The direction starts at 9, 9, 9, a value no case expects. The zero of the SameSpot case
    // therefore has to be written by the task and cannot be a default left in place.
    auto* tree = MakeTask(R"([{"name": "agent", "type": "SharedAgent"}, {"name": "target", "type": "SharedTarget"},
        {"name": "direction", "type": "Vector3", "value": [9, 9, 9]}])",
                          R"({"kind": "ChooseChargePosition", "inputs": {"agent": {"var": "agent"},
        "target": {"var": "target"}, "chargeDirection": {"var": "direction"}}})");
    tree->SetVariable("agent", agent);
    tree->SetVariable("target", MakeTarget(GetParam().target));
    EXPECT_EQ(Run(*tree), 'S');
    const Vector3 d = std::get<Vector3>(tree->GetVariable("direction")->value());
    EXPECT_NEAR(d.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(d.y, GetParam().expected.y, 1e-5f);
    EXPECT_NEAR(d.z, GetParam().expected.z, 1e-5f);
}

// Seen from the agent at (1, 0, 1), the diagonal target (4, 0, 5) is (3, 0, 4) away, a length of
// 5, which gives (0.6, 0, 0.8). On the same spot the length is zero, and the result has to be the
// zero vector; a division by that length would give NaN, which the comparisons reject.
INSTANTIATE_TEST_SUITE_P(Cases, ChargeDirectionTest,
                         ::testing::Values(ChargeDirectionCase{"East", {5, 0, 1}, {1, 0, 0}},
                                           ChargeDirectionCase{"Diagonal", {4, 0, 5}, {0.6f, 0, 0.8f}},
                                           ChargeDirectionCase{"SameSpot", {1, 0, 1}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AiTaskFixture, TheRotatingPartTurnsBackAtTheRotationSpeedAndEndsExactlyAtRest) {
    engine::SceneObject* part = engine::SceneObject::Create("Rotator");
    // The part starts one radian around the vertical. At speed 1, steps of 0.4 s leave 0.6, then
    // 0.2, and the third step is longer than what remains, so it has to stop at rest and not swing
    // past it.
    part->transform().SetLocalRotation(glm::angleAxis(1.0f, Vector3(0, 1, 0)));
    auto* tree = MakeTask(R"([{"name": "part", "type": "Transform"}])",
                          R"({"kind": "RotateToInitialAngle", "inputs": {"rotationTransform": {"var": "part"},
        "rotationSpeed": 1}})");
    EXPECT_EQ(Run(*tree), 'S');  // without the part it just succeeds
    tree->SetVariable("part", &part->transform());
    EXPECT_EQ(Run(*tree, 0.4), 'S');
    EXPECT_NEAR(glm::angle(part->transform().localRotation()), 0.6f, 1e-3f);
    Run(*tree, 0.4);
    Run(*tree, 0.4);
    // The comparison is exact on purpose: the last step must land on the identity rotation itself,
    // not on a value close to it.
    const engine::Quaternion rest = part->transform().localRotation();
    EXPECT_EQ(rest, engine::Quaternion(1, 0, 0, 0));
}

TEST_F(AiTaskFixture, WaitingForAnAnimationThatCannotPlayEndsAtOnce) {
    // The file names a type but no clip, so it loads as an animation object that has nothing to
    // play.
    Write("assets/anim/none.json", R"({"type": "SingleAnimation"})");
    AIAgent* agent = MakeGrunt();
    ASSERT_NE(agent, nullptr);
    auto* tree = MakeTask(R"([{"name": "agent", "type": "SharedAgent"}, {"name": "clip", "type": "SharedAnimation"}])",
                          R"({"kind": "PlayAndWaitForAnimation", "inputs": {"animation": {"var": "clip"},
        "agent": {"var": "agent"}}})");
    tree->SetVariable("agent", agent);
    EXPECT_EQ(Run(*tree), 'S');  // no animation set
    auto* playing = MakeTask(R"([{"name": "agent", "type": "SharedAgent"},
        {"name": "clip", "type": "SharedAnimation", "value": {"asset": "assets/anim/none.json"}}])",
                             R"({"kind": "PlayAndWaitForAnimation", "inputs": {"animation": {"var": "clip"},
        "agent": {"var": "agent"}}})");
    playing->SetVariable("agent", agent);
    // Guards the meaning of the next check: had the asset failed to load, the variable would be
    // null and the run would only repeat the case without an animation.
    ASSERT_NE(playing->GetVariable("clip")->object(), nullptr);
    EXPECT_EQ(Run(*playing), 'S');  // an animation without a clip would otherwise be waited on for ever

    // A real clip is waited on until its end.
    Write("assets/anim/swing_clip.json", R"({"type": "AnimationClip", "fields": {"length": 0.2}})");
    // The animation refers to the clip by path and takes its 0.2 s length from there.
    Write("assets/anim/swing.json",
          R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "assets/anim/swing_clip.json"}}}})");
    auto* swing = MakeTask(R"([{"name": "agent", "type": "SharedAgent"},
        {"name": "clip", "type": "SharedAnimation", "value": {"asset": "assets/anim/swing.json"}}])",
                           R"({"kind": "PlayAndWaitForAnimation", "inputs": {"animation": {"var": "clip"},
        "agent": {"var": "agent"}}})");
    swing->SetVariable("agent", agent);
    // The first 0.05 s is a quarter of the clip, so the task must still be running.
    EXPECT_EQ(Run(*swing, 0.05), 'R');
    // The poll stops on success and on failure alike, which is why the last status is kept and
    // compared with S afterwards. Twenty frames of 0.05 s allow a full second for the 0.2 s clip.
    char last = 'R';
    EXPECT_TRUE(PollUntil(
        "the swing has ended", [&] { return last != 'R'; }, Poll::Frames(20, [&](int) { last = Run(*swing, 0.05); })));
    EXPECT_EQ(last, 'S');
}

}  // namespace
}  // namespace vexa::test
