// `VignetteControllerTrigger`: a trigger volume that asks for its vignette while the player stands in it.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/vfx/VignetteType.h"

namespace engine {
class Collider;
}

namespace vexa {

class VignetteControllerTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    bool PlayerInTrigger() const { return _playerInTrigger; }

    static void Reflect(engine::TypeBuilder<VignetteControllerTrigger>& t);

private:
    VignetteType _vignetteType = VignetteType::Default;
    bool _playerInTrigger = false;
};

}  // namespace vexa
