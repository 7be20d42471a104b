/*
 * Tells which parts of a camera offset carry a real change and registers the fields for
 * reflection.
 */
#include "game/actors/camera/CameraSettingsOffset.h"

#include <cmath>
#include <limits>

#include "engine/reflect/Reflect.h"

namespace vexa {
namespace {

bool DiffersFromZero(const engine::Vector3& v) {
    // Compares the squared length, which avoids a square root: 0.001 on one axis gives 1e-6 and
    // counts, while 0.000001 gives 1e-12 and reads as zero.
    return glm::dot(v, v) >= 1e-10f;
}

}  // namespace

bool CameraSettingsOffset::HasFov() const {
    // Far stricter than the vector test: a lens offset of 0.000001 still counts.
    return std::fabs(fovOffset) > std::numeric_limits<float>::denorm_min();
}

bool CameraSettingsOffset::HasPosition() const {
    return DiffersFromZero(positionOffset);
}

bool CameraSettingsOffset::HasRotation() const {
    return DiffersFromZero(rotationOffset);
}

void CameraSettingsOffset::Reflect(engine::TypeBuilder<CameraSettingsOffset>& t) {
    t.Field("fovOffset", &CameraSettingsOffset::fovOffset)
        .Field("positionOffset", &CameraSettingsOffset::positionOffset)
        .Field("rotationOffset", &CameraSettingsOffset::rotationOffset);
}

namespace {
const engine::TypeRegistrar<CameraSettingsOffset> registrar("CameraSettingsOffset");
}

}  // namespace vexa
