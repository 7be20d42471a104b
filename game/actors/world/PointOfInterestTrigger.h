// The trigger volume of a point of interest: tells the point on the same object when the player enters or leaves.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class PointOfInterestTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<PointOfInterestTrigger>& t);
};

}  // namespace vexa
