// The tests' bounded wait: it runs no more than its bound, stops as soon as its condition holds, and says which
// condition failed after how much.
#include "tests/support/PollUntil.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class PollUntilTest : public EngineFixture {};

// The conversion to an AssertionResult carries the text that a failing EXPECT_TRUE would print.
std::string Report(const PollUntil& poll) {
    return static_cast<::testing::AssertionResult>(poll).message();
}

TEST_F(PollUntilTest, FramesStopWhenTheConditionHoldsAndNeverPassTheirBound) {
    struct Case {
        int holdsAfter;  // frames; -1: never
        int bound;
        bool held;
        int frames;
    };
    // The condition is checked before the first frame, so 0 runs none, and again after the last,
    // so 10 within a bound of 10 still holds. With -1 it never holds and the wait stops at its
    // bound.
    for (const Case& c :
         std::vector<Case>{{0, 10, true, 0}, {4, 10, true, 4}, {10, 10, true, 10}, {-1, 10, false, 10}}) {
        SCOPED_TRACE(c.holdsAfter);
        // The engine is not reset between cases and its frame count runs on, so each case counts
        // from here.
        const int start = engine::Time::frameCount();
        const PollUntil poll(
            "the count is reached",
            [&] { return c.holdsAfter >= 0 && engine::Time::frameCount() - start >= c.holdsAfter; },
            Poll::Frames(c.bound, 0.25));
        EXPECT_EQ(poll.held(), c.held);
        EXPECT_EQ(poll.frames(), c.frames);
        EXPECT_EQ(engine::Time::frameCount() - start, c.frames);
    }
    const PollUntil never(
        "the count is reached", [] { return false; }, Poll::Frames(10, 0.25));
    EXPECT_EQ(Report(never), "the count is reached: still false after 10 frames of 0.25 s");
}

TEST_F(PollUntilTest, TheTestsOwnFrameRunsWithItsIndex) {
    std::vector<int> ran;
    const PollUntil poll(
        "three frames ran", [&] { return ran.size() == 3; }, Poll::Frames(5, [&](int frame) { ran.push_back(frame); }));
    EXPECT_TRUE(poll);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    // With a callback as the frame, the report gives no frame length.
    EXPECT_EQ(Report(PollUntil(
                  "never", [] { return false; }, Poll::Frames(2, [](int) {}))),
              "never: still false after 2 frames");
}

TEST_F(PollUntilTest, RealTimeWaitsForAnotherThreadAndGivesUpAtItsBound) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        done = true;
    });
    // An EXPECT lets the test go on after a failure, so the join below is still reached;
    // destroying a thread that is not joined would end the process.
    EXPECT_TRUE(PollUntil(
        "the worker is done", [&] { return done.load(); }, Poll::RealTimeAlone()));
    worker.join();

    const auto start = std::chrono::steady_clock::now();
    const PollUntil never(
        "the server answered", [] { return false; }, Poll::RealTime(0.0, std::chrono::milliseconds(50)));
    // Only the lower bound is checked, since a busy machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_FALSE(never);
    EXPECT_GT(never.frames(), 0);
    // A search anchored at 0 tests for a prefix. The measured time and the frame count vary from
    // run to run, so just the fixed words around them are matched.
    EXPECT_EQ(Report(never).rfind("the server answered: still false after ", 0), 0u) << Report(never);
    EXPECT_NE(Report(never).find(" s of real time and "), std::string::npos) << Report(never);
}

}  // namespace
}  // namespace vexa::test
