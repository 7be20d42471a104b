/*
 * Makes sure a source is set in Awake, ahead of the inherited Start that registers it; a source
 * that is already assigned is left alone.
 */
#include "audio/Components/AudioSourcePauseable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AudioSourcePauseable::Awake() {
    if (!_audioSource.IsNull()) return;
    engine::AudioSource* own = sceneObject().GetComponent<engine::AudioSource>();
    // A source already on the object is preferred; one is added only when there is none.
    _audioSource = own != nullptr ? own : sceneObject().AddComponent<engine::AudioSource>();
}

void AudioSourcePauseable::Reflect(engine::TypeBuilder<AudioSourcePauseable>& t) {
    t.Base<AudioSourceHelper>();
}

namespace {
const engine::TypeRegistrar<AudioSourcePauseable> registrar("AudioSourcePauseable");
}  // namespace

}  // namespace vexa
