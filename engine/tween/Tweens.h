// The tween module's entry points: tweens of any value, sequences, punches, shakes and delayed calls, and kills by
// target or id. The module owns what runs; callers keep Tween handles. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;

// A module's shortcut for its own component is a few lines, bound so that Kill(&group) and its destruction reach it:
//   const Ref<CanvasGroup> g(group);
//   Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.25f).SetTarget(&group);
// Tweens made before a frame's tween pass run in it; those made during the pass start in the next one.
class Tweens {
public:
    // A tween of the value `getter` reads, written through `setter`, to `end` over `duration` seconds. The
    // getter's type picks the value type (float, int, Vector2/3/4, Quaternion, Color); `end` converts to it. The
    // start value is read when the tween first runs (after its delay).
    template <class Getter, class Setter, class End>
    static Tween To(Getter getter, Setter setter, const End& end, float duration) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::IsTweenable<T>,
                      "Tweens::To tweens float, int, Vector2, Vector3, Vector4, Quaternion or Color values");
        static_assert(!std::is_same_v<T, Quaternion> || std::is_same_v<std::remove_cvref_t<End>, Quaternion>,
                      "a rotation tween takes a Quaternion end (math::Euler turns degrees into one)");
        return Adopt(std::make_unique<detail::Tweener<T>>(std::function<T()>(std::move(getter)),
                                                          std::function<void(const T&)>(std::move(setter)),
                                                          ConvertEnd<T>(end), Seconds(duration)));
    }

    // A tween with no object behind it: `onValue` gets every value from `from` to `to`.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // Swings from the start value towards start + `punch` and back, `vibrato` swings a second, each back swing
    // `elasticity` (0..1) as far past the start; ends exactly on the start value.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                       const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Random offsets within `strength` per axis, `vibrato` a second, each jump turned by up to `randomness` degrees
    // from straight back; shrinking to nothing when `fadeOut`; ends exactly on the start value.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, float duration,
                       const Vector3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // Calls `call` after `seconds` (of unscaled time when `ignoreTimeScale`). Killing it first means no call.
    static Tween DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale = false);
    static Sequence NewSequence();

    // Kills every tween bound to `target` (SetTarget); with `complete` each first jumps to its end and raises
    // OnComplete once. Returns how many. Tweens inside sequences go with their sequence only.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Top-level tweens alive (sequences count once).
    static int ActiveCount();

    // Whole-number tweens round a fractional end half to even, as every float-to-int conversion here does.
    template <class T, class End>
    static T ConvertEnd(const End& end) {
        if constexpr (std::is_same_v<T, int> && std::is_floating_point_v<End>) {
            return math::RoundToInt(static_cast<float>(end));
        } else {
            return static_cast<T>(end);
        }
    }

    // For kinds of tween written outside the module: hands a new one over to run.
    static Tween Adopt(std::unique_ptr<detail::TweenCore> core);
    // Durations and delays below 0 (or not finite) count as 0.
    static double Seconds(float seconds);
};

}  // namespace engine
