// Keeps a sound effect (and, when its poly group asks, the whole group) from starting again too soon, per effect,
// per target, per position or per caller as the effect's limit mode says.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class PolyGroup;
class SoundEffect;

class MinimumDelayLimiter {
public:
    // True records the start at the current real time since start-up.
    bool CanPlayByMinimumDelay(const SoundEffect* effect, const engine::Transform* targetTransform,
                               const engine::Object* context);

    // Entries kept per target, position and caller (expired ones are dropped as these grow).
    std::size_t keyedEntryCount() const;

private:
    struct Stamp {
        double last = 0.0;
        double expires = 0.0;  // from then on the entry blocks nothing
    };
    template <class K>
    static bool Check(std::map<K, Stamp>& times, const K& key, const SoundEffect* effect, double now);
    template <class K>
    static void Record(std::map<K, Stamp>& times, const K& key, const SoundEffect* effect, double now);

    std::map<const SoundEffect*, Stamp> _lastPlayTimes;
    std::map<std::pair<const SoundEffect*, std::uint64_t>, Stamp> _lastPlayTimesPerTransform;
    std::map<std::tuple<const SoundEffect*, float, float, float>, Stamp> _lastPlayTimesPerPosition;
    std::map<std::pair<const SoundEffect*, std::uint64_t>, Stamp> _lastPlayTimesPerContext;
    std::map<const PolyGroup*, double> _lastPlayTimesPerPolyGroup;
};

}  // namespace vexa
