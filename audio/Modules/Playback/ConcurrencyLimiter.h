// Caps how many sounds of one effect, or of one poly group, play at once. A reservation covers a granted start
// until its source is registered as playing (or the start fails), so each sound counts once.
#pragma once

#include <map>

namespace vexa {

class AudioTracker;
class PolyGroup;
class SoundEffect;

class ConcurrencyLimiter {
public:
    explicit ConcurrencyLimiter(const AudioTracker& tracker) : _audioTracker(tracker) {}

    // True takes a reservation (none for an effect without a group and without a limit).
    bool CanReserveSlot(const SoundEffect* effect);
    // Gives one reservation back; counts never go below 0.
    void ReleaseSlot(const SoundEffect* effect);

    int Reservations(const SoundEffect* effect) const;
    int Reservations(const PolyGroup* group) const;

private:
    const AudioTracker& _audioTracker;
    std::map<const SoundEffect*, int> _reservations;
    std::map<const PolyGroup*, int> _groupReservations;
};

}  // namespace vexa
