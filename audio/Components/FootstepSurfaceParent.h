// Groups surface colliders of one kind while a scene is laid out; the running game reads neither field.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FootstepTriggerType;

class FootstepSurfaceParent : public engine::Component {
public:
    FootstepSurfaceParent();
    ~FootstepSurfaceParent() override;

    engine::Ref<FootstepTriggerType> triggerType;
    int layerMaskValue = 13;

    static void Reflect(engine::TypeBuilder<FootstepSurfaceParent>& t);
};

}  // namespace vexa
