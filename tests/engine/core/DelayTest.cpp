/*
 * Checks how long waits last, counted in whole frames and fixed steps. Delays follow real time,
 * end in the first frame that reaches them, and can be cancelled early. Frame waits and step waits
 * are repeated inside small coroutines that bump a counter, so the count shows exactly how many
 * waits each tick has ended. The recurring edge is a wait begun while a frame or step is already
 * running: it must last to the following one.
 */
#include <string>

#include "engine/core/Async.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/MainThread.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::CancellationTokenSource;
using engine::Task;

using DelayTest = vexa::test::EngineFixture;

// One delay with the frame in which it must end. The count includes that last frame, so 0.5 s at
// 60 frames a second gives 30.
struct DelayCase {
    const char* name;
    double seconds;
    float timeScale;
    int framesToEnd;  // at 60 frames a second
};

class DelayTimingTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTimingTest, ADelayEndsInTheFirstFrameWhoseRealTimeReachesIt) {
    const DelayCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    Task<> delay = engine::Delay(c.seconds);
    EXPECT_FALSE(delay.IsCompleted());
    // Stops one frame short, then ticks once more, which pins the end to a single frame. A delay
    // of zero has a count of 1, so no frame runs here and the delay must still be pending.
    Frames(c.framesToEnd - 1);
    EXPECT_FALSE(delay.IsCompleted());
    Tick();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(DelayTimings, DelayTimingTest,
                         ::testing::Values(DelayCase{"Zero", 0.0, 1.0f, 1}, DelayCase{"OneFrame", 1.0 / 60.0, 1.0f, 1},
                                           DelayCase{"HalfSecond", 0.5, 1.0f, 30},
                                           DelayCase{"HalfSecondAtTimeScaleZero", 0.5, 0.0f, 30}),
                         [](const auto& info) { return info.param.name; });

// The cancel comes after 10 frames. Running 30 more passes the original due time at frame 30,
// showing that the delay neither completes later nor stays behind in the scheduler's list of
// waits.
TEST_F(DelayTest, CancellingBeforeItIsDueEndsItCancelledAtOnce) {
    CancellationTokenSource source;
    Task<> delay = engine::Delay(0.5, source.Token());
    Frames(10);
    source.Cancel();
    EXPECT_TRUE(delay.IsCanceled());
    Frames(30);
    EXPECT_TRUE(delay.IsCanceled());
    EXPECT_EQ(engine::TaskScheduler::pendingWaits(), 0u);
}

TEST_F(DelayTest, AnAlreadyCancelledTokenGivesACancelledDelay) {
    CancellationTokenSource source;
    source.Cancel();
    EXPECT_TRUE(engine::Delay(1.0, source.Token()).IsCanceled());
    EXPECT_TRUE(engine::NextFixedStep(source.Token()).IsCanceled());
}

// Within a frame the inbox runs before the task delays, so a zero delay begun there could end in
// the very frame that began it. It must wait for the next one.
TEST_F(DelayTest, AZeroDelayBegunInTheInboxPhaseLastsToTheNextFrame) {
    Task<> delay;
    engine::MainThread::Post([&delay] { delay = engine::Delay(0.0); });
    Tick();
    // The task is empty until the posted function assigns it, so this also confirms that the inbox
    // ran.
    ASSERT_TRUE(delay.valid());
    EXPECT_FALSE(delay.IsCompleted());
    Tick();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

enum class FrameWait { DelayZero, NextFrame };

// Counts one for each finished wait, three in all. The counter is reached by pointer and must
// outlive the task.
Task<> CountFrames(FrameWait wait, int* count) {
    for (int i = 0; i < 3; ++i) {
        if (wait == FrameWait::DelayZero) {
            co_await engine::Delay(0.0);
        } else {
            co_await engine::NextFrame{};
        }
        ++*count;
    }
}

class TaskFrameWaitTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<FrameWait> {};

// Each resume starts the next wait in the middle of the frame. If that wait could end in the same
// frame, the count would jump ahead of the frame number.
TEST_P(TaskFrameWaitTest, AWaitBegunAsTheLastOneEndsLastsToTheFollowingFrame) {
    int count = 0;
    Task<> task = CountFrames(GetParam(), &count);
    for (int frame = 1; frame <= 3; ++frame) {
        Tick();
        EXPECT_EQ(count, frame);
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(TaskWaits, TaskFrameWaitTest, ::testing::Values(FrameWait::DelayZero, FrameWait::NextFrame),
                         [](const auto& info) {
                             return std::string(info.param == FrameWait::DelayZero ? "DelayZero" : "NextFrame");
                         });

enum class StepWait { FixedStep, NextFixedStep };

// The same counting loop for fixed steps, once with the plain awaitable and once with the form
// that returns a task.
Task<> CountSteps(StepWait wait, int* count) {
    for (int i = 0; i < 3; ++i) {
        if (wait == StepWait::FixedStep) {
            co_await engine::FixedStep{};
        } else {
            co_await engine::NextFixedStep();
        }
        ++*count;
    }
}

class TaskFixedStepWaitTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<StepWait> {};

TEST_P(TaskFixedStepWaitTest, EachWaitEndsAtTheNextFixedStepAndNoneRunAtTimeScaleZero) {
    int count = 0;
    // At time scale zero no fixed step runs, so ten frames leave the count at 0.
    engine::Time::SetTimeScale(0.0f);
    Task<> task = CountSteps(GetParam(), &count);
    Frames(10);
    EXPECT_EQ(count, 0);
    engine::Time::SetTimeScale(1.0f);
    // Frame lengths are chosen in whole steps: 0.02 s makes one step and the 0.04 s below makes
    // two, taking the count from 1 to 3.
    Tick(0.02);
    EXPECT_EQ(count, 1);
    // Two steps in one frame end two waits.
    Tick(0.04);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(TaskWaits, TaskFixedStepWaitTest,
                         ::testing::Values(StepWait::FixedStep, StepWait::NextFixedStep), [](const auto& info) {
                             return std::string(info.param == StepWait::FixedStep ? "FixedStep" : "NextFixedStep");
                         });

// Begins a fixed-step wait from inside its first FixedUpdate.
class StepWaiter : public engine::Component {
public:
    void FixedUpdate() override {
        ++steps;
        // Only the first step begins a wait; a later one would overwrite the task being watched.
        if (steps == 1) waited = WaitStep(&resumedAtStep, &steps);
    }
    // Static, with pointers to the two counters it uses, which lie inside the component, so the
    // component has to outlive the wait.
    static Task<> WaitStep(int* resumedAtStep, const int* steps) {
        co_await engine::NextFixedStep();
        *resumedAtStep = *steps;
    }
    int steps = 0;
    int resumedAtStep = 0;
    Task<> waited;
};

TEST_F(DelayTest, AFixedStepWaitBegunInFixedUpdateEndsAtTheFollowingStep) {
    auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<StepWaiter>();
    Tick(0.02);
    ASSERT_EQ(waiter->steps, 1);
    EXPECT_FALSE(waiter->waited.IsCompleted());
    Tick(0.02);
    // FixedUpdate has already raised the counter to 2 when the wait resumes in the second step. A
    // wait that ended within its own step would have recorded 1.
    EXPECT_EQ(waiter->resumedAtStep, 2);
}

}  // namespace
