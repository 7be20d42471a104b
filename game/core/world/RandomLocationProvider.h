// `RandomLocationProvider`: a new random point in the ground-plane ring between two radii around a start, each time.
#pragma once

#include "game/core/world/IPointOfInterestProvider.h"

namespace vexa {

class RandomLocationProvider : public IPointOfInterestProvider {
public:
    RandomLocationProvider(engine::Vector3 start, float minRadius, float maxRadius)
        : _start(start), _minRadius(minRadius), _maxRadius(maxRadius) {}

    engine::Vector3 GetPointOfInterest() override;

private:
    engine::Vector3 _start;
    float _minRadius;
    float _maxRadius;
};

}  // namespace vexa
