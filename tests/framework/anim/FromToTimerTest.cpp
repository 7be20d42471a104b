/*
 * Checks the timing rules of the from-to timer through a component that sends a float from 0 to
 * 10. Timer binds its values and loop events to the recorder, Start activates the object, and
 * frames of 0.125 s then drive it. The tests compare the recorded lists, so the order and number
 * of calls count as well as the values. Time scale and the random source are global, and the tests
 * that change them put them back.
 */
#include "framework/anim/FromToTimer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/anim/FromToFunction.h"
#include "framework/utils/Random.h"
#include "tests/framework/anim/FromToFixture.h"

namespace vexa::test {
namespace {

using Values = std::vector<float>;
using Events = std::vector<std::string>;

// A float timer from 0 to 10 whose values and loop events go to the recorder.
class FromToTimerTest : public FromToFixture {
protected:
    // Extra fields go last in the JSON object, and the comma before them is added only when there
    // are some.
    FromToFunction* Timer(const std::string& fields) {
        Build(R"({"type": "FromToFunction", "fields": {"from": 0, "to": 10, )" + LoopEvents() +
              R"(, "targetFunc": [{"object": 1, "component": "FromToRecorder", "method": "Record"}])" +
              (fields.empty() ? "" : ", " + fields) + "}}");
        return object != nullptr ? object->GetComponent<FromToFunction>() : nullptr;
    }
    // Only the values are cleared. Events raised while enabling would stay in the list and show up
    // in a comparison.
    void Start() {
        object->SetActive(true);
        recorder->values.clear();  // the value sent on enabling
    }
};

// At 0.125 s a frame, a 0.5 s loop sends the ratios 0, 0.25, 0.5, 0.75 and 1, which makes five
// values. The last three of the eight frames must add nothing. The final loop raises "all" in
// place of "completed".
TEST_F(FromToTimerTest, ASingleLoopSendsEachFrameBeforeAddingItsTimeAndEndsOnTheFrameThatFindsItDone) {
    FromToFunction* timer = Timer(R"("duration": 0.5, "loops": 1)");
    ASSERT_NE(timer, nullptr);
    Start();
    Frames(8, kStep);
    EXPECT_EQ(recorder->values, (Values{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
    EXPECT_EQ(recorder->events, (Events{"started", "all"}));
    EXPECT_EQ(timer->LoopsPassed(), 1);
}

TEST_F(FromToTimerTest, ATimerOfNoLengthOrNoLoopsNeverRuns) {
    for (const char* fields : {R"("duration": 0, "loops": 3)", R"("duration": 0.5, "loops": 0)"}) {
        SCOPED_TRACE(fields);
        FromToFunction* timer = Timer(fields);
        ASSERT_NE(timer, nullptr);
        object->SetActive(true);
        // Enabling shows the start value; a zero-length loop must not turn it into 0 / 0.
        EXPECT_EQ(recorder->values, (Values{0.0f}));
        Frames(6, kStep);
        EXPECT_EQ(recorder->values, (Values{0.0f}));
        EXPECT_TRUE(recorder->events.empty());
        engine::Object::Destroy(object);
        Tick();
    }
}

// Each 0.25 s loop takes three frames, for the ratios 0, 0.5 and 1. The next loop starts from zero
// on the frame after, so a Yoyo sends its turning value 10 twice.
TEST_F(FromToTimerTest, LoopTypesDecideWhetherTheSecondLoopRunsBack) {
    struct Case {
        const char* loopType;
        Values values;
    };
    for (const Case& c : {Case{"Yoyo", {0, 5, 10, 10, 5, 0}}, Case{"Restart", {0, 5, 10, 0, 5, 10}}}) {
        SCOPED_TRACE(c.loopType);
        Timer(std::string(R"("duration": 0.25, "loops": 2, "loopType": ")") + c.loopType + "\"");
        ASSERT_NE(object, nullptr);
        Start();
        Frames(8, kStep);
        EXPECT_EQ(recorder->values, c.values);
        EXPECT_EQ(recorder->events, (Events{"started", "completed", "started", "all"}));
        engine::Object::Destroy(object);
        Tick();
    }
}

TEST_F(FromToTimerTest, TheStartDelayIsWaitedOnceAndThePerLoopDelayBeforeEveryLoop) {
    FromToFunction* timer = Timer(R"("duration": 0.25, "loops": 2, "loopType": 1, "startDelay": 0.25,
                                     "perLoopDelay": 0.125)");
    ASSERT_NE(timer, nullptr);
    Start();
    // Three frames of waiting send no value at all; the fourth starts the loop and sends its first
    // one.
    Frames(3, kStep);  // 0.25 start delay, then 0.125 of the first loop's delay
    EXPECT_TRUE(recorder->values.empty());
    Tick(kStep);
    EXPECT_EQ(recorder->events, (Events{"started"}));
    Frames(2, kStep);  // the loop runs and completes
    EXPECT_EQ(recorder->events, (Events{"started", "completed"}));
    // This seventh frame uses up the 0.125 s loop delay, and the eighth starts the second loop. If
    // the start delay were waited again, that event would come two frames later.
    Tick(kStep);  // the per-loop delay again, not the start delay
    EXPECT_EQ(recorder->events.size(), 2u);
    Tick(kStep);
    EXPECT_EQ(recorder->events, (Events{"started", "completed", "started"}));
}

TEST_F(FromToTimerTest, AnEndlessTimerCompletesLoopsForeverAndNeverAll) {
    FromToFunction* timer = Timer(R"("duration": 0.25, "loops": -1)");
    ASSERT_NE(timer, nullptr);
    // A timer without an end reports the largest float as its length, so code that uses the total
    // has to expect that value.
    EXPECT_EQ(timer->GetTotalDuration(), std::numeric_limits<float>::max());
    Start();
    Frames(40, kStep);
    // 40 frames are 13 loops of three and one frame more, which has only begun the fourteenth
    // loop.
    EXPECT_EQ(timer->LoopsPassed(), 13);  // three frames a loop, the first frame also starts it
    for (const std::string& e : recorder->events)
        EXPECT_NE(e, "all");
}

TEST_F(FromToTimerTest, EnablingRestartsContinuesOrRandomisesTheTimer) {
    FromToFunction* timer = Timer(R"("duration": 0.5, "loops": 2, "enableBehaviour": "Continue")");
    ASSERT_NE(timer, nullptr);
    Start();
    // Five frames finish the first loop and the sixth sends the start of the second, which leaves
    // 0.125 s elapsed. That makes the time, the direction and the loop count all differ from a
    // fresh timer.
    Frames(6, kStep);  // into the second, backward loop
    ASSERT_EQ(timer->LoopsPassed(), 1);
    ASSERT_TRUE(timer->Reversed());
    // Never reset, so the first loop ran at once without announcing its start.
    EXPECT_EQ(recorder->events, (Events{"completed", "started"}));
    const float elapsed = timer->TimeElapsed();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(timer->LoopsPassed(), 1);
    EXPECT_TRUE(timer->Reversed());
    EXPECT_EQ(timer->TimeElapsed(), elapsed);

    Timer(R"("duration": 0.5, "loops": 2, "enableBehaviour": "Restart")");
    FromToFunction* restarted = object->GetComponent<FromToFunction>();
    Start();
    Frames(6, kStep);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(restarted->LoopsPassed(), 0);
    EXPECT_FALSE(restarted->Reversed());
    EXPECT_EQ(restarted->TimeElapsed(), 0.0f);

    // The top bit alone is half of the 32-bit range, so the draw is 0.5: 0.5 * 0.5 s = 0.25 s
    // elapsed, and a value of 5.
    Random::SetSourceForTests([] { return 0x80000000u; });  // a draw half-way up
    Timer(R"("duration": 0.5, "loops": 2, "enableBehaviour": "Randomize")");
    FromToFunction* randomised = object->GetComponent<FromToFunction>();
    object->SetActive(true);
    EXPECT_NEAR(randomised->TimeElapsed(), 0.25f, 1e-6f);
    EXPECT_NEAR(recorder->values.back(), 5.0f, 1e-4f);  // enabling shows where it starts
    // The source is shared by the whole process, so a fixed one left in place would also decide
    // the draws of later tests.
    Random::SetSourceForTests(nullptr);
}

// The loops run back and forth by default, and with an odd count the last one runs forward, so the
// end value is 10. The event list must close with "all", as it does for a timer that ran out by
// itself.
TEST_F(FromToTimerTest, FastForwardEndsEveryLoopAndShowsTheEndValue) {
    FromToFunction* timer = Timer(R"("duration": 0.5, "loops": 3)");
    ASSERT_NE(timer, nullptr);
    Start();
    Tick(kStep);
    timer->FastForward();
    EXPECT_EQ(timer->LoopsPassed(), 3);
    EXPECT_EQ(recorder->values.back(), 10.0f);
    EXPECT_EQ(recorder->events.back(), "all");
    // Counted after the jump, so the four frames that follow show that a finished timer stays
    // silent.
    const std::size_t sent = recorder->values.size();
    Frames(4, kStep);
    EXPECT_EQ(recorder->values.size(), sent);
}

// 1.25 s is two loops of 0.5 and 0.25 over, and 0.75 s is one loop and 0.25 over. Both leave the
// same elapsed time.
TEST_F(FromToTimerTest, OverridingTheTimeKeepsOnlyTheRemainderOfALoop) {
    FromToFunction* timer = Timer(R"("duration": 0.5, "loops": 4)");
    ASSERT_NE(timer, nullptr);
    timer->OverrideTimeElapsed(1.25f);
    EXPECT_FLOAT_EQ(timer->TimeElapsed(), 0.25f);
    EXPECT_FALSE(timer->Reversed());  // only animations turn with the loop count
    timer->OverrideTimeElapsed(0.75f);
    EXPECT_FLOAT_EQ(timer->TimeElapsed(), 0.25f);
    EXPECT_FALSE(timer->Reversed());
}

TEST_F(FromToTimerTest, UnscaledTimersRunWhileTheGameIsPaused) {
    ASSERT_NE(Timer(R"("duration": 0.5, "loops": 1)"), nullptr);
    // The second Timer call replaces object and recorder, so the scaled pair is saved first.
    engine::SceneObject* scaled = object;
    FromToRecorder* scaledRecorder = recorder;
    ASSERT_NE(Timer(R"("duration": 0.5, "loops": 1, "useUnscaledTime": true)"), nullptr);
    scaled->SetActive(true);
    Start();
    // Start clears only the current recorder, so the scaled one is cleared by hand.
    scaledRecorder->values.clear();
    engine::Time::SetTimeScale(0.0f);
    Frames(5, kStep);
    // Restored before the checks, because the scale is global and would otherwise stop the scaled
    // timers of later tests.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(recorder->values, (Values{0.0f, 2.5f, 5.0f, 7.5f, 10.0f}));
    // At scale zero the scaled timer still sends on every frame, but its elapsed time never grows,
    // so it repeats the start value.
    EXPECT_EQ(scaledRecorder->values, (Values{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vexa::test
