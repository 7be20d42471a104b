// How a bounded poll moves the world on between two looks at its condition, and how far it may go: frames of the
// virtual clock, or frames while real time passes for a real process or server.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace vexa::test {

class Poll {
public:
    // What a real process or server may take on a loaded machine under the sanitisers; only a broken one costs it.
    static constexpr std::chrono::seconds kRealTimeBound{60};

    // At most `count` frames of `seconds` on the virtual clock.
    static Poll Frames(int count, double seconds = 1.0 / 60.0);
    // At most `count` frames as the test runs them: `frame(i)` runs the i-th, from 0 (a frame and whatever the test
    // does with it).
    static Poll Frames(int count, std::function<void(int frame)> frame);
    // A frame of `seconds` each millisecond or so of real time, for at most `bound` of it: for answers that come
    // from a real process or server. Frames of 0 s run the inbox and leave the virtual clock where it is.
    static Poll RealTime(double seconds = 1.0 / 60.0, std::chrono::milliseconds bound = kRealTimeBound);
    // Real time alone, no frame, for at most `bound`: for what another thread gets done by itself.
    static Poll RealTimeAlone(std::chrono::milliseconds bound = kRealTimeBound);

    // Whether a poll that has run `frames` steps over `elapsed` of real time may run another.
    bool MayGoOn(int frames, std::chrono::steady_clock::duration elapsed) const;
    // Runs step `index` (from 0).
    void Step(int index) const;
    // How far a poll went, for its report: "60 frames of 0.01667 s", "60.0 s of real time and 41 frames of 0 s".
    std::string Spent(int frames, std::chrono::steady_clock::duration elapsed) const;

private:
    Poll() = default;

    int maxFrames_ = 0;                      // for a poll on the virtual clock
    std::chrono::milliseconds realTime_{0};  // for a poll on real time
    bool ticks_ = false;                     // whether each step runs a frame of `seconds_`
    double seconds_ = 0.0;
    std::function<void(int)> frame_;  // the test's own frame, instead
};

}  // namespace vexa::test
