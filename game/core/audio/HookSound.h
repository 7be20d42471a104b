// How the game's sound hooks play: a new instance following a transform, through the audio singleton.
// Without the singleton or its playback module a hook plays nothing, so a scene or template can carry hooks without
// the audio object (a test scene, or the moment after the audio object went away).
#pragma once

namespace engine {
class Transform;
}

namespace vexa {

class SoundEffect;

class HookSound {
public:
    // A new instance that follows `target`, no owner; nothing for a missing effect.
    static void PlayFollowing(SoundEffect* effect, engine::Transform& target);
};

}  // namespace vexa
