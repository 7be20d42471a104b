/*
 * Plays a sound effect on a transform through the current playback module, and drops the request
 * when the effect or the module is absent.
 */
#include "game/core/audio/HookSound.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"

namespace vexa {

void HookSound::PlayFollowing(SoundEffect* effect, engine::Transform& target) {
    if (effect == nullptr) return;
    if (IAudioPlayback* playback = Audio::CurrentPlayback())
        playback->Play3D(effect, &target, 1.0f, nullptr, false, 0, 1.0f, 0.0f);
}

}  // namespace vexa
