// A clip with the fade, speed and start time to play it with.
#pragma once

#include <optional>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ITransition.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class ClipTransition : public ITransition {
public:
    Ref<AnimationClip> Clip;
    float fadeDuration = 0.25f;
    float speed = 1.0f;
    // Unset: a state already playing goes on from where it is.
    std::optional<float> normalizedStartTime;

    std::unique_ptr<AnimationState> CreateState() const override;
    void Apply(AnimationState& state) const override;
    float FadeDuration() const override { return fadeDuration; }
    float MaximumDuration() const override;

    static void Reflect(TypeBuilder<ClipTransition>& t);
};

}  // namespace engine
