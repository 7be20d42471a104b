// `Unit`: the base of moving characters, the player and the agents.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/actors/targets/Target.h"

namespace vexa {

class Unit : public Target {
public:
    // The model that turns; the unit's own transform keeps its orientation.
    engine::Transform* Visual() const { return _visual.Get(); }
    // Turns the unit to look along the direction in the ground plane.
    virtual void SetLookDirection(engine::Vector3 direction);

    static void Reflect(engine::TypeBuilder<Unit>& t);

protected:
    engine::Ref<engine::Transform> _visual;
};

}  // namespace vexa
