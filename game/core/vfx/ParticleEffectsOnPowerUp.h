// `ParticleEffectsOnPowerUp`: particles that loop and play while the break power-up is on; switched off, they stop
// emitting and their live particles die out.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "game/core/vfx/BreakPowerUpEffect.h"

namespace vexa {

class ParticleEffectsOnPowerUp : public BreakPowerUpEffect {
public:
    static void Reflect(engine::TypeBuilder<ParticleEffectsOnPowerUp>& t);

protected:
    void Toggle(bool on) override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particlesEffects;
};

}  // namespace vexa
