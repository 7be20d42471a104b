/*
 * Moves a state's time and weight forward and raises the events its time passes. Advance adds the
 * scaled step and gives the normalized times before and after it to FireEvents, which walks each
 * pass between them; UpdateFade moves the weight on its own. A fade that reaches 0 goes through
 * Stop, which also rewinds the time. Jumps and replaced sequences bump timeVersion_, and
 * FireEvents quits when that number changes under a callback.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"

namespace engine {
namespace {

// A frame that spans more passes than this (a huge step on a tiny clip) fires only the last ones.
constexpr long kMaxPassesPerAdvance = 1000;

bool InRange(float at, float from, float to, bool includeFrom) {
    return (includeFrom ? at >= from : at > from) && at <= to;
}

}  // namespace

void AnimationState::SetTime(float seconds) {
    time_ = seconds;
    fromHere_ = true;
    ++timeVersion_;
    OnTimeChanged();
}

float AnimationState::NormalizedTime() const {
    const float length = Length();
    if (length <= 0.0f) return time_ > 0.0f ? 1.0f : 0.0f;
    return time_ / length;
}

void AnimationState::SetNormalizedTime(float normalized) {
    SetTime(normalized * std::max(Length(), 0.0f));
}

void AnimationState::Stop() {
    weight_ = 0.0f;
    targetWeight_ = 0.0f;
    fadeSpeed_ = 0.0f;
    playing_ = false;
    SetTime(0.0f);
}

void AnimationState::SetWeight(float weight) {
    weight_ = weight;
    targetWeight_ = weight;
    fadeSpeed_ = 0.0f;
}

void AnimationState::StartFade(float targetWeight, float duration, FadeMode mode) {
    const float distance = std::abs(targetWeight - weight_);
    // Both cases would break the speed below: a duration of 0 divides by zero, and a distance of 0
    // gives FixedDuration a speed of 0.
    if (duration <= 0.0f || distance == 0.0f) {
        SetWeight(targetWeight);
        if (targetWeight == 0.0f) Stop();
        return;
    }
    targetWeight_ = targetWeight;
    // From 0.5 to 1 over 0.4 s, FixedSpeed gives 2.5 a second and arrives in 0.2 s; FixedDuration
    // gives 1.25 and takes the full 0.4 s.
    fadeSpeed_ = mode == FadeMode::FixedSpeed ? 1.0f / duration : distance / duration;
}

void AnimationState::SetEvents(AnimationEventSequence events) {
    events_ = std::move(events);
    ++timeVersion_;
}

AnimationClip* AnimationState::EventClip(std::size_t index, float& length) const {
    if (index != 0) return nullptr;
    length = Length();
    return Clip();
}

void AnimationState::UpdateFade(float deltaTime) {
    if (fadeSpeed_ <= 0.0f) return;
    const float step = fadeSpeed_ * deltaTime;
    // Snaps to the target so the weight can't overshoot and swing around it.
    if (std::abs(targetWeight_ - weight_) <= step) {
        SetWeight(targetWeight_);
        if (targetWeight_ == 0.0f) Stop();
        return;
    }
    weight_ += targetWeight_ > weight_ ? step : -step;
}

void AnimationState::Advance(float deltaTime) {
    if (!playing_) return;
    const float from = NormalizedTime();
    const float step = deltaTime * speed_;
    // Not SetTime: that would set fromHere_ and make an event at the old time fire again.
    time_ += step;
    OnTimeChanged();
    // Events fire going forward only; nothing plays backwards here.
    if (step > 0.0f) FireEvents(from, NormalizedTime());
}

void AnimationState::FireEvents(float from, float to) {
    const bool includeFrom = fromHere_;
    // Cleared before any callback runs, so a SetTime inside one sets it again for the next
    // advance.
    fromHere_ = false;
    const std::uint32_t version = timeVersion_;
    const std::uint32_t eventsVersion = events_.version();
    auto stale = [&] { return timeVersion_ != version || events_.version() != eventsVersion; };
    auto call = [&](const AnimationEventSequence::Callback& callback) {
        if (!callback) return;
        // A copy: the callback may replace the sequence that holds it.
        const AnimationEventSequence::Callback run = callback;
        SafeCall(player_, "an animation event", run);
    };

    const bool looping = IsLooping();
    // Looping from 1.8 to 3.1 walks passes 1 to 3, so an event at 0.9 fires at 1.9 and 2.9. A clip
    // that doesn't loop has pass 0 only.
    long first = looping ? static_cast<long>(std::floor(from)) : 0;
    const long last = looping ? static_cast<long>(std::floor(to)) : 0;
    if (last - first >= kMaxPassesPerAdvance) {
        Log::WarningOnce("anim.passes",
                         "An animation frame spanned more than 1000 passes of a clip; only the last "
                         "ones raised their events (is its length near 0?)");
        first = last - kMaxPassesPerAdvance + 1;
    }
    for (long pass = first; pass <= last; ++pass) {
        const float base = static_cast<float>(pass);
        for (std::size_t i = 0; i < events_.Count(); ++i) {
            if (!InRange(base + events_[i].normalizedTime, from, to, includeFrom)) continue;
            call(events_[i].callback);
            if (stale()) return;
        }
        for (std::size_t c = 0; player_ != nullptr && c < EventClipCount(); ++c) {
            float length = 0.0f;
            AnimationClip* clip = EventClip(c, length);
            if (clip == nullptr) continue;
            for (const AnimationEvent& e : clip->events) {
                // Clip event times are in seconds; without a length they fall at the start of the
                // pass.
                const float at = length > 0.0f ? e.time / length : 0.0f;
                if (!InRange(base + at, from, to, includeFrom)) continue;
                player_->SendClipEvent(*clip, e);
                if (stale()) return;
            }
        }
        if (InRange(base + events_.NormalizedEndTime(), from, to, includeFrom)) {
            call(events_.OnEnd());
            if (stale()) return;
        }
    }
}

}  // namespace engine
