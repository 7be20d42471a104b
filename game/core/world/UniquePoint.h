// A named point (a transform) other code looks up by id among the registered unique points.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class UniquePoint : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    const std::string& PointId() const { return _id; }
    engine::Transform* PointTransform() const { return _pointTransform.Get(); }
    static void Reflect(engine::TypeBuilder<UniquePoint>& t);

private:
    std::string _id;
    engine::Ref<engine::Transform> _pointTransform;
};

}  // namespace vexa
