// A change to the player camera's lens, framing offset and rotation, added to the values it had at the start.
#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct CameraSettingsOffset {
    float fovOffset = 0.0f;
    engine::Vector3 positionOffset{0.0f};
    engine::Vector3 rotationOffset{0.0f};  // Euler degrees

    CameraSettingsOffset() = default;
    CameraSettingsOffset(float fov, float positionX, float positionY, float positionZ, float rotationX, float rotationY,
                         float rotationZ)
        : fovOffset(fov),
          positionOffset(positionX, positionY, positionZ),
          rotationOffset(rotationX, rotationY, rotationZ) {}

    // Any non-zero part counts: a request that leaves a part at zero lets another request supply it.
    bool HasFov() const;
    bool HasPosition() const;
    bool HasRotation() const;

    bool operator==(const CameraSettingsOffset&) const = default;
    static void Reflect(engine::TypeBuilder<CameraSettingsOffset>& t);
};

}  // namespace vexa
