// The floating joystick over scripted touches: which fingers drive it, the vector it reads, a second finger, taps on
// the interface, switching the controls off, and pinches.
#include "game/actors/player/PlayerInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

// Scripted touches are played over a few frames, and what the joystick raises is compared with
// what the test expects. The fixture listens to the events of PlayerInput and keeps two records:
// vectors for the joystick readings, which can come every frame, and log for the named events in
// the order they arrive. A test first calls AddInput, which places the component with or without
// multi-touch and empties both records, then moves fingers and runs frames. The pinch tests go
// another way and hand finger data straight to the component.
class PlayerInputTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The bottom strip of the screen is interface.
        engine::Input::SetPointerOverInterfaceQuery([](engine::Vector2 p) { return p.y < 200.0f; });
        PlayerInput::OnInputChanged.Add(this, [this](engine::Vector2 v) { vectors.push_back(v); });
        PlayerInput::OnInputStarted.Add(this, [this](const engine::Finger&) { log.push_back("started"); });
        PlayerInput::OnInputEnded.Add(this, [this] { log.push_back("ended"); });
        PlayerInput::OnEnvironmentTap.Add(this, [this] { log.push_back("environment"); });
        PlayerInput::OnScreenTap.Add(this, [this] { log.push_back("screen"); });
        PlayerInput::OnControlsToggled.Add(this, [this](bool on) { log.push_back(on ? "on" : "off"); });
        PlayerInput::OnPinchIn.Add(this, [this] { log.push_back("pinch in"); });
        PlayerInput::OnPinchOut.Add(this, [this] { log.push_back("pinch out"); });
    }
    // From content, as the game places it.
    PlayerInput* AddInput(bool allowMultiTouch) {
        Write("templates/input.json", std::string(R"({"objects": [{"id": 1, "name": "Input", "components": [
            {"type": "PlayerInput", "fields": {"_allowMultiTouch": )") +
                                          (allowMultiTouch ? "true" : "false") + "}}]}]}");
        auto loaded = engine::Assets::LoadTemplate("templates/input.json");
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one. After a failed load the result is null, so tests that use the
        // component check it first.
        EXPECT_TRUE(loaded) << loaded.error().message;
        engine::SceneObject* clone = loaded ? engine::Instantiate(**loaded) : nullptr;
        // Drops whatever was raised while the component came up, so that a test sees only the
        // effects of its own touches.
        log.clear();
        vectors.clear();
        return clone != nullptr ? clone->GetComponent<PlayerInput>() : nullptr;
    }
    // Well above the interface strip, which ends at y = 200, so a finger put down here can drive
    // the joystick.
    const engine::Vector2 centre{540.0f, 960.0f};
    std::vector<engine::Vector2> vectors;
    std::vector<std::string> log;
};

TEST_F(PlayerInputTest, AFingerOnTheInterfaceTapsTheScreenOnlyAndDrivesNothing) {
    AddInput(true);
    const auto touch = input->FingerDown(engine::Vector2(540.0f, 100.0f));
    // The finger moves 160 to the right but stays inside the strip at y = 150, so even a clear
    // drag that began on the interface sends no vector.
    input->FingerMove(touch, engine::Vector2(700.0f, 150.0f), 1);
    input->FingerUp(touch, 2);
    Frames(4);
    EXPECT_EQ(log, std::vector<std::string>{"screen"});
    EXPECT_TRUE(vectors.empty());
}

TEST_F(PlayerInputTest, TheVectorIsTwiceTheDragOverTheInputAreaAtMostOneLong) {
    AddInput(true);
    // The drags in the table are worked out from this size, so a different one should fail here
    // and not in every case.
    ASSERT_FLOAT_EQ(PlayerInput::InputAreaSize(), 270.0f);
    struct Case {
        engine::Vector2 drag;
        engine::Vector2 vector;
    };
    // The vector is drag * 2 / 270, then shortened to length 1 if longer. A drag of 67.5 gives
    // 0.5. The diagonal of 300 gives about 2.22 on each axis, which is cut to 0.707 each, keeping
    // its direction.
    const std::vector<Case> cases = {
        {{135.0f, 0.0f}, {1.0f, 0.0f}},  // half the area: full deflection
        {{0.0f, 67.5f}, {0.0f, 0.5f}},   // a quarter: half
        {{400.0f, 0.0f}, {1.0f, 0.0f}},  // farther is still 1
        {{-300.0f, 300.0f}, {-0.70710678f, 0.70710678f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}},  // held still: sent anyway
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << "," << c.drag.y);
        vectors.clear();
        const auto touch = input->FingerDown(centre);
        input->FingerMove(touch, centre + c.drag, 1);
        Frames(3);
        // Sent every frame while the finger is down, also when unchanged.
        ASSERT_EQ(vectors.size(), 3u);
        EXPECT_NEAR(vectors.back().x, c.vector.x, 1e-5f);
        EXPECT_NEAR(vectors.back().y, c.vector.y, 1e-5f);
        // Lifting the finger and running two frames ends this drag, so the next case starts with
        // no finger down.
        input->FingerUp(touch);
        Frames(2);
    }
}

TEST_F(PlayerInputTest, ADragStartsWithTapsAndEndsWhenTheFingerLifts) {
    AddInput(true);
    const auto touch = input->FingerDown(centre);
    input->FingerUp(touch, 2);
    Frames(4);
    // The finger never moved, yet a plain tap still starts and ends a drag. Both taps are raised
    // before the start.
    EXPECT_EQ(log, (std::vector<std::string>{"environment", "screen", "started", "ended"}));
}

TEST_F(PlayerInputTest, WithoutMultiTouchASecondFingerEndsTheDragAndNoVectorIsSentWhileTwoAreDown) {
    AddInput(false);
    const auto first = input->FingerDown(centre);
    input->FingerMove(first, centre + engine::Vector2(100.0f, 0.0f), 1);
    Frames(2);
    // Shows that the first finger was driving. Without this, the empty list further down would
    // prove nothing.
    ASSERT_FALSE(vectors.empty());
    vectors.clear();
    log.clear();
    const auto second = input->FingerDown(centre + engine::Vector2(0.0f, 300.0f));
    Frames(3);
    // The second finger still counts as a tap on the environment and the screen, but it starts no
    // drag of its own and ends the one in progress.
    EXPECT_EQ(log, (std::vector<std::string>{"environment", "screen", "ended"}));
    EXPECT_TRUE(vectors.empty());
    // Only the second finger lifts; the first is still down and dragged, and needs no new touch to
    // take over again.
    input->FingerUp(second);
    Frames(2);
    // One finger again: it drives the joystick once more.
    EXPECT_FALSE(vectors.empty());
}

TEST_F(PlayerInputTest, WithMultiTouchTheFirstFingerAloneDrivesTheJoystick) {
    AddInput(true);
    const auto first = input->FingerDown(centre);
    input->FingerMove(first, centre + engine::Vector2(135.0f, 0.0f), 1);
    input->FingerDown(centre + engine::Vector2(0.0f, 300.0f), 1);
    Frames(1);
    // Readings from before both fingers were down are thrown away, so the loop below sees only
    // frames with two.
    vectors.clear();
    Frames(2);
    ASSERT_FALSE(vectors.empty());
    // 135 is half the input area, so the first finger reads x = 1. The second has not moved from
    // where it went down and would read 0.
    for (const engine::Vector2& v : vectors)
        EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    // Each finger raises a start, but the second does not end the drag of the first.
    EXPECT_EQ(std::count(log.begin(), log.end(), "started"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ended"), 0);
}

TEST_F(PlayerInputTest, SwitchingOffSendsAZeroVectorAndEndsTheDragEveryTimeButTogglesOnce) {
    AddInput(true);
    const auto touch = input->FingerDown(centre);
    input->FingerMove(touch, centre + engine::Vector2(135.0f, 0.0f), 1);
    Frames(2);
    vectors.clear();
    log.clear();
    PlayerInput::SetEnabled(false);
    // The zero vector is sent inside SetEnabled, with no frame in between. A listener that holds
    // on to the last reading would otherwise be left with full deflection.
    ASSERT_EQ(vectors.size(), 1u);
    EXPECT_EQ(vectors[0], engine::Vector2(0.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "off"}));
    // Switching off twice repeats the zero vector and the end of the drag, while "off" is raised
    // only when the state really changes.
    PlayerInput::SetEnabled(false);
    EXPECT_EQ(vectors.size(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"ended", "off", "ended"}));
    // While off, a dragging finger sends nothing.
    vectors.clear();
    Frames(2);
    EXPECT_TRUE(vectors.empty());
    // The finger was never lifted, so the same touch sends vectors again from the next frame.
    PlayerInput::SetEnabled(true);
    EXPECT_EQ(log.back(), "on");
    Frames(1);
    EXPECT_FALSE(vectors.empty());
}

TEST_F(PlayerInputTest, PinchesReportOnlyWithoutMultiTouchAndOnceUntilReset) {
    PlayerInput* component = AddInput(false);
    ASSERT_NE(component, nullptr);
    std::vector<engine::Finger> fingers(2);
    fingers[0].startScreenPosition = engine::Vector2(400.0f, 960.0f);
    fingers[1].startScreenPosition = engine::Vector2(600.0f, 960.0f);
    struct Case {
        float spreadNow;  // the start spread is 200
        const char* reported;
    };
    // Against the start spread of 200, 130 is a ratio of 0.65 and 260 is 1.3, and both are
    // reported. 150 (0.75) and 240 (1.2) are too small a change.
    const std::vector<Case> cases = {{130.0f, "pinch in"}, {150.0f, nullptr}, {260.0f, "pinch out"}, {240.0f, nullptr}};
    // The pinch test counts the fingers on the screen: keep two down.
    input->FingerDown(engine::Vector2(400.0f, 960.0f));
    input->FingerDown(engine::Vector2(600.0f, 960.0f));
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spreadNow);
        log.clear();
        // The fingers are set evenly around x = 500, so a spread of 130 puts them at 435 and 565.
        fingers[0].screenPosition = engine::Vector2(500.0f - c.spreadNow / 2, 960.0f);
        fingers[1].screenPosition = engine::Vector2(500.0f + c.spreadNow / 2, 960.0f);
        // The same pinch is handed over twice, and the log must still hold a single entry.
        component->OnPinch(fingers);
        component->OnPinch(fingers);
        if (c.reported != nullptr)
            EXPECT_EQ(log, std::vector<std::string>{c.reported});
        else
            EXPECT_TRUE(log.empty());
        // Ends the gesture, so that a pinch reported in one case cannot silence the next.
        component->ResetGesture();
    }
}

TEST_F(PlayerInputTest, WithMultiTouchAPinchIsNeverReported) {
    PlayerInput* component = AddInput(true);
    ASSERT_NE(component, nullptr);
    input->FingerDown(engine::Vector2(400.0f, 960.0f));
    input->FingerDown(engine::Vector2(600.0f, 960.0f));
    Frames(1);
    std::vector<engine::Finger> fingers(2);
    fingers[0].startScreenPosition = engine::Vector2(400.0f, 960.0f);
    fingers[1].startScreenPosition = engine::Vector2(600.0f, 960.0f);
    // A spread of 40 against 200 is far tighter than the 130 reported without multi-touch, and two
    // fingers are down, so only the setting can explain the silence.
    fingers[0].screenPosition = engine::Vector2(480.0f, 960.0f);
    fingers[1].screenPosition = engine::Vector2(520.0f, 960.0f);
    log.clear();
    component->OnPinch(fingers);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vexa::test
