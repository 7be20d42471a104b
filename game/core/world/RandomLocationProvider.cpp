/*
 * Offsets the start by a newly drawn ring point on each call.
 */
#include "game/core/world/RandomLocationProvider.h"

#include "framework/utils/Utils.h"

namespace vexa {

engine::Vector3 RandomLocationProvider::GetPointOfInterest() {
    return _start + Utils::RandomPointInAnnulusVector3(_minRadius, _maxRadius);
}

}  // namespace vexa
