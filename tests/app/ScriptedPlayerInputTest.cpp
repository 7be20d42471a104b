// A scripted input timeline steers the player: its stick steps read on the joystick as the vectors they name, a
// walk ends where the speed and the timeline put it, and its pinches reach the joystick's pinch test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerMovementController.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

class ScriptedPlayerInputTest : public PlayerFixture {
protected:
    void Play(const std::string& text) {
        auto script = InputScript::Parse(text, "test.txt");
        ASSERT_TRUE(script) << script.error().message;
        script->QueueFingers(*input, engine::Vector2(ScreenWidth, ScreenHeight), Frame);
    }
    void AddInput(bool allowMultiTouch) {
        Write("templates/input.json", std::string(R"({"objects": [{"id": 1, "name": "Input", "components": [
            {"type": "PlayerInput", "fields": {"_allowMultiTouch": )") +
                                          (allowMultiTouch ? "true" : "false") + "}}]}]}");
        auto loaded = engine::Assets::LoadTemplate("templates/input.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        ASSERT_NE(engine::Instantiate(**loaded), nullptr);
    }
};

TEST_F(ScriptedPlayerInputTest, AStickStepReadsAsItsVectorOnTheJoystick) {
    AddInput(true);
    std::vector<engine::Vector2> sent;
    PlayerInput::OnInputChanged.Add(this, [&](engine::Vector2 v) { sent.push_back(v); });
    const std::vector<engine::Vector2> sticks = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.6f, -0.8f}, {-0.25f, 0.5f}};
    for (const engine::Vector2& stick : sticks) {
        SCOPED_TRACE(testing::Message() << stick.x << "," << stick.y);
        sent.clear();
        Play("0 stick " + std::to_string(stick.x) + " " + std::to_string(stick.y) + "\n0.1 release\n");
        Frames(4);
        ASSERT_FALSE(sent.empty());
        EXPECT_NEAR(sent.back().x, stick.x, 1e-4f);
        EXPECT_NEAR(sent.back().y, stick.y, 1e-4f);
        Frames(10);
    }
}

TEST_F(ScriptedPlayerInputTest, AScriptedWalkEndsWhereTheSpeedAndTheTimelinePutThePlayer) {
    MakePlayer(75, R"(, {"type": "PlayerInput"})");  // 5 units per second
    InitPlayer();
    Play("0 stick 0 1\n0.5 stick 1 0\n1 release\n");
    Frames(90);
    const engine::Vector3 at = player->transform().position();
    // Half a second up, half a second right, then 0.375 units of slowing down; a frame either way.
    EXPECT_NEAR(at.z, 2.5f, 0.1f);
    EXPECT_NEAR(at.x, 2.5f + 0.375f, 0.1f);
    EXPECT_FALSE(player->MovementController()->IsMoving());
}

TEST_F(ScriptedPlayerInputTest, ScriptedPinchesReachThePinchTestWhenASecondFingerCounts) {
    AddInput(false);
    std::vector<std::string> pinches;
    PlayerInput::OnPinchIn.Add(this, [&] { pinches.push_back("in"); });
    PlayerInput::OnPinchOut.Add(this, [&] { pinches.push_back("out"); });
    Play("0 pinch in\n0.5 pinch out\n");
    Frames(60);
    EXPECT_EQ(pinches, (std::vector<std::string>{"in", "out"}));
}

}  // namespace
}  // namespace vexa::test
