// `SlashColorOnPowerUp`: the slash particles take the power-up colour while the break power-up is on, and their
// default colour otherwise.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/vfx/BreakPowerUpEffect.h"

namespace vexa {

class SlashColorOnPowerUp : public BreakPowerUpEffect {
public:
    static void Reflect(engine::TypeBuilder<SlashColorOnPowerUp>& t);

protected:
    void Toggle(bool on) override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _slashParticles;
    engine::Color _defaultSlashColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _slashColorOnBreakPowerUp{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace vexa
