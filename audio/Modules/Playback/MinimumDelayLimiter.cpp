/*
 * Decides whether enough real time has passed since the last recorded start, first for the poly
 * group and then for the effect under its limit mode. Each mode has its own map of start times,
 * and the mode picks the key. Times are written only once both checks have passed, so a refused
 * request does not lengthen the wait. Starts per target, position and caller could pile up without
 * end, so those maps are pruned as they grow.
 */
#include "audio/Modules/Playback/MinimumDelayLimiter.h"

#include <cstdio>
#include <string>

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Playback/ObjectKey.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace vexa {
namespace {

constexpr double kTolerance = 0.0001;
// Past this many entries a keyed map sheds the ones that no longer block anything.
constexpr std::size_t kPruneAbove = 256;

// The tail of a refusal message: 0.123 and 0.5 give "(0.12s < 0.5s).".
std::string Seconds(double elapsed, double minimum) {
    char text[64];
    std::snprintf(text, sizeof(text), "(%.2fs < %gs).", elapsed, minimum);
    return text;
}

// A limit mode that needs a target or a caller the request lacks: limited per effect instead, so the sound is
// heard at all, and said once per effect.
void WarnMissingKey(const SoundEffect* effect, const char* mode, const char* missing) {
    engine::Log::WarningOnce(std::string("audio-limit-key:") + mode + ":" + effect->name(),
                             std::string("Sound effect '") + effect->name() + "' is limited " + mode +
                                 " but was played without a " + missing + "; its minimum delay applies per effect.");
}

}  // namespace

// Only reads the map; the caller records the start after a true result. An effect without a
// minimum passes before any lookup.
template <class K>
bool MinimumDelayLimiter::Check(std::map<K, Stamp>& times, const K& key, const SoundEffect* effect, double now) {
    const double minimum = effect->minimumTimeBetweenCalls;
    if (minimum <= 0.0) return true;
    auto it = times.find(key);
    // A key never started has nothing to wait for, even in the first moments after start-up.
    if (it == times.end()) return true;
    const double elapsed = now - it->second.last;
    if (elapsed < minimum + kTolerance) {
        DebugAudio::Log("Cannot play '" + effect->name() + "': minimum time between calls not met " +
                        Seconds(elapsed, effect->minimumTimeBetweenCalls));
        return false;
    }
    return true;
}

template <class K>
void MinimumDelayLimiter::Record(std::map<K, Stamp>& times, const K& key, const SoundEffect* effect, double now) {
    if (times.size() > kPruneAbove) {
        // Drops just those entries that Check would let pass anyway, so pruning changes no answer.
        // If all entries still block, the map stays above the threshold and is scanned again at
        // the next start.
        std::erase_if(times, [now](const auto& entry) { return entry.second.expires <= now; });
    }
    // A start at 10.0 with a minimum of 0.5 expires at 10.5001, the same bound that Check uses.
    times[key] = Stamp{now, now + static_cast<double>(effect->minimumTimeBetweenCalls) + kTolerance};
}

bool MinimumDelayLimiter::CanPlayByMinimumDelay(const SoundEffect* effect, const engine::Transform* targetTransform,
                                                const engine::Object* context) {
    if (effect == nullptr) return false;
    const double now = engine::Time::realtimeSinceStartup();
    const PolyGroup* group = effect->PolyGroup.Get();
    // False when the group leaves timing to its effects; the group's time is then neither checked
    // nor written.
    const bool groupTimed = group != nullptr && !group->UseSoundEffectMinimumTime;
    if (groupTimed && group->MinimumDelayForGroup > 0.0f) {
        auto it = _lastPlayTimesPerPolyGroup.find(group);
        if (it != _lastPlayTimesPerPolyGroup.end()) {
            const double elapsed = now - it->second;
            if (elapsed < group->MinimumDelayForGroup + kTolerance) {
                DebugAudio::Log("Cannot play '" + effect->name() + "': group '" + group->name() +
                                "' minimum delay not met " + Seconds(elapsed, group->MinimumDelayForGroup));
                return false;
            }
        }
    }

    using Mode = SoundEffect::InstanceLimitMode;
    // A local copy, so the fallback to Global below applies to this request and leaves the
    // effect's setting as it is.
    Mode mode = effect->instanceLimitMode;
    if ((mode == Mode::PerTransform || mode == Mode::PerVector3) && targetTransform == nullptr) {
        WarnMissingKey(effect, mode == Mode::PerTransform ? "per transform" : "per position", "target");
        mode = Mode::Global;
    } else if (mode == Mode::PerContext && context == nullptr) {
        WarnMissingKey(effect, "per context", "context");
        mode = Mode::Global;
    }

    switch (mode) {
        case Mode::PerTransform: {
            // The effect is part of the key, so two effects on one transform do not hold each
            // other back.
            const auto key = std::make_pair(effect, ObjectKey::Of(targetTransform));
            if (!Check(_lastPlayTimesPerTransform, key, effect, now)) return false;
            Record(_lastPlayTimesPerTransform, key, effect, now);
            break;
        }
        case Mode::PerContext: {
            const auto key = std::make_pair(effect, ObjectKey::Of(context));
            if (!Check(_lastPlayTimesPerContext, key, effect, now)) return false;
            Record(_lastPlayTimesPerContext, key, effect, now);
            break;
        }
        case Mode::PerVector3: {
            const engine::Vector3 p = targetTransform->position();
            // Coordinates are compared exactly, so a target that has moved even slightly counts as
            // a new position.
            const auto key = std::make_tuple(effect, p.x, p.y, p.z);
            if (!Check(_lastPlayTimesPerPosition, key, effect, now)) return false;
            Record(_lastPlayTimesPerPosition, key, effect, now);
            break;
        }
        default:
            if (!Check(_lastPlayTimes, effect, effect, now)) return false;
            // This map holds at most one entry per effect and is not pruned, so the expiry stays
            // unused at 0.
            _lastPlayTimes[effect] = Stamp{now, 0.0};
            break;
    }
    // Reached only after the effect's own check, so an effect refused there does not restart the
    // group's delay.
    if (groupTimed) _lastPlayTimesPerPolyGroup[group] = now;
    return true;
}

// Leaves out the maps kept per effect and per group, which do not grow with targets or callers.
std::size_t MinimumDelayLimiter::keyedEntryCount() const {
    return _lastPlayTimesPerTransform.size() + _lastPlayTimesPerPosition.size() + _lastPlayTimesPerContext.size();
}

}  // namespace vexa
