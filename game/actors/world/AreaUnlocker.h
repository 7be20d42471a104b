// A trigger volume that unlocks its area when the player walks into it, through the area manager of the scene root
// it belongs to.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/utils/ObjectOwner.h"

namespace vexa {

class Area;

class AreaUnlocker : public engine::Component {
public:
    static constexpr int PlayerLayer = 6;

    vexa::ObjectOwner ObjectOwner() const;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<AreaUnlocker>& t);

private:
    engine::Ref<Area> _area;
};

}  // namespace vexa
