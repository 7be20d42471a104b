// `TogglePoison`: keeps a poison effect playing exactly while its target is poisoned.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ParticleSystem;
}

namespace vexa {

class Target;

class TogglePoison : public engine::Component {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<TogglePoison>& t);

private:
    engine::Ref<Target> _target;
    engine::Ref<engine::ParticleSystem> _poisonEffect;
};

}  // namespace vexa
