// Vertical drags over scripted fingers: what each finger raises, a second finger, the interface, switching the
// controls off, a paused game and a lost focus.
#include "framework/scene/DragControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "framework/core/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector2;
using Log = std::vector<std::string>;

// Turns every signal of the drag controls into a line of text in one log, so that a frame's
// signals and their order can be compared as a list. Whole numbers are written without decimals,
// so 50.0 reads as 50. Scripted fingers are queued first, then Frame clears the log, runs one tick
// and returns what was raised. Drag plays one fixed gesture this way, and kDrag holds what it
// should raise. The signals and the on/off switch belong to the class and not to an instance, so
// the log hears every instance in the scene.
std::string Number(float v) {
    const int whole = static_cast<int>(v);
    return static_cast<float>(whole) == v ? std::to_string(whole) : std::to_string(v);
}

class DragControlsTest : public EngineFixture {
protected:
    // The base fixture is set up before anything touches the input. The listeners are added before
    // the component is made, so nothing it raises while waking is missed.
    void SetUp() override {
        EngineFixture::SetUp();
        input = &engine::Input::AddSource<engine::ScriptedInput>();
        // The bottom strip of the screen is interface.
        engine::Input::SetPointerOverInterfaceQuery([](Vector2 p) { return p.y < 200.0f; });
        DragControls::OnInputChanged.Add(this, [this](float y) { log.push_back("changed " + Number(y)); });
        DragControls::OnInputStarted.Add(
            this, [this](Vector2 p) { log.push_back("started " + Number(p.x) + "," + Number(p.y)); });
        DragControls::OnInputEnded.Add(this, [this] { log.push_back("ended"); });
        DragControls::OnControlsToggled.Add(this, [this](bool on) { log.push_back(on ? "on" : "off"); });
        engine::SceneObject::Create("Drag")->AddComponent<DragControls>();
    }
    // Runs one frame and hands back what it raised.
    Log Frame() {
        log.clear();
        Tick();
        return log;
    }
    // A drag down at (500, 900), up by 50, down by 20, held, then lifted; what each frame raised.
    std::vector<Log> Drag() {
        // The last argument counts frames from now: down on frame 0, moves on 1 and 2, nothing on
        // 3, up on 4. The sideways step from 500 to 510 must not show, as only vertical movement
        // is sent.
        const auto touch = input->FingerDown(Vector2(500.0f, 900.0f));
        input->FingerMove(touch, Vector2(500.0f, 950.0f), 1);
        input->FingerMove(touch, Vector2(510.0f, 930.0f), 2);
        input->FingerUp(touch, 4);
        std::vector<Log> frames;
        // Five frames cover the delays 0 to 4, one log for each.
        for (int i = 0; i < 5; ++i)
            frames.push_back(Frame());
        return frames;
    }
    // The frame that starts a drag has no earlier position to measure from and sends 0. The frame
    // that ends it sends a closing 0 after the end.
    const std::vector<Log> kDrag = {
        {"started 500,900", "changed 0"}, {"changed 50"}, {"changed -20"}, {"changed 0"}, {"ended", "changed 0"}};

    // A plain pointer to the source that the input system made in SetUp; nothing here frees it.
    engine::ScriptedInput* input = nullptr;
    Log log;
};

TEST_F(DragControlsTest, AFingerSendsItsVerticalMovementEachFrameUntilItLifts) {
    EXPECT_EQ(Drag(), kDrag);
    EXPECT_EQ(Frame(), Log{}) << "nothing once the finger is gone";
}

TEST_F(DragControlsTest, ADragGoesOnThroughAPausedGame) {
    // At scale 0 any scaled clock stands still, so a drag measured in game time would break off or
    // freeze here.
    GameTime::SetTimeScale(0.0f);
    EXPECT_EQ(Drag(), kDrag) << "fingers are not game time";
}

TEST_F(DragControlsTest, ALostFocusLeavesTheDragToItsFinger) {
    const auto touch = input->FingerDown(Vector2(500.0f, 900.0f));
    // The move is due on the third frame from here, the one after focus has come back, and is
    // worth 960 - 900 = 60.
    input->FingerMove(touch, Vector2(500.0f, 960.0f), 2);
    Frame();
    engine::Engine::Instance().RaiseFocus(false);
    EXPECT_EQ(Frame(), Log{"changed 0"}) << "focus alone raises nothing";
    engine::Engine::Instance().RaiseFocus(true);
    EXPECT_EQ(Frame(), Log{"changed 60"});
    input->FingerUp(touch);
    EXPECT_EQ(Frame(), (Log{"ended", "changed 0"})) << "ended once";

    // A source that drops its contacts (as a device does when the game goes to the background) ends the drag.
    input->FingerDown(Vector2(500.0f, 900.0f));
    Frame();
    // The contact vanishes without a FingerUp, yet the drag has to close with the same two signals
    // as a lift, and only once.
    input->Clear();
    EXPECT_EQ(Frame(), (Log{"ended", "changed 0"}));
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(DragControlsTest, ASecondFingerEndsTheDrag) {
    input->FingerDown(Vector2(500.0f, 900.0f));
    Frame();
    input->FingerDown(Vector2(700.0f, 900.0f));
    const Log second = Frame();
    // Checked first, because the slice below takes two entries from the front. After those,
    // further zero changes may follow in any number, but no other signal.
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(Log(second.begin(), second.begin() + 2), (Log{"ended", "changed 0"}));
    for (size_t i = 2; i < second.size(); ++i)
        EXPECT_EQ(second[i], "changed 0") << "no second start";
}

TEST_F(DragControlsTest, AFingerThatStartsOverTheInterfaceRaisesNothing) {
    // The finger lands at y = 100, inside the strip below 200, then moves out to 600. Where it
    // started decides, so leaving the strip does not begin a drag.
    const auto touch = input->FingerDown(Vector2(500.0f, 100.0f));
    input->FingerMove(touch, Vector2(500.0f, 600.0f), 1);
    input->FingerUp(touch, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Frame(), Log{}) << i;
}

TEST_F(DragControlsTest, SwitchingOffAlwaysEndsTheInputAndTogglesOnlyOnAChange) {
    // The steps run in order, each starting from the state the last one left. The controls begin
    // switched on, so the first step changes nothing. The second switch-off raises the closing
    // signals again but no toggle, even though no finger is down.
    const struct {
        bool value;
        Log raised;
    } steps[] = {
        {true, {}}, {false, {"changed 0", "ended", "off"}}, {false, {"changed 0", "ended"}}, {true, {"on"}}, {true, {}},
    };
    for (const auto& step : steps) {
        log.clear();
        // No frame runs between the call and the check, so the signals have to be raised inside
        // SetEnabled itself.
        DragControls::SetEnabled(step.value);
        EXPECT_EQ(log, step.raised) << step.value;
        EXPECT_EQ(DragControls::Enabled(), step.value);
    }
    DragControls::SetEnabled(false);
    Drag();
    EXPECT_EQ(log, Log{}) << "switched off, fingers raise nothing";
}

TEST_F(DragControlsTest, EveryInstanceHearsTheSameFingers) {
    engine::SceneObject::Create("Second Drag")->AddComponent<DragControls>();
    input->FingerDown(Vector2(500.0f, 900.0f));
    // Both starts come before either change, so the instances do not each run through start and
    // change in one go.
    EXPECT_EQ(Frame(), (Log{"started 500,900", "started 500,900", "changed 0", "changed 0"}));
}

}  // namespace
}  // namespace vexa::test
