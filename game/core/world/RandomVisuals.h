// One picture sequence a character may show, with its sound and its weight in the random pick.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Sprite.h"

namespace vexa {

class SoundEffect;

struct RandomVisuals {
    std::vector<engine::Ref<engine::Sprite>> _visualSequence;
    engine::Ref<vexa::SoundEffect> _soundEffect;
    std::int32_t _randomnessWeight = 0;

    const std::vector<engine::Ref<engine::Sprite>>& VisualSequence() const { return _visualSequence; }
    vexa::SoundEffect* SoundEffect() const { return _soundEffect.Get(); }
    std::int32_t RandomnessWeight() const { return _randomnessWeight; }

    static void Reflect(engine::TypeBuilder<RandomVisuals>& t);
};

}  // namespace vexa
