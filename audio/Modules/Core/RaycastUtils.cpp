#include "audio/Modules/Core/RaycastUtils.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace vexa {

bool RaycastUtils::TryPerformRaycast(const engine::Vector3& origin, const engine::Vector3& direction,
                                     engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return engine::Physics::Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool RaycastUtils::IsInLayerMask(const engine::SceneObject& object, int layerMask) {
    return ((static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(object.layer()) & 31u)) & 1u) != 0;
}

}  // namespace vexa
