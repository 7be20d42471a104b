/*
 * Stores and returns the Sounds reference, and registers the type so that reflection can reach the
 * private field as well as SetSounds.
 */
#include "audio/Modules/Core/AudioResources.h"

#include "audio/Modules/Core/Sounds.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AudioResources::AudioResources() = default;
AudioResources::~AudioResources() = default;

Sounds* AudioResources::Sounds() const {
    return _sounds.Get();
}

void AudioResources::SetSounds(vexa::Sounds* sounds) {
    _sounds = sounds;
}

void AudioResources::Reflect(engine::TypeBuilder<AudioResources>& t) {
    // The string is the field's reflected name, so it has to change together with any data that
    // uses it.
    t.Field("_sounds", &AudioResources::_sounds);
}

namespace {
const engine::TypeRegistrar<AudioResources> registrar("AudioResources");
}

}  // namespace vexa
