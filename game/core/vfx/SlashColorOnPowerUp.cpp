/*
 * Writes one of two authored colours into the start colour of each listed slash particle system,
 * and leaves playback alone.
 */
#include "game/core/vfx/SlashColorOnPowerUp.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

// Both colours start out white, so toggling shows no difference until at least one of them is set.
void SlashColorOnPowerUp::Toggle(bool on) {
    for (const engine::Ref<engine::ParticleSystem>& ref : _slashParticles) {
        if (engine::ParticleSystem* system = ref.Get())
            system->main.startColor = on ? _slashColorOnBreakPowerUp : _defaultSlashColor;
    }
}

void SlashColorOnPowerUp::Reflect(engine::TypeBuilder<SlashColorOnPowerUp>& t) {
    t.Base<BreakPowerUpEffect>()
        .Field("_slashParticles", &SlashColorOnPowerUp::_slashParticles)
        .Field("_defaultSlashColor", &SlashColorOnPowerUp::_defaultSlashColor)
        .Field("_slashColorOnBreakPowerUp", &SlashColorOnPowerUp::_slashColorOnBreakPowerUp);
}

namespace {
const engine::TypeRegistrar<SlashColorOnPowerUp> registrar("SlashColorOnPowerUp");
}

}  // namespace vexa
