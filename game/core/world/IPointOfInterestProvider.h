// `IPointOfInterestProvider`: where an agent goes when it has nothing to do.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

class IPointOfInterestProvider {
public:
    virtual ~IPointOfInterestProvider() = default;
    virtual engine::Vector3 GetPointOfInterest() = 0;
};

}  // namespace vexa
