// One random one-shot layer of an ambient preset: its candidate effects, the wait between plays, and its timer.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;

struct SoundLayer {
    std::vector<engine::Ref<SoundEffect>> soundEffects;
    float minTimeBetweenPlays = 1.0f;
    float maxTimeBetweenPlays = 5.0f;
    float stopFadeDuration = 0.5f;
    float timer = 0.0f;
    float nextPlayTime = 0.0f;
    engine::Ref<SoundEffect> _currentEffect;

    static void Reflect(engine::TypeBuilder<SoundLayer>& t);
};

}  // namespace vexa
