/*
 * Draws one animation by weight on each GetClip call and returns that animation's own clip, so
 * nested random animations draw in turn. The draw reads two parallel lists, built from the
 * authored entries on load.
 */
#include "game/actors/animation/RandomAnimation.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/Utils.h"

namespace vexa {

const engine::ClipTransition* RandomAnimation::GetClip() const {
    Animation* picked = Utils::WeightedRandom(_weightsList, _animationsList);
    return picked != nullptr ? picked->GetClip() : nullptr;
}

void RandomAnimation::OnLoaded() {
    // Without clearing, a second load would add the entries twice.
    _weightsList.clear();
    _animationsList.clear();
    for (const WeightedAnimation& entry : _animations) {
        _weightsList.push_back(entry.weight);
        // An unset entry goes in as null, which keeps weights and animations at matching indices.
        _animationsList.push_back(entry.animation.Get());
    }
}

void RandomAnimation::WeightedAnimation::Reflect(engine::TypeBuilder<WeightedAnimation>& t) {
    t.Field("animation", &WeightedAnimation::animation).Field("weight", &WeightedAnimation::weight);
}

void RandomAnimation::Reflect(engine::TypeBuilder<RandomAnimation>& t) {
    t.Base<Animation>().Field("_animations", &RandomAnimation::_animations);
}

namespace {
const engine::TypeRegistrar<RandomAnimation::WeightedAnimation> weightedRegistrar("RandomAnimation.WeightedAnimation");
const engine::TypeRegistrar<RandomAnimation> registrar("RandomAnimation");
}  // namespace

}  // namespace vexa
