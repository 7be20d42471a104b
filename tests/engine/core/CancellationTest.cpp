/*
 * Checks cancellation from the single callback up to the whole application. A source hands out
 * tokens; tokens carry callbacks, linked sources, tasks and delays, and cancelling the source must
 * reach each of them. The tests cover callback registration first, then tasks, linked sources,
 * timed cancelling, a cancel from another thread, and the exit token that a quit cancels. Frames
 * are advanced by hand through the fixture, so a check made without a tick in between shows that
 * the effect was immediate.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AppLifetime.h"
#include "engine/core/Async.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::OperationCanceledError;
using engine::Task;

using CancellationTest = vexa::test::EngineFixture;

// Three ways a registration can stand when the cancel comes: still held, reset by hand, and ended
// by leaving its scope. Only the held one may run, and the second cancel must not run it again.
TEST_F(CancellationTest, ACallbackRunsOnceOnCancelAndNotAfterItsRegistrationEnds) {
    CancellationTokenSource source;
    std::vector<std::string> ran;
    // The returned handle has to be stored: the callback stays registered only as long as the
    // handle lives, as the scoped one below shows.
    auto kept = source.Token().Register([&ran] { ran.push_back("kept"); });
    auto dropped = source.Token().Register([&ran] { ran.push_back("dropped"); });
    EXPECT_TRUE(dropped.active());
    dropped.Reset();
    EXPECT_FALSE(dropped.active());
    {
        auto scoped = source.Token().Register([&ran] { ran.push_back("scoped"); });
    }
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

// A late registration is not lost: the callback runs inside Register itself, and the handle comes
// back inactive because nothing is left to wait for.
TEST_F(CancellationTest, RegisteringOnACancelledTokenRunsTheCallbackAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    int calls = 0;
    auto registration = source.Token().Register([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(registration.active());
}

TEST_F(CancellationTest, ARegistrationEndedByAnEarlierCallbackDoesNotRun) {
    CancellationTokenSource source;
    // Declared before the first callback so that the callback can capture it by reference; it is
    // filled in only afterwards, which is fine because nothing runs until the cancel.
    engine::CancellationRegistration second;
    bool secondRan = false;
    auto first = source.Token().Register([&second] { second.Reset(); });
    second = source.Token().Register([&secondRan] { secondRan = true; });
    // Callbacks run in the order they were registered here, so the first one ends the second while
    // the cancel is already under way.
    source.Cancel();
    EXPECT_FALSE(secondRan);
}

TEST_F(CancellationTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    CancellationTokenSource source;
    bool laterRan = false;
    auto a = source.Token().Register([] { throw std::runtime_error("callback broke"); });
    auto b = source.Token().Register([&laterRan] { laterRan = true; });
    source.Cancel();
    EXPECT_TRUE(laterRan);
    // An assertion, because taking the front of an empty log on the next line would be undefined.
    ASSERT_EQ(CountLogged(engine::LogType::Exception), 1);
    EXPECT_NE(Logged().front().find("callback broke"), std::string::npos);
}

// The empty token can be passed wherever a token is wanted: it never throws, and registering on it
// gives an inactive handle and drops the callback.
TEST_F(CancellationTest, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool ran = false;
    auto registration = none.Register([&ran] { ran = true; });
    EXPECT_FALSE(registration.active());
    EXPECT_FALSE(ran);
}

// Checks the token on both sides of a wait, so a cancel that arrives while the gate is shut is
// noticed on resuming. Both parameters are taken by value and so live in the coroutine's own frame
// for as long as it is suspended.
Task<int> CheckTwice(CancellationToken token, Task<> gate) {
    token.ThrowIfCancellationRequested();
    co_await gate;
    token.ThrowIfCancellationRequested();
    co_return 1;
}

TEST_F(CancellationTest, ThrowIfCancellationRequestedInsideATaskCancelsTheTaskRatherThanFaultingIt) {
    CancellationTokenSource source;
    engine::TaskCompletionSource<> gate;
    Task<int> task = CheckTwice(source.Token(), gate.Task());
    source.Cancel();
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledError);
    // Opening the gate resumes the task within this call; its second check then throws, and that
    // error type ends the task as cancelled where another exception would fault it.
    gate.SetResult();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
}

// One choice of what to cancel, with the state each parent must be in afterwards. The linked
// source has no column, since it ends up cancelled in all three cases.
struct LinkCase {
    const char* name;
    int cancel;  // 0: the first parent, 1: the second, 2: the linked source
    bool firstCancelled;
    bool secondCancelled;
};

// A suite of its own, because a parameterised suite needs the parameter interface, which the plain
// fixture lacks.
class CancellationLinkTest : public vexa::test::EngineFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CancellationLinkTest, ALinkedSourceFollowsEitherParentButNeverCancelsThem) {
    const LinkCase& c = GetParam();
    CancellationTokenSource first, second;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked(first.Token(), second.Token());
    bool callbackRan = false;
    auto registration = linked.Token().Register([&callbackRan] { callbackRan = true; });
    CancellationTokenSource* targets[] = {&first, &second, &linked};
    // The case's number picks the source. For "Second" it is 1, so the second parent is cancelled,
    // the linked source follows, and the first parent must stay untouched.
    targets[c.cancel]->Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(first.IsCancellationRequested(), c.firstCancelled);
    EXPECT_EQ(second.IsCancellationRequested(), c.secondCancelled);
}

INSTANTIATE_TEST_SUITE_P(CancellationLinks, CancellationLinkTest,
                         ::testing::Values(LinkCase{"First", 0, true, false}, LinkCase{"Second", 1, false, true},
                                           LinkCase{"Linked", 2, false, false}),
                         [](const auto& info) { return info.param.name; });

// Linking has to look at the parents' present state as well as listen for later cancels; otherwise
// this source would wait for an event that has already happened.
TEST_F(CancellationTest, ALinkedSourceOfAnAlreadyCancelledTokenStartsCancelled) {
    CancellationTokenSource parent;
    parent.Cancel();
    auto linked = CancellationTokenSource::CreateLinked(parent.Token(), CancellationToken::None());
    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterCountsRealTimeAndTheLatestCallReplacesTheTimer) {
    CancellationTokenSource source;
    // With scaled time standing still, only a timer that counts real time can ever fire.
    engine::Time::SetTimeScale(0.0f);
    source.CancelAfter(0.5);
    Frames(15);  // 0.25 s
    // Restarts the count at 0.25 s, so it is now due at 0.75 s, frame 45. The 29 frames that
    // follow end at frame 44, well past frame 30 where the replaced timer would have fired.
    source.CancelAfter(0.5);
    Frames(29);
    EXPECT_FALSE(source.IsCancellationRequested());
    Tick();
    EXPECT_TRUE(source.IsCancellationRequested());
}

// Turns the way a delay ends into a string, so a test can read the outcome after the wait without
// handling exceptions itself.
Task<std::string> AwaitDelay(Task<> delay) {
    try {
        co_await delay;
        co_return std::string("elapsed");
    } catch (const OperationCanceledError&) {
        co_return std::string("canceled");
    }
}

TEST_F(CancellationTest, CancellingOnAWorkerThreadResumesTheWaiterOnlyAtTheNextFrame) {
    CancellationTokenSource source;
    Task<> delay = engine::Delay(10.0, source.Token());
    Task<std::string> waiter = AwaitDelay(delay);
    // The thread works on a copy of the source, and the copy shares its state with the original.
    // The lambda is mutable because captured copies are otherwise const.
    std::thread worker([source]() mutable { source.Cancel(); });
    worker.join();
    EXPECT_TRUE(delay.IsCanceled());
    // The delay is marked cancelled at once, but the code waiting for it must not continue on the
    // worker thread, so it stays suspended until the main thread runs a frame.
    EXPECT_FALSE(waiter.IsCompleted());
    Tick();
    EXPECT_EQ(waiter.Get(), "canceled");
}

TEST_F(CancellationTest, QuittingCancelsTheExitTokenAndTheDelaysThatWatchIt) {
    CancellationToken exit = engine::AppLifetime::ExitToken();
    auto linked = CancellationTokenSource::CreateLinked(exit, CancellationToken::None());
    Task<std::string> direct = AwaitDelay(engine::Delay(10.0, exit));
    Task<std::string> viaLink = AwaitDelay(engine::Delay(10.0, linked.Token()));
    Task<> unrelated = engine::Delay(10.0);
    engine::Engine::Instance().Quit();
    EXPECT_TRUE(exit.IsCancellationRequested());
    // No tick comes between the quit and this read: a cancel on the main thread resumes the
    // waiters right away, directly or through a link.
    EXPECT_EQ(direct.Get(), "canceled");
    EXPECT_EQ(viaLink.Get(), "canceled");
    EXPECT_FALSE(unrelated.IsCompleted());
    // Asked for after the quit, it is cancelled already.
    EXPECT_TRUE(engine::AppLifetime::ExitToken().IsCancellationRequested());
}

TEST_F(CancellationTest, AProcessResetMakesAFreshExitTokenThatTheNextQuitCancels) {
    engine::Engine::Instance().Quit();
    EXPECT_TRUE(engine::AppLifetime::ExitToken().IsCancellationRequested());
    // The old token stays cancelled for good, so a reset has to replace it; the second quit then
    // proves the new token is wired up as well.
    engine::ProcessState::ResetAll();
    CancellationToken exit = engine::AppLifetime::ExitToken();
    EXPECT_FALSE(exit.IsCancellationRequested());
    engine::Engine::Instance().Quit();
    EXPECT_TRUE(exit.IsCancellationRequested());
}

}  // namespace
