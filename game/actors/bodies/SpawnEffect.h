// `SpawnEffect`: the particles an agent shows as it appears; placed agents may stop them at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ParticleSystem;
}

namespace vexa {

class SpawnEffect : public engine::Component {
public:
    void Stop();

    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<SpawnEffect>& t);

private:
    engine::Ref<engine::ParticleSystem> _particleEffect;
};

}  // namespace vexa
