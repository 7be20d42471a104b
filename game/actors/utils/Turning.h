// `Turning`: a direction turned toward another by a limited angle each frame, as the agents' tasks and the minions'
// parts turn them.
#pragma once

#include "engine/core/Math.h"

namespace vexa {

class Turning {
public:
    // The normalised vector, or zero for one shorter than 0.00001.
    static engine::Vector3 Direction(engine::Vector3 v);
    // Turns `from` toward `to` by at most `maxRadians`; the result has the length of `to` once reached.
    static engine::Vector3 RotateTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians);
};

}  // namespace vexa
