// Something the player can be placed in: a world scene or a hunt level answers where and facing which way.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

class ISpawnPointProvider {
public:
    virtual ~ISpawnPointProvider() = default;
    virtual engine::Vector3 GetSpawnPoint() const = 0;
    virtual engine::Vector3 GetSpawnPointForward() const = 0;
};

}  // namespace vexa
