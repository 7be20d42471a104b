// What the music and ambience players share about their own sources: looping 2D children of the module, volume
// fades on real time, and registration with the pause module.
#pragma once

#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
class Transform;
}  // namespace engine

namespace vexa {

class PlayerSources {
public:
    // A looping, flat (2D) source on a new child object of `parent`.
    static engine::AudioSource* CreateLooping(const std::string& name, engine::Transform* parent, float volume,
                                              engine::AudioMixerGroup* group, float reverbZoneMix = 1.0f);
    // Fades the volume to `target` over `duration` seconds of real time; bound to the source, so killing the
    // source's tweens stops it.
    static engine::Tween FadeVolume(engine::AudioSource* source, float target, float duration);
    // With the audio singleton and its pause module; nothing without them.
    static void RegisterForPause(engine::AudioSource* source);
    static void UnregisterFromPause(engine::AudioSource* source);
};

}  // namespace vexa
