/*
 * Turns authored clip settings into a ClipState and works out how long a play can last.
 * CreateState passes on only the clip; speed and start time reach the state through Apply.
 */
#include "engine/anim/ClipTransition.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

std::unique_ptr<AnimationState> ClipTransition::CreateState() const {
    return std::make_unique<ClipState>(Clip.Get());
}

void ClipTransition::Apply(AnimationState& state) const {
    state.SetSpeed(speed);
    // Setting the time counts as a jump, so events exactly at the start time fire on the next
    // advance.
    if (normalizedStartTime) state.SetNormalizedTime(*normalizedStartTime);
}

// A 2 s clip started at 0.25 with speed 0.5 gives 2 * 0.75 / 0.5 = 3 s.
float ClipTransition::MaximumDuration() const {
    const AnimationClip* clip = Clip.Get();
    if (clip == nullptr) return 0.0f;
    const float start = normalizedStartTime.value_or(0.0f);
    const float rate = std::abs(speed);
    // A still transition lasts as long as its clip, never forever.
    return clip->length * (1.0f - start) / (rate > 0.0f ? rate : 1.0f);
}

void ClipTransition::Reflect(TypeBuilder<ClipTransition>& t) {
    t.Field("Clip", &ClipTransition::Clip)
        .Field("fadeDuration", &ClipTransition::fadeDuration)
        .Field("speed", &ClipTransition::speed)
        .Field("normalizedStartTime", &ClipTransition::normalizedStartTime);
}

namespace {
const TypeRegistrar<ClipTransition> registrar("ClipTransition");
}

}  // namespace engine
