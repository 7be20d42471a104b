/*
 * Implements the bounded poll's policy: the factories fill in a limit and a kind of step, a
 * polling loop asks MayGoOn and calls Step, and Spent words the report. A non-zero realTime_ marks
 * a poll on real time; otherwise maxFrames_ is the limit.
 */
#include "tests/support/Poll.h"

#include <cstdio>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"

namespace vexa::test {
namespace {

// Long enough for the server's threads to get on, short enough that an answer waits for no one.
constexpr std::chrono::milliseconds kRealTimeStep{1};

// Four significant digits turn 1/60 into 0.01667, so one such frame reads "1 frame of 0.01667 s".
std::string FramesOf(int frames, double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%d frame%s of %.4g s", frames, frames == 1 ? "" : "s", seconds);
    return text;
}

}  // namespace

Poll Poll::Frames(int count, double seconds) {
    Poll poll;
    poll.maxFrames_ = count;
    poll.ticks_ = true;
    poll.seconds_ = seconds;
    return poll;
}

// Leaves ticks_ false, because the given function has to run the engine's frame itself if it wants
// one.
Poll Poll::Frames(int count, std::function<void(int frame)> frame) {
    Poll poll;
    poll.maxFrames_ = count;
    poll.frame_ = std::move(frame);
    return poll;
}

Poll Poll::RealTime(double seconds, std::chrono::milliseconds bound) {
    Poll poll;
    poll.realTime_ = bound;
    poll.ticks_ = true;
    poll.seconds_ = seconds;
    return poll;
}

Poll Poll::RealTimeAlone(std::chrono::milliseconds bound) {
    Poll poll;
    poll.realTime_ = bound;
    return poll;
}

bool Poll::MayGoOn(int frames, std::chrono::steady_clock::duration elapsed) const {
    // Exactly one limit applies: a real-time poll ignores the number of frames, and a frame poll
    // ignores the time. With maxFrames_ at 60, step 59 is the last.
    return realTime_.count() > 0 ? elapsed < realTime_ : frames < maxFrames_;
}

void Poll::Step(int index) const {
    if (frame_) {
        frame_(index);
    } else if (ticks_) {
        engine::Engine::Instance().Tick(seconds_);
    }
    // The pause gives other threads time to work; polls on the virtual clock skip it and run at
    // full speed.
    if (realTime_.count() > 0) std::this_thread::sleep_for(kRealTimeStep);
}

std::string Poll::Spent(int frames, std::chrono::steady_clock::duration elapsed) const {
    // With the test's own frame function seconds_ is still 0, so only the count is reported.
    if (realTime_.count() == 0) return frame_ ? std::to_string(frames) + " frames" : FramesOf(frames, seconds_);
    char text[64];
    std::snprintf(text, sizeof text, "%.1f s of real time", std::chrono::duration<double>(elapsed).count());
    return ticks_ ? text + (" and " + FramesOf(frames, seconds_)) : std::string(text);
}

}  // namespace vexa::test
