#include "engine/core/TaskScheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/CancellationState.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kEpsilon = 1e-9;

struct Wait {
    TaskCompletionSource<> source;
    CancellationRegistration registration;
    std::int64_t mark = 0;  // the frame (or fixed step) it began in: it ends in a later one
    double due = 0.0;
};

struct CancelTimer {
    std::weak_ptr<detail::CancellationState> state;
    double due = 0.0;
    std::uint64_t generation = 0;
};

struct Waits {
    std::vector<Wait> timed;
    std::vector<Wait> fixedSteps;
    std::vector<CancelTimer> cancelTimers;
    std::int64_t fixedStepCount = 0;
    bool inFixedPass = false;
};

Waits& TheWaits() {
    static Waits waits;
    return waits;
}

Task<> Begin(std::vector<Wait>& list, std::int64_t mark, double due, const CancellationToken& token) {
    if (token.IsCancellationRequested()) return Task<>::FromCanceled();
    Wait wait;
    wait.mark = mark;
    wait.due = due;
    Task<> task = wait.source.Task();
    // The callback may run on another thread: it only completes the task; the frame pass drops the entry.
    wait.registration = token.Register([source = wait.source]() mutable { source.TrySetCanceled(); });
    list.push_back(std::move(wait));
    return task;
}

// Takes out the waits that are due or already cancelled, then ends the due ones; waits begun while they run stay
// for a later pass.
template <class Due>
void Finish(std::vector<Wait>& list, Due isDue) {
    if (list.empty()) return;
    std::vector<Wait> kept, due;
    for (Wait& w : list) {
        if (w.source.Task().IsCompleted()) continue;
        (isDue(w) ? due : kept).push_back(std::move(w));
    }
    list.swap(kept);
    for (Wait& w : due) {
        w.registration.Reset();
        w.source.TrySetResult();
    }
}

void RunInbox() {
    Waits& waits = TheWaits();
    const std::int64_t frame = Time::frameCount();
    const double now = Time::realtimeSinceStartup();

    std::vector<std::shared_ptr<detail::CancellationState>> toCancel;
    std::erase_if(waits.cancelTimers, [&](const CancelTimer& t) {
        auto state = t.state.lock();
        if (!state || !state->IsTimerCurrent(t.generation) || state->IsCancellationRequested()) return true;
        if (now + kEpsilon < t.due) return false;
        toCancel.push_back(std::move(state));
        return true;
    });
    for (auto& state : toCancel)
        state->Cancel();

    Finish(waits.timed, [&](const Wait& w) { return w.mark < frame && now + kEpsilon >= w.due; });
}

void RunFixedStep() {
    Waits& waits = TheWaits();
    const std::int64_t step = ++waits.fixedStepCount;
    waits.inFixedPass = true;
    Finish(waits.fixedSteps, [&](const Wait& w) { return w.mark < step; });
    waits.inFixedPass = false;
}

[[maybe_unused]] const bool registered = [] {
    Systems::Add(FrameSlot::TaskDelays, "Task delays", RunInbox);
    Systems::Add(FrameSlot::TaskFixedSteps, "Task fixed steps", RunFixedStep);
    return true;
}();

const engine::ProcessReset reset{[] { TaskScheduler::ResetForTests(); }};

}  // namespace

Task<> TaskScheduler::Delay(double seconds, const CancellationToken& token) {
    return Begin(TheWaits().timed, Time::frameCount(), Time::realtimeSinceStartup() + std::max(0.0, seconds), token);
}

Task<> TaskScheduler::NextFixedStep(const CancellationToken& token) {
    Waits& waits = TheWaits();
    // Begun inside a fixed step before this step's pass: that step is the current one, not the next.
    const bool stepUnderWay = Time::inFixedTimeStep() && !waits.inFixedPass;
    return Begin(waits.fixedSteps, waits.fixedStepCount + (stepUnderWay ? 1 : 0), 0.0, token);
}

void TaskScheduler::CancelAt(const std::shared_ptr<detail::CancellationState>& state, double due,
                             std::uint64_t generation) {
    TheWaits().cancelTimers.push_back({state, due, generation});
}

std::size_t TaskScheduler::pendingWaits() {
    const Waits& waits = TheWaits();
    auto pending = [](const std::vector<Wait>& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const Wait& w) { return !w.source.Task().IsCompleted(); }));
    };
    return pending(waits.timed) + pending(waits.fixedSteps);
}

std::size_t TaskScheduler::liveFrames() {
    return detail::TaskFrames::Count();
}

void TaskScheduler::ResetForTests() {
    // The frames first: they may hold the waits' tasks, and must not wake as the waits go.
    detail::TaskFrames::DestroyAll();
    Waits& waits = TheWaits();
    waits = Waits{};
}

namespace detail {

Task<> NextFrameWait() {
    return TaskScheduler::Delay(0.0, {});
}

Task<> FixedStepWait() {
    return TaskScheduler::NextFixedStep({});
}

}  // namespace detail

}  // namespace engine
