// Something an edge-of-screen pointer can point at: a world point and the icon to show.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace vexa {

class IPointable {
public:
    virtual ~IPointable() = default;
    virtual engine::Vector3 GetPointerTarget() const = 0;
    // Null: the pointer shows no icon.
    virtual engine::Sprite* GetPointerIcon() const = 0;
};

}  // namespace vexa
