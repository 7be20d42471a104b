// A pickup's icon as the loot database sets it on the copies it makes of the generic pickup. The pickup lives above
// the configuration, so it takes the icon through this.
#pragma once

#include "game/core/config/SpriteRef.h"

namespace vexa {

class IPickupIcon {
public:
    virtual ~IPickupIcon() = default;

    virtual void SetIconSprite(const SpriteRef& sprite) = 0;
};

}  // namespace vexa
