/*
 * Turns the enable and disable callbacks of an object into requests to the current playback
 * module, through one helper that picks 2D or 3D. The enable sound is tagged with this object's
 * transform as owner, and OnDisable stops the loop by that same tag.
 */
#include "audio/Components/SimpleSoundTrigger.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SimpleSoundTrigger::Play(SoundEffect* effect, engine::Transform* owner) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    // No running audio or an unassigned effect means silence, not an error, so either sound field
    // may stay empty.
    if (playback == nullptr || effect == nullptr) return;
    if (is3D) {
        // The position is read once, at this call, so the sound is placed where the object is now.
        playback->Play3D(effect, transform().position(), 1.0f, owner);
    } else {
        playback->Play2D(effect, 1.0f, false, 0, nullptr, owner);
    }
}

void SimpleSoundTrigger::OnEnable() {
    // Owned by this trigger, so stopping its loop leaves the same effect on other objects alone.
    if (playSoundOnEnable) Play(soundToPlayOnEnable.Get(), &transform());
}

void SimpleSoundTrigger::OnDisable() {
    // The loop stops first, and only this trigger's: the disable sound is heard.
    if (loopSound)
        if (IAudioPlayback* playback = Audio::CurrentPlayback())
            if (SoundEffect* effect = soundToPlayOnEnable.Get())
                playback->FadeoutStopAllEffectForOwner(effect, &transform(), 0.0f);
    // Passed without an owner, so a later stop for this owner does not address it, even when both
    // fields hold the same effect.
    if (playSoundOnDisable) Play(soundToPlayOnDisable.Get(), nullptr);
}

void SimpleSoundTrigger::Reflect(engine::TypeBuilder<SimpleSoundTrigger>& t) {
    t.Field("playSoundOnEnable", &SimpleSoundTrigger::playSoundOnEnable)
        .Field("playSoundOnDisable", &SimpleSoundTrigger::playSoundOnDisable)
        .Field("loopSound", &SimpleSoundTrigger::loopSound)
        .Field("is3D", &SimpleSoundTrigger::is3D)
        .Field("soundToPlayOnEnable", &SimpleSoundTrigger::soundToPlayOnEnable)
        .Field("soundToPlayOnDisable", &SimpleSoundTrigger::soundToPlayOnDisable);
}

namespace {
const engine::TypeRegistrar<SimpleSoundTrigger> registrar("SimpleSoundTrigger");
}  // namespace

}  // namespace vexa
