// The spawn and count sounds of a flying currency or item, at once or spaced out through a queue.
#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace vexa {

class IFlyingCurrencySounds {
public:
    virtual ~IFlyingCurrencySounds() = default;
    virtual void CountSoundQueued(const std::string& itemId, engine::Transform* transform = nullptr,
                                  float delayInBetweenQueued = 0.02f) = 0;
    virtual void SpawnSoundQueued(const std::string& itemId, engine::Transform* transform = nullptr,
                                  float delayInBetweenQueued = 0.02f) = 0;
    virtual void CountSoundNoQueue(const std::string& itemId, engine::Transform* transform = nullptr) = 0;
    virtual void SpawnSoundNoQueue(const std::string& itemId, engine::Transform* transform = nullptr) = 0;
};

}  // namespace vexa
