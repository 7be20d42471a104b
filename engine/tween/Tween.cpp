/*
 * Turns calls on a small copyable handle into changes on the tween core that the manager owns. The
 * handle stores a key and no pointer, so each call looks the core up again and a stale handle
 * finds nothing. Settings go through Settable, which accepts nested tweens, and control calls
 * through Controllable, which refuses them; queries use Core and fall back to zero or false.
 * Waiting code likewise keeps the key, since the tween may be gone by the next check.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using detail::TweenCallback;
using detail::TweenCore;
using detail::TweenManager;

// An empty function becomes a null pointer, so passing one clears the callback. Shared ownership
// lets TweenCore::Raise hold a copy during the call: a callback that replaces itself does not
// destroy the function still running.
TweenCallback Wrap(std::function<void()> callback) {
    if (!callback) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

}  // namespace

TweenCore* Tween::Core() const {
    return TweenManager::Instance().Find(key_);
}

// A default-made handle has generation 0 and is ignored silently; only a key that once named a
// tween earns the warning. Nested tweens pass, so setters that must refuse them test `parent`
// themselves.
TweenCore* Tween::Settable() const {
    TweenCore* core = Core();
    if (core == nullptr && key_.generation != 0) {
        Log::WarningOnce("Tweens: inactive tween",
                         "A setting was given to a tween that is no longer active (killed, or completed "
                         "with auto-kill on); keep a reusable tween with SetAutoKill(false).");
    }
    return core;
}

TweenCore* Tween::Controllable() const {
    TweenCore* core = Core();
    if (core != nullptr && core->parent != nullptr) {
        Log::WarningOnce("Tweens: nested tween controlled",
                         "A tween inside a sequence was played, paused, restarted, completed or killed on "
                         "its own; control the sequence instead.");
        return nullptr;
    }
    return core;
}

// ---- settings ------------------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = Settable()) {
        core->ease = ease;
        core->easeParameter = std::numeric_limits<float>::quiet_NaN();
        core->easePeriod = 0.0f;
        // EaseAt prefers a curve whenever one is set, so one left here would hide the named ease.
        core->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    if (TweenCore* core = Settable()) {
        // Must come before the parameter is stored, because this overload resets it to NaN.
        SetEase(ease);
        core->easeParameter = overshootOrAmplitude;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (TweenCore* core = Settable()) {
        SetEase(ease);
        core->easeParameter = amplitude;
        core->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // Copies the curve, so the caller's may change or go away. The named ease stays stored but
    // unused until SetEase(Ease) drops the curve.
    if (TweenCore* core = Settable()) core->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    TweenCore* core = Settable();
    if (core == nullptr) return *this;
    if (core->parent != nullptr) {
        Log::WarningOnce("Tweens: nested tween layout",
                         "The loops or delay of a tween inside a sequence cannot change; set them "
                         "before putting it in the sequence.");
        return *this;
    }
    // Keeps the count at -1 or at least 1: 0 gives 1, 3 stays 3, -5 gives -1. A stored 0 would
    // make LoopAt answer loop -1.
    core->loops = loops == 0 ? 1 : std::max(loops, -1);
    core->loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenCore* core = Settable();
    if (core == nullptr) return *this;
    if (core->parent != nullptr) {
        Log::WarningOnce("Tweens: nested tween layout",
                         "The loops or delay of a tween inside a sequence cannot change; set them "
                         "before putting it in the sequence.");
        return *this;
    }
    // Negative, NaN and infinite delays all become 0; an infinite one would keep Advance waiting
    // forever.
    core->delay = std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    if (TweenCore* core = Settable()) TweenManager::Instance().SetUpdateType(*core, type);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    return SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Scaled);
}

Tween& Tween::SetAutoKill(bool autoKill) {
    // Advance reads this after the completion callbacks have run, so OnComplete can still change
    // whether the tween is killed.
    if (TweenCore* core = Settable()) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // Stores a handle and no pointer, so the target's death can be noticed later. A target that is
    // not alive clears the binding.
    if (TweenCore* core = Settable()) core->target = IsAlive(target) ? target->handle() : ObjectHandle{};
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenCore* core = Settable()) core->id = std::move(id);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    TweenCore* core = Settable();
    if (core == nullptr) return *this;
    if (core->valuesReady || core->started) {
        Log::WarningOnce("Tweens: From after start",
                         "SetRelative came after the tween's values were set (by From, or by running); "
                         "call it first.");
        return *this;
    }
    core->relative = relative;
    return *this;
}

// A null `value` stands for From() without a value. Otherwise it points at a local of the calling
// overload, so SetFrom must not keep the pointer.
Tween& Tween::SetFromValue(const detail::TweenValue* value, bool relative) {
    TweenCore* core = Settable();
    if (core == nullptr) return *this;
    if (core->started || core->valuesReady) {
        Log::WarningOnce("Tweens: From after start",
                         "From came after the tween's values were set (by an earlier From, or by "
                         "running); call it once, in the frame the tween is made.");
        return *this;
    }
    // A tween marked `lost` also fails here, but its type is not to blame, so it gets no warning.
    if (!core->SetFrom(value, relative) && !core->lost) {
        Log::WarningOnce("Tweens: From unsupported",
                         "From does not fit this tween: sequences, punches, shakes and calls have no "
                         "start value, and the value's type must match the tween's (a scalar suits "
                         "vectors).");
    }
    return *this;
}

Tween& Tween::From() {
    return SetFromValue(nullptr, false);
}

Tween& Tween::From(double value, bool relative) {
    const detail::TweenValue v = detail::TweenValue::Of(value);
    return SetFromValue(&v, relative);
}

Tween& Tween::From(const Vector2& value, bool relative) {
    const detail::TweenValue v = detail::TweenValue::Of(value);
    return SetFromValue(&v, relative);
}

Tween& Tween::From(const Vector3& value, bool relative) {
    const detail::TweenValue v = detail::TweenValue::Of(value);
    return SetFromValue(&v, relative);
}

Tween& Tween::From(const Vector4& value, bool relative) {
    const detail::TweenValue v = detail::TweenValue::Of(value);
    return SetFromValue(&v, relative);
}

Tween& Tween::From(const Quaternion& value, bool relative) {
    const detail::TweenValue v = detail::TweenValue::Of(value);
    return SetFromValue(&v, relative);
}

Tween& Tween::From(const Color& value, bool relative) {
    const detail::TweenValue v = detail::TweenValue::Of(value);
    return SetFromValue(&v, relative);
}

// ---- callbacks -----------------------------------------------------------------------------------------------

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenCore* core = Settable()) core->onStart = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* core = Settable()) core->onUpdate = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenCore* core = Settable()) core->onStepComplete = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* core = Settable()) core->onComplete = Wrap(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* core = Settable()) core->onKill = Wrap(std::move(callback));
    return *this;
}

// ---- control -------------------------------------------------------------------------------------------------

void Tween::Play() {
    // Sets the flag that Advance tests and nothing more. Advance also stops on `complete`, so a
    // finished tween needs Restart to run again.
    if (TweenCore* core = Controllable()) core->playing = true;
}

void Tween::Pause() {
    // Freezes the delay as well, since Advance returns before counting it.
    if (TweenCore* core = Controllable()) core->playing = false;
}

void Tween::Restart(bool includeDelay) {
    if (TweenCore* core = Controllable()) TweenManager::Instance().Restart(*core, includeDelay, true);
}

void Tween::Rewind(bool includeDelay) {
    if (TweenCore* core = Controllable()) TweenManager::Instance().Restart(*core, includeDelay, false);
}

void Tween::Complete() {
    if (TweenCore* core = Controllable()) TweenManager::Instance().Complete(*core, false);
}

void Tween::Kill(bool complete) {
    TweenCore* core = Controllable();
    if (core == nullptr) return;
    if (complete)
        TweenManager::Instance().Complete(*core, true);
    else
        TweenManager::Instance().Kill(*core, true);
}

// ---- queries -------------------------------------------------------------------------------------------------

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    TweenCore* core = Core();
    if (core == nullptr) return false;
    // Whether a nested tween is paused is decided by its outermost sequence, but its own
    // `complete` counts too: a finished child reads as not playing while the sequence goes on.
    const TweenCore& top = core->Top();
    return top.playing && !top.complete && !core->complete;
}

bool Tween::IsComplete() const {
    const TweenCore* core = Core();
    return core != nullptr && core->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* core = Core();
    if (core == nullptr) return 0.0f;
    if (includeLoops || core->duration <= 0.0) return static_cast<float>(core->position);
    // Finish has already counted the last loop, so the subtraction below would give 0. With 3
    // loops of 2 s, position 5 gives 5 - 2 * 2 = 1, while the end would give 6 - 3 * 2 = 0 instead
    // of 2.
    if (core->complete) return static_cast<float>(core->duration);
    return static_cast<float>(core->position - core->duration * core->completedLoops);
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* core = Core();
    if (core == nullptr) return 0.0f;
    return static_cast<float>(includeLoops ? core->TotalDuration() : core->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const TweenCore* core = Core();
    if (core == nullptr) return 0.0f;
    if (core->duration <= 0.0) return core->complete ? 1.0f : 0.0f;
    // The result is a fraction from 0 to 1. With 4 loops of 2 s at position 3 this gives 3 / 8 =
    // 0.375, and the current loop alone 1 / 2 = 0.5. Endless tweens use the current loop, as
    // dividing by infinity would always give 0.
    if (includeLoops && !core->Endless()) return static_cast<float>(core->position / core->TotalDuration());
    return Elapsed(false) / static_cast<float>(core->duration);
}

int Tween::CompletedLoops() const {
    const TweenCore* core = Core();
    return core != nullptr ? core->completedLoops : 0;
}

int Tween::Loops() const {
    const TweenCore* core = Core();
    return core != nullptr ? core->loops : 0;
}

float Tween::Delay() const {
    const TweenCore* core = Core();
    return core != nullptr ? static_cast<float>(core->delay) : 0.0f;
}

// ---- waiting -------------------------------------------------------------------------------------------------

WaitUntil Tween::WaitForCompletion() const {
    const TweenCore* core = Core();
    // Remembering the count catches a tween that completes and restarts between two checks:
    // `complete` is false again by then, but `completions` has moved from, say, 2 to 3.
    const std::uint32_t seen = core != nullptr ? core->completions : 0;
    return WaitUntil([key = key_, seen] {
        const TweenCore* c = TweenManager::Instance().Find(key);
        return c == nullptr || c->complete || c->completions != seen;
    });
}

WaitUntil Tween::WaitForKill() const {
    return WaitUntil([key = key_] { return TweenManager::Instance().Find(key) == nullptr; });
}

Task<> Tween::CompletionTask() const {
    TweenCore* core = Core();
    if (core == nullptr) return Task<>::FromCanceled();
    // Finish has already run and would not settle a source stored now, so the caller gets one that
    // is done.
    if (core->complete) {
        TaskCompletionSource<> done;
        done.SetResult();
        return done.Task();
    }
    // Made on first request and shared by later callers. Finish and SettleCompletion take it out
    // when they settle it, so a restarted tween gets a new one.
    if (!core->completion) core->completion = std::make_shared<TaskCompletionSource<>>();
    return core->completion->Task();
}

}  // namespace engine
