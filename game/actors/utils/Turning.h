// `Turning`: a direction turned toward another by a limited angle each frame, and a transform turned to face a
// direction on the ground plane, as agents, spells and effects turn.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace vexa {

class Turning {
public:
    // Turns `from` toward `to` by at most `maxRadians`; the result has the length of `to` once reached.
    static engine::Vector3 RotateTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians);
    // The rotation looking along the direction with the world's up; none for a zero direction.
    static engine::Quaternion LookAlong(engine::Vector3 direction);
    // Turns the transform to face the direction's ground part; false, leaving it as it was, when there is none.
    static bool FaceFlat(engine::Transform& transform, engine::Vector3 direction);
};

}  // namespace vexa
