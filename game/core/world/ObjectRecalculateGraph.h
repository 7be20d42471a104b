// When its object is switched off (a broken wall, a cleared rock), asks for the navigation graphs to be read again a
// little later over the space its solid collider took.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class ObjectRecalculateGraph : public engine::Component {
public:
    static constexpr float UpdateDelay = 0.1f;

    void Awake() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<ObjectRecalculateGraph>& t);

private:
    std::int32_t _expandAmount = 5;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace vexa
