// A volume that shows the coming-soon bubble while the player stands in it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class ComingSoonPopoverTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<ComingSoonPopoverTrigger>& t);

private:
    engine::Vector3 _uiWorldOffset{0.0f};
};

}  // namespace vexa
