/*
 * Exercises coroutine tasks: when a body runs and resumes, how values, faults and cancellations
 * travel through awaits, and when frames are freed. Most tests keep a completion source as a gate,
 * start coroutines that suspend on its task, then complete the source and check what ran.
 * Completing on the main thread resumes waiters inside the call, whereas a completion from a
 * worker waits for the next Tick. Small helper coroutines are shared between tests, and the hook
 * journal puts task resumptions and component hooks into one ordered record.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/TaskScheduler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HookRecorder.h"

namespace {

using engine::OperationCanceledError;
using engine::Task;
using engine::TaskCompletionSource;
using vexa::test::HookJournal;
using vexa::test::TakeJournal;

using TaskTest = vexa::test::EngineFixture;

// Counts coroutine frames whose locals were destroyed.
struct FrameGuard {
    // Points to a counter owned by the test, which must outlive every frame holding a guard.
    int* freed;
    ~FrameGuard() { ++*freed; }
};

Task<int> Step(std::vector<std::string>* journal, std::string label) {
    journal->push_back(label + ":begin");
    co_await engine::CompletedTask();  // an awaited task that is already complete does not suspend
    journal->push_back(label + ":end");
    co_return 1;
}

TEST_F(TaskTest, TheBodyRunsAtOnceUpToItsFirstSuspension) {
    std::vector<std::string> journal;
    TaskCompletionSource<int> source;
    // The journal and the gate are passed as parameters because a coroutine frame copies its
    // parameters, while captures stay in the lambda object.
    auto body = [](std::vector<std::string>* j, Task<int> gate) -> Task<int> {
        j->push_back("before");
        int v = co_await gate;
        j->push_back("after");
        co_return v * 2;
    };
    Task<int> task = body(&journal, source.Task());
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());

    // Nothing in Step really suspends, so it is complete on return and both its entries are
    // written while the first task is still waiting.
    Task<int> sync = Step(&journal, "sync");
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "sync:begin", "sync:end"}));

    // Resumes the body inside this call: v is 21, so the task ends with 42 and no Tick is needed.
    source.SetResult(21);
    EXPECT_EQ(journal.back(), "after");
    EXPECT_EQ(task.Get(), 42);
}

// Calls itself until depth 0 waits on the gate. Copies of the source share one outcome, so setting
// the test's copy wakes the innermost level. Each level adds one on the way out: with depth 2 and
// a gate value of 10 the results are 11, 12 and 13.
Task<int> Level(TaskCompletionSource<int> gate, std::vector<std::string>* journal, int depth) {
    int v = 0;
    if (depth == 0) {
        v = co_await gate.Task();
    } else {
        v = co_await Level(gate, journal, depth - 1);
    }
    journal->push_back("level " + std::to_string(depth));
    co_return v + 1;
}

TEST_F(TaskTest, AChainOfAwaitsCompletesInnermostFirstWhenTheSourceIsSet) {
    std::vector<std::string> journal;
    TaskCompletionSource<int> gate;
    Task<int> outer = Level(gate, &journal, 2);
    EXPECT_TRUE(journal.empty());
    gate.SetResult(10);
    // A completion on the main thread resumes its waiters before SetResult returns.
    EXPECT_EQ(journal, (std::vector<std::string>{"level 0", "level 1", "level 2"}));
    EXPECT_EQ(outer.Get(), 13);
    // The frames are gone while outer is still held and readable, so a result does not depend on
    // its coroutine's frame.
    EXPECT_EQ(engine::TaskScheduler::liveFrames(), 0u);
}

Task<int> ThrowAfterWait(Task<> gate) {
    co_await gate;
    throw std::runtime_error("inner failed");
}
// Adds one to a value. A fault or a cancellation leaves at the co_await before the addition, so it
// passes into the returned task unchanged.
Task<int> PassOn(Task<int> inner) {
    co_return co_await inner + 1;
}
Task<std::string> CatchFrom(Task<int> middle) {
    try {
        co_await middle;
        co_return std::string("no error");
    } catch (const std::runtime_error& e) {
        co_return std::string("caught: ") + e.what();
    }
}

TEST_F(TaskTest, AnExceptionPropagatesThroughTwoLevelsOfAwait) {
    TaskCompletionSource<> gate;
    Task<int> inner = ThrowAfterWait(gate.Task());
    Task<int> middle = PassOn(inner);
    Task<std::string> outer = CatchFrom(middle);
    gate.SetResult();
    EXPECT_TRUE(inner.IsFaulted());
    EXPECT_TRUE(middle.IsFaulted());
    EXPECT_EQ(outer.Get(), "caught: inner failed");
    // The coroutine above has already caught this exception, yet Get throws it again: reading a
    // failure does not use it up.
    EXPECT_THROW(middle.Get(), std::runtime_error);
}

// How a caller reads an outcome: by which handler catches it.
Task<std::string> Observe(Task<int> task) {
    try {
        int v = co_await task;
        co_return "value " + std::to_string(v);
    } catch (const OperationCanceledError&) {
        co_return std::string("canceled");
    } catch (const std::exception& e) {
        co_return std::string("error ") + e.what();
    }
}
// The same classification as Observe but through Get, so the task must already be complete; a
// pending one would give the text of a logic error.
std::string ObserveGet(const Task<int>& task) {
    try {
        return "value " + std::to_string(task.Get());
    } catch (const OperationCanceledError&) {
        return "canceled";
    } catch (const std::exception& e) {
        return std::string("error ") + e.what();
    }
}

enum class Outcome { Value, Fault, Cancel };

// Keeps the choice of outcome apart from its timing, so a test can complete the source before or
// after another step.
void Complete(TaskCompletionSource<int>& source, Outcome outcome) {
    switch (outcome) {
        case Outcome::Value:
            source.SetResult(5);
            break;
        case Outcome::Fault:
            source.SetException(std::make_exception_ptr(std::runtime_error("boom")));
            break;
        case Outcome::Cancel:
            source.SetCanceled();
            break;
    }
}

// The observed text is that of the source's own task. With a value of 5 it is "value 5", while the
// middle task gives "value 6".
struct OutcomeCase {
    const char* name;
    Outcome outcome;
    bool faulted;
    bool canceled;
    std::string observed;
};

class TaskOutcomeTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(TaskOutcomeTest, EachOutcomeReadsTheSameThroughFlagsGetAndAwaitAndCarriesThroughAMiddleTask) {
    const OutcomeCase& c = GetParam();
    TaskCompletionSource<int> source;
    // Both coroutines are started while the source is pending, so the outcome has to travel
    // through two suspended awaits.
    Task<int> middle = PassOn(source.Task());
    Task<std::string> awaited = Observe(middle);
    Complete(source, c.outcome);

    Task<int> task = source.Task();
    // The source's task and the one that awaited it must show the same flags, which proves that a
    // cancellation stays a cancellation and does not turn into a fault on the way.
    for (const Task<int>* t : {&task, &middle}) {
        EXPECT_TRUE(t->IsCompleted());
        EXPECT_EQ(t->IsFaulted(), c.faulted);
        EXPECT_EQ(t->IsCanceled(), c.canceled);
        EXPECT_EQ(t->IsCompletedSuccessfully(), !c.faulted && !c.canceled);
        // A canceled task carries an exception too although IsFaulted is false, so a non-null
        // Exception alone does not mean a fault.
        EXPECT_EQ(t->Exception() != nullptr, c.faulted || c.canceled);
    }
    EXPECT_EQ(ObserveGet(task), c.observed);
    // The middle task added one to the value, so compare it on the outcomes that carry no value.
    if (c.outcome != Outcome::Value) {
        EXPECT_EQ(ObserveGet(middle), c.observed);
    }
    EXPECT_EQ(awaited.Get(), c.outcome == Outcome::Value ? "value 6" : c.observed);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(TaskOutcomes, TaskOutcomeTest,
                         ::testing::Values(OutcomeCase{"Value", Outcome::Value, false, false, "value 5"},
                                           OutcomeCase{"Fault", Outcome::Fault, true, false, "error boom"},
                                           OutcomeCase{"Cancel", Outcome::Cancel, false, true, "canceled"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TaskTest, TheFirstOutcomeWinsAndSettingAnotherIsRefused) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_FALSE(source.TrySetCanceled());
    // The Try forms report a refused outcome by returning false; the plain forms throw.
    EXPECT_THROW(source.SetResult(3), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_EQ(source.Task().Get(), 1);
}

TEST_F(TaskTest, MisuseOfAPendingOrEmptyTaskIsALogicError) {
    TaskCompletionSource<int> source;
    EXPECT_THROW(source.Task().Get(), std::logic_error);
    Task<int> empty;
    EXPECT_FALSE(empty.valid());
    EXPECT_FALSE(empty.IsCompleted());
    EXPECT_THROW(empty.Get(), std::logic_error);
    // Awaiting an empty task throws inside the coroutine body, so the call itself returns normally
    // and the error is stored in the returned task.
    Task<int> awaitsEmpty = PassOn(empty);
    EXPECT_TRUE(awaitsEmpty.IsFaulted());
    EXPECT_THROW(awaitsEmpty.Get(), std::logic_error);
}

Task<int> Twice(Task<int> task) {
    co_return co_await task * 2;
}

TEST_F(TaskTest, SeveralWaitersObserveOneTask) {
    TaskCompletionSource<int> source;
    Task<int> a = Twice(source.Task());
    Task<int> b = Twice(source.Task());
    std::vector<int> seen;
    // Registered while the source is pending, this runs inside SetResult, when Get is already
    // allowed.
    source.Task().ContinueWith([&seen](const Task<int>& t) { seen.push_back(t.Get()); });
    source.SetResult(4);
    EXPECT_EQ(a.Get(), 8);
    EXPECT_EQ(b.Get(), 8);
    EXPECT_EQ(seen, (std::vector<int>{4}));
    // Awaiting it again later reads the same value.
    EXPECT_EQ(Twice(source.Task()).Get(), 8);
}

TEST_F(TaskTest, ContinueWithRunsAtOnceOnACompletedTaskAndLogsWhatItsCallbackThrows) {
    Task<int> done = engine::FromResult(3);
    int calls = 0;
    // The exception must not escape ContinueWith; it is logged, and the task stays usable for the
    // second callback.
    done.ContinueWith([&calls](const Task<int>&) {
        ++calls;
        throw std::runtime_error("callback failed");
    });
    done.ContinueWith([&calls](const Task<int>&) { ++calls; });
    // No Tick has passed, so both callbacks ran during registration.
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(CountLogged(engine::LogType::Exception), 1);
    EXPECT_NE(Logged().front().find("callback failed"), std::string::npos);
}

Task<> NoteResume(Task<int> task, std::thread::id* resumedOn) {
    int v = co_await task;
    *resumedOn = std::this_thread::get_id();
    HookJournal().push_back("task:resumed " + std::to_string(v));
}

TEST_F(TaskTest, AWorkerCompletionResumesTheWaiterAtTheNextInboxPhaseOnTheMainThread) {
    auto* host = engine::SceneObject::Create("Host")->AddComponent<vexa::test::HookRecorder>();
    host->label = "host";
    Tick();
    // Drops the entries of the host's first frame, leaving the journal to the frame under test.
    TakeJournal();

    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    Task<> waiter = NoteResume(source.Task(), &resumedOn);
    // The lambda owns a copy of the source that shares the outcome, and is mutable because setting
    // a result changes the captured copy.
    std::thread worker([source]() mutable { source.SetResult(7); });
    // Joining first guarantees that the result is set before the checks below, which makes them
    // independent of thread timing.
    worker.join();
    EXPECT_TRUE(source.Task().IsCompleted());
    // The task is complete but its waiter is not: a worker never runs the coroutine body itself.
    EXPECT_FALSE(waiter.IsCompleted());
    EXPECT_TRUE(HookJournal().empty());

    Tick();
    const std::vector<std::string> frame = TakeJournal();
    ASSERT_FALSE(frame.empty());
    // The resumption comes before any of the host's hooks in that frame, including Update.
    EXPECT_EQ(frame.front(), "task:resumed 7");
    EXPECT_NE(std::find(frame.begin(), frame.end(), "host:Update"), frame.end());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
    EXPECT_TRUE(waiter.IsCompletedSuccessfully());
}

// Turns a Task<int> into a Task<> by dropping the value, while a fault or cancellation still
// escapes into the returned task.
Task<> Rethrow(Task<int> task) {
    co_await task;
}

// The flag decides whether the outcome is set before or after Forget, as a fault must be logged
// once either way.
struct ForgetCase {
    const char* name;
    Outcome outcome;
    bool completeBeforeForget;
    int exceptionsLogged;
};

class TaskForgetTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(TaskForgetTest, ForgetLogsAnEscapingFaultOnceAndNothingElse) {
    const ForgetCase& c = GetParam();
    TaskCompletionSource<int> source;
    Task<> task = Rethrow(source.Task());
    if (c.completeBeforeForget) Complete(source, c.outcome);
    engine::Forget(task);
    if (!c.completeBeforeForget) Complete(source, c.outcome);
    // Extra frames give a late or repeated log entry time to appear.
    Frames(3);
    EXPECT_EQ(CountLogged(engine::LogType::Exception), c.exceptionsLogged);
    // Comparing the total with the same number also rules out entries of other log types, so a
    // value or a cancellation must leave the log empty.
    EXPECT_EQ(static_cast<int>(Logged().size()), c.exceptionsLogged);
    if (c.exceptionsLogged > 0) {
        EXPECT_NE(Logged().front().find("boom"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(TaskOutcomes, TaskForgetTest,
                         ::testing::Values(ForgetCase{"FaultLater", Outcome::Fault, false, 1},
                                           ForgetCase{"FaultBefore", Outcome::Fault, true, 1},
                                           ForgetCase{"Cancel", Outcome::Cancel, false, 0},
                                           ForgetCase{"Value", Outcome::Value, false, 0}),
                         [](const auto& info) { return info.param.name; });

Task<> ShortWork(int* freed) {
    FrameGuard guard{freed};
    co_await engine::Delay(0.1);
}
Task<> WaitForever(int* freed) {
    FrameGuard guard{freed};
    // The source lives in the frame that waits on it, so nothing outside can complete it and the
    // frame never ends by itself.
    TaskCompletionSource<> never;
    co_await never.Task();
}
Task<> WaitLong(int* freed) {
    FrameGuard guard{freed};
    co_await engine::Delay(100.0);
}

TEST_F(TaskTest, AForgottenTaskRunsToItsEndAndItsFrameIsFreed) {
    int freed = 0;
    engine::Forget(ShortWork(&freed));
    // The temporary Task is gone by now, yet the frame is still alive: a forgotten task needs no
    // handle to keep running.
    EXPECT_EQ(engine::TaskScheduler::liveFrames(), 1u);
    // These ten frames have to cover the 0.1 delay, or the guard would not have been destroyed
    // yet.
    Frames(10);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(engine::TaskScheduler::liveFrames(), 0u);
}

TEST_F(TaskTest, AProcessResetFreesFramesThatWaitForever) {
    int freed = 0;
    engine::Forget(WaitForever(&freed));
    Task<> waiting = WaitLong(&freed);
    EXPECT_EQ(engine::TaskScheduler::liveFrames(), 2u);
    // Two frames are alive but only the Delay counts as a pending wait; waiting on a completion
    // source does not.
    EXPECT_EQ(engine::TaskScheduler::pendingWaits(), 1u);
    engine::ProcessState::ResetAll();
    // Destroying a suspended frame runs the destructors of its locals, so both guards count
    // although neither body reached its end.
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(engine::TaskScheduler::liveFrames(), 0u);
    EXPECT_EQ(engine::TaskScheduler::pendingWaits(), 0u);
    // The handle outlives its frame and simply stays incomplete; a reset does not report a
    // cancellation.
    EXPECT_FALSE(waiting.IsCompleted());
}

engine::Routine WaitThenNote(Task<int> task) {
    co_await engine::WaitForTask(task);
    // Get is allowed here because the wait ends only once the task is complete.
    HookJournal().push_back("routine:" + std::to_string(task.Get()));
}

TEST_F(TaskTest, ARoutineWaitsForATaskAndGoesOnInTheFrameAfterItCompletes) {
    auto* host = engine::SceneObject::Create("Host")->AddComponent<vexa::test::HookRecorder>();
    host->label = "host";
    TaskCompletionSource<int> source;
    host->StartRoutine(WaitThenNote(source.Task()));
    Tick();
    TakeJournal();
    source.SetResult(4);
    // Unlike a coroutine awaiting the task, the routine is not resumed inside SetResult and waits
    // for the next frame.
    EXPECT_TRUE(HookJournal().empty());
    Tick();
    const std::vector<std::string> frame = TakeJournal();
    auto update = std::find(frame.begin(), frame.end(), "host:Update");
    auto resumed = std::find(frame.begin(), frame.end(), "routine:4");
    ASSERT_NE(resumed, frame.end());
    // The routine goes on after the host's Update. If that entry were missing, update would be
    // end() and this check would fail too.
    EXPECT_LT(update, resumed);
}

}  // namespace
