/*
 * Edits the time-sorted callbacks, the end callback and the end time; each edit also moves the
 * version on.
 */
#include "engine/anim/AnimationEventSequence.h"

#include <algorithm>

namespace engine {

void AnimationEventSequence::Add(float normalizedTime, Callback callback) {
    // Finds the first entry strictly later, so an event added at 0.5 to {0.2, 0.5, 0.9} goes in at
    // index 2, behind its equal.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), normalizedTime,
                                     [](float t, const Entry& e) { return t < e.normalizedTime; });
    entries_.insert(at, Entry{normalizedTime, std::move(callback)});
    ++version_;
}

void AnimationEventSequence::Clear() {
    entries_.clear();
    onEnd_ = nullptr;
    endTime_ = 1.0f;
    ++version_;
}

void AnimationEventSequence::SetOnEnd(Callback callback) {
    onEnd_ = std::move(callback);
    ++version_;
}

void AnimationEventSequence::SetNormalizedEndTime(float time) {
    endTime_ = time;
    ++version_;
}

}  // namespace engine
