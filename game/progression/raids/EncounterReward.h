// What an encounter pays once it is completed.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/SpriteRef.h"

namespace vexa {

class EncounterReward {
public:
    virtual ~EncounterReward() = default;

    // Grants it.
    virtual void GetReward() const = 0;
    virtual SpriteRef GetRewardSprite() const = 0;
    virtual std::string GetRewardDescription() const = 0;

    static void Reflect(engine::TypeBuilder<EncounterReward>& t);
};

}  // namespace vexa
