/*
 * Each frame in which the transform is flagged as changed, lowers the enabled axes of the local
 * scale to their maximum.
 */
#include "framework/scene/MaxScaleLimit.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void MaxScaleLimit::Update() {
    engine::Transform& node = transform();
    // The changed flag is left as it is: others may read it this frame.
    if (!node.hasChanged()) return;
    engine::Vector3 scale = node.localScale();
    // Only an upper cap: with limitX on and maxX 2, a scale of (3, 1, 1) becomes (2, 1, 1), while
    // an x of -5 is left alone.
    if (limitX) scale.x = std::min(scale.x, maxX);
    if (limitY) scale.y = std::min(scale.y, maxY);
    if (limitZ) scale.z = std::min(scale.z, maxZ);
    if (scale != node.localScale()) node.SetLocalScale(scale);
}

void MaxScaleLimit::Reflect(engine::TypeBuilder<MaxScaleLimit>& t) {
    t.Field("limitX", &MaxScaleLimit::limitX)
        .Field("maxX", &MaxScaleLimit::maxX)
        .Field("limitY", &MaxScaleLimit::limitY)
        .Field("maxY", &MaxScaleLimit::maxY)
        .Field("limitZ", &MaxScaleLimit::limitZ)
        .Field("maxZ", &MaxScaleLimit::maxZ);
}

namespace {
const engine::TypeRegistrar<MaxScaleLimit> registrar("MaxScaleLimit");
}  // namespace

}  // namespace vexa
