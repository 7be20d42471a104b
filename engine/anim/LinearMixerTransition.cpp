/*
 * Turns authored clips and thresholds into a running LinearMixerState and registers the authored
 * fields for reflection. CreateState settles only the blend; the authored speed reaches a state
 * through Apply, so a new state needs both calls.
 */
#include "engine/anim/LinearMixerTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

std::unique_ptr<AnimationState> LinearMixerTransition::CreateState() const {
    std::vector<AnimationClip*> clips;
    std::vector<float> thresholds;
    for (const Child& c : animations) {
        clips.push_back(c.clip.Get());
        thresholds.push_back(c.threshold);
    }
    auto state = std::make_unique<LinearMixerState>(clips, thresholds);
    // The constructor weighted the children for parameter 0; this moves the blend, and with it the
    // length, to the authored start.
    state->SetParameter(defaultParameter);
    return state;
}

void LinearMixerTransition::Apply(AnimationState& state) const {
    state.SetSpeed(speed);
}

// Takes the longest clip, whatever the blend, and skips empty clip references. The sign of the
// speed is dropped, so a 2 second clip at speed -0.5 gives 4 seconds; speed 0 counts as 1 to avoid
// dividing by zero.
float LinearMixerTransition::MaximumDuration() const {
    float longest = 0.0f;
    for (const Child& c : animations)
        if (const AnimationClip* clip = c.clip.Get()) longest = std::max(longest, clip->length);
    const float rate = std::abs(speed);
    return longest / (rate > 0.0f ? rate : 1.0f);
}

void LinearMixerTransition::Child::Reflect(TypeBuilder<Child>& t) {
    t.Field("clip", &Child::clip).Field("threshold", &Child::threshold);
}

void LinearMixerTransition::Reflect(TypeBuilder<LinearMixerTransition>& t) {
    t.Field("animations", &LinearMixerTransition::animations)
        .Field("defaultParameter", &LinearMixerTransition::defaultParameter)
        .Field("fadeDuration", &LinearMixerTransition::fadeDuration)
        .Field("speed", &LinearMixerTransition::speed);
}

namespace {
const TypeRegistrar<LinearMixerTransition::Child> childRegistrar("LinearMixerTransition.Child");
const TypeRegistrar<LinearMixerTransition> registrar("LinearMixerTransition");
}  // namespace

}  // namespace engine
