/*
 * Registers the picture sequence entry for reflection with its sprites, sound and weight;
 * SoundEffect.h is included because the header only forward-declares that type.
 */
#include "game/core/world/RandomVisuals.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void RandomVisuals::Reflect(engine::TypeBuilder<RandomVisuals>& t) {
    t.Field("_visualSequence", &RandomVisuals::_visualSequence)
        .Field("_soundEffect", &RandomVisuals::_soundEffect)
        .Field("_randomnessWeight", &RandomVisuals::_randomnessWeight);
}

namespace {
const engine::TypeRegistrar<RandomVisuals> registrar("RandomVisuals");
}

}  // namespace vexa
