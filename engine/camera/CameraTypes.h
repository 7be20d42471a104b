// The camera rig's small value types: how a brain blends between virtual cameras, and the pose it blends.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class CameraBlendStyle : std::uint8_t {
    Cut = 0,        // no blend: the new camera takes over at once
    EaseInOut = 1,  // slow start and end
    Linear = 2,
};

// Where a camera is, where it looks and how wide it sees.
struct CameraPose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    // `from` at 0, `to` at 1; the rotation takes the shorter way round.
    static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t);
};

// The blend's weight of the new camera at `t` (0..1) of its time.
float BlendWeight(CameraBlendStyle style, float t);

}  // namespace engine
