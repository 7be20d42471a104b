/*
 * The whole wait runs inside the constructor: look at the condition, ask the poll whether it may
 * go on, step, count, look again. The conversion to an assertion result reports what was recorded
 * then.
 */
#include "tests/support/PollUntil.h"

#include <chrono>
#include <utility>

namespace vexa::test {

PollUntil::PollUntil(std::string what, const std::function<bool()>& condition, const Poll& poll)
    : what_(std::move(what)) {
    // A fatal failure inside a step ends the poll, as it would have ended a loop written in the test.
    const bool failedBefore = ::testing::Test::HasFatalFailure();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Looked at before the first step, so a condition that already holds costs no step.
        if (condition()) {
            held_ = true;
            break;
        }
        if (!poll.MayGoOn(frames_, std::chrono::steady_clock::now() - start)) break;
        poll.Step(frames_);
        ++frames_;
        // A failure older than the poll does not stop it.
        if (!failedBefore && ::testing::Test::HasFatalFailure()) {
            stoppedByFailure_ = true;
            break;
        }
    }
    spent_ = poll.Spent(frames_, std::chrono::steady_clock::now() - start);
}

PollUntil::operator ::testing::AssertionResult() const {
    if (held_) return ::testing::AssertionSuccess() << what_ << ": held after " << spent_;
    if (stoppedByFailure_) return ::testing::AssertionFailure() << what_ << ": a step failed after " << spent_;
    return ::testing::AssertionFailure() << what_ << ": still false after " << spent_;
}

}  // namespace vexa::test
