/*
 * Grants or refuses a start by adding the sounds the tracker counts as playing to the reservations
 * held here, then comparing the sum with the limit. An effect in a poly group is counted by the
 * group alone, and its own limit is then not looked at. Callers pair each granted start with one
 * release.
 */
#include "audio/Modules/Playback/ConcurrencyLimiter.h"

#include <string>

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Playback/AudioTracker.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundEffect.h"

namespace vexa {
namespace {

template <class K>
int Held(const std::map<K, int>& map, const K& key) {
    auto it = map.find(key);
    return it != map.end() ? it->second : 0;
}

// Drops the entry when its count reaches 0, so the maps hold just keys with open reservations. A
// key without an entry is left alone.
template <class K>
void GiveBack(std::map<K, int>& map, const K& key) {
    auto it = map.find(key);
    if (it == map.end()) return;
    if (--it->second <= 0) map.erase(it);
}

}  // namespace

bool ConcurrencyLimiter::CanReserveSlot(const SoundEffect* effect) {
    if (effect == nullptr) return false;
    if (const PolyGroup* group = effect->PolyGroup.Get()) {
        const int held = Held(_groupReservations, group);
        // With a limit of 3, 2 playing and 1 held, 2 + 1 >= 3 refuses. A group limit of 0 refuses
        // every start, while an effect limit of 0 means no limit.
        if (_audioTracker.CountPlaying(group) + held >= group->MaxConcurrentSoundsForGroup) {
            DebugAudio::Log("'" + effect->name() + "' not played because group '" + group->name() +
                            "' is at capacity: " + std::to_string(group->MaxConcurrentSoundsForGroup) + ".");
            return false;
        }
        _groupReservations[group] = held + 1;
        return true;
    }
    if (effect->MaxConcurrentSounds > 0) {
        const int held = Held(_reservations, effect);
        if (_audioTracker.CountPlaying(effect) + held >= effect->MaxConcurrentSounds) {
            DebugAudio::Log("Cannot play '" + effect->name() + "' because the concurrency limit of " +
                            std::to_string(effect->MaxConcurrentSounds) + " is reached.");
            return false;
        }
        _reservations[effect] = held + 1;
    }
    return true;
}

// Must choose between group and effect just as CanReserveSlot does, or the wrong count would drop.
void ConcurrencyLimiter::ReleaseSlot(const SoundEffect* effect) {
    if (effect == nullptr) return;
    if (const PolyGroup* group = effect->PolyGroup.Get()) {
        GiveBack(_groupReservations, group);
        return;
    }
    if (effect->MaxConcurrentSounds > 0) GiveBack(_reservations, effect);
}

int ConcurrencyLimiter::Reservations(const SoundEffect* effect) const {
    return Held(_reservations, effect);
}

int ConcurrencyLimiter::Reservations(const PolyGroup* group) const {
    return Held(_groupReservations, group);
}

}  // namespace vexa
