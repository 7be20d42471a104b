/*
 * Checks that the current sound set exists and contains the name before looking the sound up, so a
 * missing set is silent too.
 */
#include "game/actors/attacks/AttackSounds.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Scriptables/SoundEffect.h"

namespace vexa {

void AttackSounds::Play(const std::string& name, engine::Vector3 position) {
    if (name.empty()) return;
    const Sounds* sounds = Audio::CurrentSounds();
    if (sounds != nullptr && sounds->GetSoundDictionary().contains(name))
        SoundEffect::Play3D(sounds->Sound(name), position);
}

}  // namespace vexa
