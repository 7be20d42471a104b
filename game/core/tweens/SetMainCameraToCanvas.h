// Gives a world-space canvas the scene's main camera on its first frame, as templates cannot reference it.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SetMainCameraToCanvas : public engine::Component {
public:
    void Start() override;

    static void Reflect(engine::TypeBuilder<SetMainCameraToCanvas>& t);
};

}  // namespace vexa
