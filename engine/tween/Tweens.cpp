/*
 * Builds tween cores and hands each to the one TweenManager, which owns it from then on while the
 * caller keeps a handle. Durations of value tweens, punches and shakes pass through Seconds before
 * the core is made. Kills and queries are written as a predicate over a core's target, id or play
 * state, which the manager runs over its tweens.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/CallbackCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/VibrationTweener.h"

namespace engine {

using detail::TweenCore;
using detail::TweenManager;

Tween Tweens::Adopt(std::unique_ptr<TweenCore> core) {
    return Tween(TweenManager::Instance().Adopt(std::move(core)));
}

// Infinity needs the isfinite test, since max alone would let it through. NaN, infinity and -2 all
// give 0, while 0.25 comes back unchanged.
double Tweens::Seconds(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

Tween Tweens::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    // The value lives in the tween itself, so nothing outside can be gone when it runs.
    auto value = std::make_shared<float>(from);
    // Both lambdas hold the same shared float, so it lives as long as either of them. The getter
    // sees `from` until the first write.
    return To([value] { return *value; },
              [value, onValue = std::move(onValue)](float v) {
                  *value = v;
                  if (onValue) onValue(v);
              },
              to, duration);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, const Vector3& punch,
                    float duration, int vibrato, float elasticity) {
    return Adopt(detail::VibrationTweener<Vector3>::Punch(std::move(getter), std::move(setter), punch,
                                                          Seconds(duration), vibrato, elasticity));
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, float duration,
                    const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    return Adopt(detail::VibrationTweener<Vector3>::Shake(std::move(getter), std::move(setter), strength,
                                                          Seconds(duration), vibrato, randomness, fadeOut));
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale) {
    Tween t = Adopt(std::make_unique<detail::CallbackCore>(std::move(call)));
    // The wait is the tween's delay, set through the handle, which is why the core is adopted
    // first.
    return t.SetDelay(seconds).SetUpdate(ignoreTimeScale);
}

Sequence Tweens::NewSequence() {
    return Sequence(TweenManager::Instance().Adopt(std::make_unique<detail::SequenceCore>()));
}

int Tweens::Kill(const Object* target, bool complete) {
    // The handle is read only after this check, so a null or dead target kills nothing.
    if (!IsAlive(target)) return 0;
    const ObjectHandle h = target->handle();
    // Both parts must match: the generation tells apart objects that held the same slot in turn.
    return TweenManager::Instance().KillWhere(
        [h](const TweenCore& c) { return c.target.slot == h.slot && c.target.generation == h.generation; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    // Without this, an empty id would match each tween whose own id is empty.
    if (id.empty()) return 0;
    const std::string key(id);
    return TweenManager::Instance().KillWhere([&key](const TweenCore& c) { return c.id == key; }, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Instance().KillWhere([](const TweenCore&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) {
    if (!IsAlive(target)) return false;
    const ObjectHandle h = target->handle();
    // Paused and completed tweens do not count here, though Kill would still match them.
    return TweenManager::Instance().AnyWhere([h](const TweenCore& c) {
        return c.target.slot == h.slot && c.target.generation == h.generation && c.playing && !c.complete;
    });
}

int Tweens::ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

}  // namespace engine
