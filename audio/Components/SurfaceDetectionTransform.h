// The detection anchor: when enabled, the footsteps and area modules follow this object.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SurfaceDetectionTransform : public engine::Component {
public:
    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<SurfaceDetectionTransform>& t);
};

}  // namespace vexa
