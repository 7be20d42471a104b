// A linear mixer as authored: clips at thresholds, the parameter a new state starts at, and the fade and speed.
#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ITransition.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class LinearMixerTransition : public ITransition {
public:
    struct Child {
        Ref<AnimationClip> clip;
        float threshold = 0.0f;

        static void Reflect(TypeBuilder<Child>& t);
    };

    std::vector<Child> animations;
    float defaultParameter = 0.0f;
    float fadeDuration = 0.25f;
    float speed = 1.0f;

    std::unique_ptr<AnimationState> CreateState() const override;
    void Apply(AnimationState& state) const override;
    float FadeDuration() const override { return fadeDuration; }
    float MaximumDuration() const override;

    static void Reflect(TypeBuilder<LinearMixerTransition>& t);
};

}  // namespace engine
