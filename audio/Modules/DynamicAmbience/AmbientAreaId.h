// Marks an area collider with its kind of ambient area.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AmbientTriggerType;

class AmbientAreaId : public engine::Component {
public:
    AmbientAreaId();
    ~AmbientAreaId() override;

    engine::Ref<AmbientTriggerType> AmbientAreaType;

    static void Reflect(engine::TypeBuilder<AmbientAreaId>& t);
};

}  // namespace vexa
