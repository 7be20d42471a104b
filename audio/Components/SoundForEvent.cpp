/*
 * Offers two argument-free calls that send the same effect to the current playback module. While
 * there is no playback module the request is dropped, not queued.
 */
#include "audio/Components/SoundForEvent.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

SoundForEvent::SoundForEvent() = default;
SoundForEvent::~SoundForEvent() = default;

void SoundForEvent::Play() {
    if (IAudioPlayback* playback = Audio::CurrentPlayback()) playback->Play2D(soundToPlay.Get(), 1.0f, false, 0, this);
}

void SoundForEvent::Play3D() {
    // Hands over the transform itself, not a position, so that the playing sound can follow the
    // object.
    if (IAudioPlayback* playback = Audio::CurrentPlayback()) playback->Play3D(soundToPlay.Get(), &transform());
}

void SoundForEvent::Reflect(engine::TypeBuilder<SoundForEvent>& t) {
    // The two Method entries expose the calls by name, next to the effect field.
    t.Field("soundToPlay", &SoundForEvent::soundToPlay)
        .Method("Play", &SoundForEvent::Play)
        .Method("Play3D", &SoundForEvent::Play3D);
}

namespace {
const engine::TypeRegistrar<SoundForEvent> registrar("SoundForEvent");
}  // namespace

}  // namespace vexa
