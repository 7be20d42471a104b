/*
 * Pins down the frame in which queued script input becomes visible through Input, and what the
 * queue reports and drops. A delay counts from the next frame: 0 means the input phase of the
 * frame about to run, and n means n frames after that. Tests queue calls on script_, advance with
 * Tick or Frames, then read Input, a SpaceWatcher or a FingerRecorder.
 */
#include "engine/input/ScriptedInput.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Time;
using engine::Vector2;
using vexa::test::FingerRecorder;

using ScriptedInputTest = vexa::test::InputFixture;

// Notes the frames in which Update saw Space go down; can queue input from inside a frame.
class SpaceWatcher : public engine::Component {
public:
    // Must be set before the first Update when queueOnFirstUpdate is true; otherwise it is not
    // used and may stay null.
    engine::ScriptedInput* script = nullptr;
    bool queueOnFirstUpdate = false;
    std::vector<std::int64_t> downFrames;
    void Update() override {
        if (queueOnFirstUpdate) {
            // Cleared before queuing, so later updates add no second tap.
            queueOnFirstUpdate = false;
            script->TapKey(KeyCode::Space);
        }
        if (Input::GetKeyDown(KeyCode::Space)) downFrames.push_back(Time::frameCount());
    }
};

TEST_F(ScriptedInputTest, InputTakesEffectAtTheInputPhaseOfTheFrameItIsDue) {
    auto* watcher = engine::SceneObject::Create("W")->AddComponent<SpaceWatcher>();
    script_->TapKey(KeyCode::Space, 2);
    script_->TapKey(KeyCode::Space, 5, 3);
    Frames(10);
    // Delay 2 lands in frame 1 + 2 = 3 and delay 5 in frame 6. Holding the key longer adds no
    // further down frames.
    EXPECT_EQ(watcher->downFrames, (std::vector<std::int64_t>{3, 6}));
}

TEST_F(ScriptedInputTest, InputQueuedInsideAFrameWaitsForTheNextFrame) {
    auto* watcher = engine::SceneObject::Create("W")->AddComponent<SpaceWatcher>();
    watcher->script = script_;
    watcher->queueOnFirstUpdate = true;
    Frames(3);
    // Update of frame 1 runs after that frame's input phase, so the tap is first seen in frame 2.
    EXPECT_EQ(watcher->downFrames, (std::vector<std::int64_t>{2}));
}

TEST_F(ScriptedInputTest, FramesUntilIdleCoversADragWithItsRelease) {
    FingerRecorder recorder;
    script_->Drag({{0, 0}, {10, 0}, {20, 0}}, 0, 2);  // down, then a point every second frame, then up
    // Down in frame 1, points in frames 3 and 5, up in frame 7: four queued events.
    EXPECT_EQ(script_->framesUntilIdle(), 7);
    EXPECT_EQ(script_->pendingCount(), 4u);
    Frames(6);
    EXPECT_EQ(recorder.Of("up").size(), 0u);
    EXPECT_EQ(script_->framesUntilIdle(), 1);
    Tick();
    EXPECT_TRUE(script_->idle());
    ASSERT_EQ(recorder.Of("up").size(), 1u);
    EXPECT_EQ(recorder.Of("up")[0].frame, 7);
    const auto updates = recorder.Of("update");
    // Frames 1 to 6 each give one update, so index 2 is frame 3. The release frame gives none.
    ASSERT_EQ(updates.size(), 6u);
    EXPECT_EQ(updates[2].finger.screenDelta(), Vector2(10, 0));  // frame 3
    EXPECT_EQ(updates[3].finger.screenDelta(), Vector2(0, 0));   // holding still in frame 4
    // A drag without points queues nothing and returns -1 in place of a contact.
    EXPECT_EQ(script_->Drag(std::span<const Vector2>{}), -1);
    EXPECT_TRUE(script_->idle());
}

TEST_F(ScriptedInputTest, ClearDropsTheQueueAndReleasesWhatTheScriptHolds) {
    script_->PressKey(KeyCode::LeftShift);
    script_->PressMouseButton(1);
    const auto touch = script_->FingerDown({50, 60});
    script_->FingerMove(touch, {70, 60}, 1);
    // Due in frame 6, so it is still waiting when Clear is called after two frames.
    script_->PressKey(KeyCode::S, 5);
    Frames(2);
    ASSERT_TRUE(Input::GetKey(KeyCode::LeftShift));
    ASSERT_EQ(Input::fingerCount(), 1);
    // Created only now, so it records just the release caused by Clear.
    FingerRecorder recorder;
    script_->Clear();
    Tick();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    ASSERT_EQ(recorder.Of("up").size(), 1u);
    // The finger lifts where it last was, after the move, not where it went down.
    EXPECT_EQ(recorder.Of("up")[0].finger.screenPosition, Vector2(70, 60));
    // Runs well past frame 6, where the dropped S press would have shown up.
    Frames(10);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_TRUE(script_->idle());
}

TEST_F(ScriptedInputTest, BadScriptCallsAreLoggedAndHarmless) {
    script_->PressKey(KeyCode::Tab, -4);  // taken as the next frame
    script_->ReleaseKey(KeyCode::Tab, -1);
    script_->FingerUp(12345);
    Tick();
    // Press and release land in the same frame, and both edges must be visible in it.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 2);  // the delay once, the unknown contact once
    EXPECT_EQ(Input::fingerCount(), 0);
}

TEST_F(ScriptedInputTest, TwoScriptsFeedSeparateFingers) {
    auto& other = Input::AddSource<engine::ScriptedInput>();
    script_->FingerDown({1, 1});  // both scripts number their first contact 0
    other.FingerDown({2, 2});
    Tick();
    // Contacts have to be told apart by source as well as by number; by number alone the second
    // touch would fall onto the first finger.
    ASSERT_EQ(Input::fingerCount(), 2);
    EXPECT_EQ(Input::fingers()[0].screenPosition, Vector2(1, 1));
    EXPECT_EQ(Input::fingers()[1].screenPosition, Vector2(2, 2));
}

}  // namespace
