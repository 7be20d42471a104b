// The two gates a non-looping sound passes before it starts: the minimum delay and the concurrency cap.
#pragma once

#include "audio/Modules/Playback/ConcurrencyLimiter.h"
#include "audio/Modules/Playback/MinimumDelayLimiter.h"

namespace vexa {

// Puts two independent limiters behind one object and forwards each call to one of them. The delay
// check looks at effect, target and context, while the concurrency check looks at the effect
// alone. Releasing a slot touches only the concurrency side, and the two accessors give read-only
// views of the limiters.
class SoundLimiter {
public:
    explicit SoundLimiter(const AudioTracker& tracker) : _concurrencyLimiter(tracker) {}

    bool CanPlayByMinimumDelay(const SoundEffect* effect, const engine::Transform* targetTransform,
                               const engine::Object* context) {
        return _minimumDelayLimiter.CanPlayByMinimumDelay(effect, targetTransform, context);
    }
    bool CanPlayByConcurrency(const SoundEffect* effect) { return _concurrencyLimiter.CanReserveSlot(effect); }
    void ReleaseConcurrencySlot(const SoundEffect* effect) { _concurrencyLimiter.ReleaseSlot(effect); }

    const ConcurrencyLimiter& concurrency() const { return _concurrencyLimiter; }
    const MinimumDelayLimiter& minimumDelay() const { return _minimumDelayLimiter; }

private:
    ConcurrencyLimiter _concurrencyLimiter;
    MinimumDelayLimiter _minimumDelayLimiter;
};

}  // namespace vexa
