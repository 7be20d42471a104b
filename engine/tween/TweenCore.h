// The running state of one tween, sequence or delayed call. The tween module owns top-level ones and a sequence
// owns what it holds; callers only keep Tween handles that name them.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// Shared so that a callback running now survives being replaced from inside itself.
using TweenCallback = std::shared_ptr<const std::function<void()>>;

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Reads what the tween starts from, once, when it first runs. False when that failed (the tween is lost).
    virtual bool Startup() { return true; }
    // Sets the values at normalised time `t` of loop `loop` (already turned round for yoyo loops). `rewind` marks
    // a jump back on purpose (restart, rewind, a yoyo loop going back), as opposed to an ease swinging back.
    virtual void Apply(int loop, double t, bool rewind) = 0;
    // A loop that starts over begins (sequences put their contents back to the start).
    virtual void OnLoopRestart() {}
    // A start value for a "from" tween: `value` null means "start from the end value, end at the current one".
    // False when this kind of tween has no such value or the type does not fit.
    virtual bool SetFrom(const TweenValue* value, bool relativeToCurrent);
    virtual bool IsSequence() const { return false; }
    virtual bool IsCallback() const { return false; }
    // Calls `f` on every tween this one holds, depth first.
    virtual void ForEachNested(const std::function<void(TweenCore&)>& f);

    double TotalDuration() const;  // loops included; infinite for endless loops
    bool Endless() const { return loops < 0; }
    bool TargetAlive() const { return target.generation == 0 || Object::Resolve(target) != nullptr; }
    const Object* TargetObject() const { return Object::Resolve(target); }
    TweenCore& Top();
    float EaseAt(double t) const;

    // One update of a top-level tween: delay, start, then forward by `dt`.
    void Advance(double dt);
    // Reads the start values and raises OnStart when this run has not begun. False when the run was cut short.
    bool EnsureStarted() { return (started && begun) || BeginRun(); }
    // Forward to `to` (loops included, delay not), raising the callbacks it passes. False when a callback killed,
    // restarted or completed the top-level tween, so the caller must stop.
    bool MoveForward(double to);
    // To the end: the last loop, or the end of the current loop when the loops are endless.
    bool MoveToEnd();
    // Back to `to`, raising nothing.
    void MoveBackward(double to, bool rewind);
    // Raises `callback` in a guard; false when the top-level tween's run was cut short meanwhile. Most tweens have
    // no callback to raise on most updates, so that case stays inline.
    bool Fire(const TweenCallback& callback) { return !callback || Raise(callback); }
    void SettleCompletion(bool completed);

    // What every update reads comes first, to share cache lines.
    double position = 0.0;  // loops included, delay not
    double duration = 0.0;
    double delay = 0.0;
    double delayElapsed = 0.0;
    TweenCore* parent = nullptr;  // the sequence that holds it
    ObjectHandle target;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    std::uint32_t run = 0;  // changes when a restart, rewind, completion or kill cuts a run short
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    UpdateType updateType = UpdateType::Scaled;
    bool playing = true;
    bool started = false;  // start values read
    bool begun = false;    // OnStart raised for this run
    bool complete = false;
    bool killed = false;
    bool valuesReady = false;  // a "from" tween has its values before it starts
    bool lost = false;         // its values could not be read or written: dropped without callbacks
    bool autoKill = true;
    bool relative = false;
    float easeParameter = std::numeric_limits<float>::quiet_NaN();  // overshoot or amplitude; NaN: the default
    float easePeriod = 0.0f;
    TweenCallback onUpdate;
    std::shared_ptr<const AnimationCurve> curve;

    TweenKey key;
    double sequenceStart = 0.0;     // where it starts within the sequence that holds it, its delay included
    std::uint32_t completions = 0;  // how many times it completed (reusable tweens complete again)
    std::string id;
    TweenCallback onStart, onStepComplete, onComplete, onKill;
    std::shared_ptr<TaskCompletionSource<>> completion;

private:
    bool Raise(const TweenCallback& callback);
    bool BeginRun();
    int LoopAt(double p) const;
    double TimeAt(double p, int loop) const;
    double LoopEndTime(int loop) const;
    bool Finish();
};

}  // namespace engine::detail
