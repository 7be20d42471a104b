// Groups area colliders of one kind while a scene is laid out; the running game reads neither field.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AmbientTriggerType;

class AmbientAreaParent : public engine::Component {
public:
    AmbientAreaParent();
    ~AmbientAreaParent() override;

    engine::Ref<AmbientTriggerType> AreaType;
    int layerMaskValue = 15;

    static void Reflect(engine::TypeBuilder<AmbientAreaParent>& t);
};

}  // namespace vexa
