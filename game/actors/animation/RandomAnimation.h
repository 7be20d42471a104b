// `RandomAnimation`: an animation asset that plays one of its animations, drawn by weight each time (entries may be
// random animations themselves).
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

class RandomAnimation : public Animation {
public:
    struct WeightedAnimation {
        engine::Ref<Animation> animation;
        float weight = 1.0f;

        static void Reflect(engine::TypeBuilder<WeightedAnimation>& t);
    };

    const engine::ClipTransition* GetClip() const override;
    // The draw lists follow the authored entries after every load.
    void OnLoaded() override;

    static void Reflect(engine::TypeBuilder<RandomAnimation>& t);

private:
    std::vector<WeightedAnimation> _animations;
    std::vector<float> _weightsList;
    std::vector<Animation*> _animationsList;
};

}  // namespace vexa
