// Marks a surface collider with its kind of ground.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FootstepTriggerType;

class FootstepsSurfaceId : public engine::Component {
public:
    FootstepsSurfaceId();
    ~FootstepsSurfaceId() override;

    engine::Ref<FootstepTriggerType> triggerType;

    static void Reflect(engine::TypeBuilder<FootstepsSurfaceId>& t);
};

}  // namespace vexa
