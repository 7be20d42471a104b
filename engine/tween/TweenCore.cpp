#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SafeCall.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {
namespace {

// Frame times are floats: a run of frames that should land on the end can fall a few microseconds short.
constexpr double kEndSnap = 1e-5;
constexpr double kLoopSnap = 1e-6;  // in loops
// A tiny duration under a long frame would otherwise raise thousands of loop callbacks in one update.
constexpr int kMaxLoopsPerStep = 1000;

}  // namespace

bool TweenCore::SetFrom(const TweenValue*, bool) {
    return false;
}

void TweenCore::ForEachNested(const std::function<void(TweenCore&)>&) {}

double TweenCore::TotalDuration() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    return duration * static_cast<double>(loops);
}

TweenCore& TweenCore::Top() {
    TweenCore* t = this;
    while (t->parent != nullptr)
        t = t->parent;
    return *t;
}

float TweenCore::EaseAt(double t) const {
    const float f = static_cast<float>(t);
    if (curve) return curve->Evaluate(f);
    return Easing::Evaluate(ease, f, easeParameter, easePeriod);
}

int TweenCore::LoopAt(double p) const {
    if (duration <= 0.0) return 0;
    // Positions are never negative, so truncation floors.
    int loop = static_cast<int>(std::clamp(p / duration + kLoopSnap, 0.0, 1e9));
    if (!Endless() && loop >= loops) loop = loops - 1;
    return loop;
}

double TweenCore::TimeAt(double p, int loop) const {
    double t = std::clamp((p - static_cast<double>(loop) * duration) / duration, 0.0, 1.0);
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
    return t;
}

double TweenCore::LoopEndTime(int loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0 : 1.0;
}

void TweenCore::Advance(double dt) {
    if (!playing || complete || killed || lost || dt <= 0.0) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed + kEndSnap < delay) return;
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    const std::uint32_t thisRun = run;
    if (!EnsureStarted() || lost || killed || run != thisRun) return;
    if (!MoveForward(position + dt)) return;
    if (complete && autoKill && !killed && run == thisRun) TweenManager::Instance().Kill(*this, true);
}

bool TweenCore::BeginRun() {
    if (!started) {
        started = true;
        if (!TargetAlive() || !Startup()) {
            lost = true;
            return true;
        }
    }
    if (begun) return true;
    begun = true;
    return Fire(onStart);
}

bool TweenCore::MoveForward(double to) {
    TweenCore& top = Top();
    const std::uint32_t thisRun = top.run;
    const auto cut = [&] { return top.killed || top.run != thisRun; };
    if (complete) return true;

    if (duration <= 0.0) {
        // Zero length: an endless one finishes a loop per update; finite loops all finish at once.
        const int loop = Endless() ? completedLoops : loops - 1;
        Apply(loop, LoopEndTime(loop), false);
        if (cut()) return false;
        if (Endless()) {
            completedLoops = std::min(completedLoops + 1, 1 << 30);
            if (!Fire(onStepComplete)) return false;
            if (loopType != LoopType::Yoyo) {
                OnLoopRestart();
                if (cut()) return false;
            }
            return Fire(onUpdate);
        }
        if (!Fire(onUpdate)) return false;
        return Finish();
    }

    to = std::max(to, position);
    // Most updates stay within the loop they are in: one division, no loop bookkeeping.
    if (to < (static_cast<double>(completedLoops) + 1.0 - kLoopSnap) * duration &&
        (Endless() || to < TotalDuration() - kEndSnap)) {
        position = to;
        double t = std::clamp((to - static_cast<double>(completedLoops) * duration) / duration, 0.0, 1.0);
        if (loopType == LoopType::Yoyo && completedLoops % 2 == 1) t = 1.0 - t;
        Apply(completedLoops, t, false);
        if (cut()) return false;
        return Fire(onUpdate);
    }

    const double total = TotalDuration();
    if (!Endless() && to >= total - kEndSnap) to = total;
    int loop = LoopAt(position);
    const int last = LoopAt(to);
    if (last - loop > kMaxLoopsPerStep) {
        loop = last - kMaxLoopsPerStep;
        completedLoops = loop;
    }
    while (loop < last) {
        Apply(loop, LoopEndTime(loop), false);
        if (cut()) return false;
        ++loop;
        completedLoops = loop;
        position = static_cast<double>(loop) * duration;
        if (!Fire(onStepComplete)) return false;
        if (loopType != LoopType::Yoyo) {
            OnLoopRestart();
            if (cut()) return false;
        }
    }
    position = to;
    Apply(last, TimeAt(to, last), false);
    if (cut()) return false;
    if (!Fire(onUpdate)) return false;
    if (!Endless() && to >= total) return Finish();
    return true;
}

bool TweenCore::MoveToEnd() {
    if (complete) return true;
    if (!Endless()) return MoveForward(TotalDuration());
    TweenCore& top = Top();
    const std::uint32_t thisRun = top.run;
    const int loop = duration > 0.0 ? LoopAt(position) : completedLoops;
    Apply(loop, LoopEndTime(loop), false);
    if (top.killed || top.run != thisRun) return false;
    position = static_cast<double>(loop + 1) * duration;
    completedLoops = loop;
    if (!Fire(onUpdate)) return false;
    return Finish();
}

bool TweenCore::Finish() {
    TweenCore& top = Top();
    const std::uint32_t thisRun = top.run;
    completedLoops = Endless() ? completedLoops + 1 : loops;
    complete = true;
    ++completions;
    // Taken out first: a completion callback that kills the tween does not turn its completion into a cancellation.
    const std::shared_ptr<TaskCompletionSource<>> source = std::move(completion);
    completion.reset();
    if (!Fire(onStepComplete)) {
        if (source) source->TrySetCanceled();
        return false;
    }
    Fire(onComplete);
    if (source) source->TrySetResult();
    return !top.killed && top.run == thisRun;
}

void TweenCore::MoveBackward(double to, bool rewind) {
    complete = false;
    if (duration <= 0.0) {
        position = 0.0;
        completedLoops = 0;
        Apply(0, 0.0, rewind);
        return;
    }
    to = std::max(0.0, to);
    if (!Endless()) to = std::min(to, TotalDuration());
    const int loop = LoopAt(to);
    position = to;
    completedLoops = loop;
    Apply(loop, TimeAt(to, loop), rewind);
}

bool TweenCore::Raise(const TweenCallback& callback) {
    // Callers check for a cut run after anything else that may cause one.
    TweenCore& top = Top();
    const std::uint32_t thisRun = top.run;
    // A tween whose target is gone (inside a sequence, which goes on without it) keeps its callbacks off the
    // dead object.
    if (!lost && TargetAlive()) {
        const TweenCallback keep = callback;
        SafeCall(TargetObject(), "a tween callback", [&keep] { (*keep)(); });
    }
    return !top.killed && top.run == thisRun;
}

void TweenCore::SettleCompletion(bool completed) {
    if (!completion) return;
    const std::shared_ptr<TaskCompletionSource<>> source = std::move(completion);
    completion.reset();
    if (completed)
        source->TrySetResult();
    else
        source->TrySetCanceled();
}

}  // namespace engine::detail
