// `IPointOfInterestProvider`: tells an idle agent where to go.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

class IPointOfInterestProvider {
public:
    virtual ~IPointOfInterestProvider() = default;
    virtual engine::Vector3 GetPointOfInterest() = 0;
};

}  // namespace vexa
