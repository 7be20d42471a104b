// A child that trails its parent at the world offset it started with, easing after it each frame and snapping back
// when the parent gets too far ahead.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class ChildTrailingFollow : public engine::Component {
public:
    float DistanceThresholdSqr() const { return _maxDistanceThreshold * _maxDistanceThreshold; }

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<ChildTrailingFollow>& t);

    float _speed = 6.0f;
    bool _useMaxDistanceThreshold = false;
    float _maxDistanceThreshold = 10.0f;

private:
    engine::Ref<engine::Transform> _parent;
    engine::Vector3 _initialWorldOffset{0.0f};
    engine::Vector3 _currentWorldPos{0.0f};
};

}  // namespace vexa
