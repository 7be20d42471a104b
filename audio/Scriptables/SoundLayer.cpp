/*
 * Registers the four authored settings of an ambient layer with reflection. timer, nextPlayTime
 * and _currentEffect are left out because they are running state, not content.
 */
#include "audio/Scriptables/SoundLayer.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SoundLayer::Reflect(engine::TypeBuilder<SoundLayer>& t) {
    t.Field("soundEffects", &SoundLayer::soundEffects)
        .Field("minTimeBetweenPlays", &SoundLayer::minTimeBetweenPlays)
        .Field("maxTimeBetweenPlays", &SoundLayer::maxTimeBetweenPlays)
        .Field("stopFadeDuration", &SoundLayer::stopFadeDuration);
}

namespace {
const engine::TypeRegistrar<SoundLayer> registrar("SoundLayer");
}  // namespace

}  // namespace vexa
