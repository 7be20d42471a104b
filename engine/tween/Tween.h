// A handle to a running tween, sequence or delayed call: set it up, control it, ask about it, wait for it. The
// module owns the tween; once it is killed (or completes with auto-kill on) the handle reads inactive and does nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
}

class Tween {
public:
    Tween() = default;  // names nothing: inactive
    explicit Tween(detail::TweenKey key) : key_(key) {}

    // ---- settings, each returning the handle to chain:
    //   Tweens::To(getter, setter, 1.0f, 0.25f).From(0.0f).SetEase(Ease::InOutSine).SetUpdate(UpdateType::Unscaled);
    // Defaults: the library ease (OutQuad, Easing::kDefault), one loop, no delay, scaled time, killed on
    // completion, no target.
    Tween& SetEase(Ease ease);
    // The overshoot of the Back eases, or the amplitude of the Elastic ones.
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    Tween& SetEase(Ease ease, float amplitude, float period);
    // A curve over 0..1 instead of a named ease.
    Tween& SetEase(const AnimationCurve& curve);
    // `loops` -1 loops forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(UpdateType type);
    Tween& SetUpdate(bool ignoreTimeScale);
    // Off: the tween stays after completing, to be restarted; kill it when done with it.
    Tween& SetAutoKill(bool autoKill);
    // Binds the tween to an object: Tweens::Kill(target) reaches it, and it goes silently once the object is
    // destroyed, never touching it again.
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id);
    // The end value becomes an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // "From" tweens set their start value at once. With no value the given end value becomes the start and the
    // current value the end; with a value the tween runs from it to the given end (`relative`: from the current
    // value plus it). A scalar suits vectors too (all components).
    Tween& From();
    Tween& From(double value, bool relative = false);
    Tween& From(const Vector2& value, bool relative = false);
    Tween& From(const Vector3& value, bool relative = false);
    Tween& From(const Vector4& value, bool relative = false);
    Tween& From(const Quaternion& value, bool relative = false);
    Tween& From(const Color& value, bool relative = false);

    // ---- callbacks; setting one replaces the one set before. OnStart runs each time the tween starts from its
    // beginning (after its delay, and again after a restart); OnComplete when the last loop ends, never for a killed
    // tween; OnKill when it is killed, by a call or by completing with auto-kill on, but not when its target was
    // destroyed: such a tween goes silently, since its callbacks would reach the dead object.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // ---- control (a tween inside a sequence is controlled through its sequence)
    void Play();
    void Pause();
    // Back to the start, values included, and playing again (the delay again too when `includeDelay`).
    void Restart(bool includeDelay = true);
    // Back to the start, values included, and paused.
    void Rewind(bool includeDelay = true);
    // To the end value (the end of the current loop when endless), OnComplete once; an auto-kill tween then dies.
    void Complete();
    // `complete`: first as Complete(). Without it OnComplete never runs.
    void Kill(bool complete = false);

    // ---- queries
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused and not complete (true during its delay)
    bool IsComplete() const;
    // Seconds run, without the delay; `includeLoops` false: within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Infinite for endless loops when `includeLoops`.
    float Duration(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;

    // ---- waiting
    // For a routine: `co_await tween.WaitForCompletion();` goes on once the tween completes or is gone.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;
    // For task code: succeeds when the tween completes, is cancelled when it is killed (or gone) first.
    Task<> CompletionTask() const;

    detail::TweenKey key() const { return key_; }
    bool operator==(const Tween& other) const { return key_ == other.key_; }

protected:
    // The live tween that settings may change; null (warned about once) when there is none.
    detail::TweenCore* Settable() const;
    // The live top-level tween that control calls act on; null when there is none or it is inside a sequence.
    detail::TweenCore* Controllable() const;
    detail::TweenCore* Core() const;

private:
    Tween& SetFromValue(const detail::TweenValue* value, bool relative);

    detail::TweenKey key_;
};

}  // namespace engine
