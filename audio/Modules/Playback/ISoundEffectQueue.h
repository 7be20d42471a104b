// Named queues of sounds, each played one at a time with a pause in between.
#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace vexa {

class SoundEffect;

class ISoundEffectQueue {
public:
    virtual ~ISoundEffectQueue() = default;
    virtual void EnqueueSound(const std::string& queueId, SoundEffect* soundEffect, engine::Transform* transform,
                              float delayInBetweenSounds) = 0;
};

}  // namespace vexa
