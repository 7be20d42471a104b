/*
 * Refreshes the distance low-pass of one source on demand, passing the listener's position, the
 * source's position and its filter holder to the routine of the source pools. Nothing here runs by
 * itself, so a source that moves has to be passed in again.
 */
#include "audio/Modules/Playback/AudioAirAbsorption.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "audio/Modules/Playback/AudioSourcePool.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AudioAirAbsorption::UpdateAirAbsorptionForSource(engine::AudioSource* source) {
    if (source == nullptr) return;
    IAudioPlayback* playback = Audio::CurrentPlayback();
    // Without a playback, distance is measured from the world origin.
    const engine::Vector3 listener = playback != nullptr ? playback->GetListenerPosition() : engine::Vector3(0.0f);
    AudioSourcePool::ApplyAirAbsorption(source->GetComponent<AirAbsorptionFilterHolder>(), listener,
                                        source->transform().position());
}

void AudioAirAbsorption::Reflect(engine::TypeBuilder<AudioAirAbsorption>&) {}

namespace {
const engine::TypeRegistrar<AudioAirAbsorption> registrar("AudioAirAbsorption");
}  // namespace

}  // namespace vexa
