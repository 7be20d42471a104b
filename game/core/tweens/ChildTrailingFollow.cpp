/*
 * Keeps the child's world position in a field and writes it back every frame, which undoes the
 * movement the child would get from its parent. Awake records the parent and the starting offset,
 * and LateUpdate then snaps or eases from them.
 */
#include "game/core/tweens/ChildTrailingFollow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void ChildTrailingFollow::Awake() {
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) {
        engine::Log::Warning(sceneObject().name() + " has no parent, removing component.", this);
        // The parent reference is still empty here, so a LateUpdate before the removal does
        // nothing.
        engine::Object::Destroy(this);
        return;
    }
    _parent = parent;
    _initialWorldOffset = transform().position() - parent->position();
    _currentWorldPos = transform().position();
}

void ChildTrailingFollow::LateUpdate() {
    engine::Transform* parent = _parent.Get();
    if (parent == nullptr) return;
    const engine::Vector3 d = _currentWorldPos - parent->position();
    // Compares squares to save a root: at the default 10, a distance of 11 from the parent gives
    // 121 > 100 and snaps.
    if (_useMaxDistanceThreshold && glm::dot(d, d) > DistanceThresholdSqr()) {
        _currentWorldPos = parent->position() + _initialWorldOffset;
        transform().SetPosition(_currentWorldPos);
        return;
    }
    // With an unscaled parent the two conversions cancel its rotation, leaving its position plus
    // the starting world offset.
    const engine::Vector3 goal = parent->TransformPoint(parent->InverseTransformDirection(_initialWorldOffset));
    // At speed 6 a frame of 1/60 s covers a tenth of the gap. The clamp stops a long frame from
    // overshooting: 0.5 s would give 3 and is cut to 1, which lands on the goal.
    const float step = std::clamp(_speed * engine::Time::deltaTime(), 0.0f, 1.0f);
    _currentWorldPos += (goal - _currentWorldPos) * step;
    transform().SetPosition(_currentWorldPos);
}

void ChildTrailingFollow::Reflect(engine::TypeBuilder<ChildTrailingFollow>& t) {
    t.Field("_speed", &ChildTrailingFollow::_speed)
        .Field("_useMaxDistanceThreshold", &ChildTrailingFollow::_useMaxDistanceThreshold)
        .Field("_maxDistanceThreshold", &ChildTrailingFollow::_maxDistanceThreshold);
}

namespace {
const engine::TypeRegistrar<ChildTrailingFollow> registrar("ChildTrailingFollow");
}  // namespace

}  // namespace vexa
