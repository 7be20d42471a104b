// A handle to a tween sequence: tweens and callbacks on one time line, run as one tween (loops, delay, one ease over
// the whole, kill, completion).
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// Fill it in the frame it is made; the tweens put in it are controlled through it from then on:
//   Sequence s = Tweens::NewSequence();
//   s.Append(fadeIn).Join(grow).Insert(1.0f, blink).AppendCallback([] { ... });
// Its own ease is linear unless set (its tweens keep theirs). Callbacks run when the time line passes them going
// forward; completing a sequence runs the ones still ahead. Incremental loops run as restarting ones.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(detail::TweenKey key) : Tween(key) {}

    // After everything in the sequence so far.
    Sequence& Append(Tween tween);
    // With the tween, callback or interval added last (at its start).
    Sequence& Join(Tween tween);
    // At `seconds` from the sequence's start, whatever else is there.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);

    // The settings of Tween, returning the sequence so that chains can go on adding.
    Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
    Sequence& SetEase(Ease ease, float overshootOrAmplitude) {
        return Chain(Tween::SetEase(ease, overshootOrAmplitude));
    }
    Sequence& SetEase(Ease ease, float amplitude, float period) {
        return Chain(Tween::SetEase(ease, amplitude, period));
    }
    Sequence& SetEase(const AnimationCurve& curve) { return Chain(Tween::SetEase(curve)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetUpdate(UpdateType type) { return Chain(Tween::SetUpdate(type)); }
    Sequence& SetUpdate(bool ignoreTimeScale) { return Chain(Tween::SetUpdate(ignoreTimeScale)); }
    Sequence& SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
    Sequence& SetTarget(const Object* target) { return Chain(Tween::SetTarget(target)); }
    Sequence& SetId(std::string id) { return Chain(Tween::SetId(std::move(id))); }
    Sequence& OnStart(std::function<void()> f) { return Chain(Tween::OnStart(std::move(f))); }
    Sequence& OnUpdate(std::function<void()> f) { return Chain(Tween::OnUpdate(std::move(f))); }
    Sequence& OnStepComplete(std::function<void()> f) { return Chain(Tween::OnStepComplete(std::move(f))); }
    Sequence& OnComplete(std::function<void()> f) { return Chain(Tween::OnComplete(std::move(f))); }
    Sequence& OnKill(std::function<void()> f) { return Chain(Tween::OnKill(std::move(f))); }

private:
    Sequence& Chain(Tween&) { return *this; }
    // The live sequence that may still take tweens; null (logged) when there is none.
    detail::SequenceCore* Fillable() const;
    Sequence& Place(Tween tween, double at, bool join);
    Sequence& PlaceCallback(double at, std::function<void()> callback);
};

}  // namespace engine
