/*
 * Switches a list of particle systems with the toggle it overrides from its base effect, changing
 * loop flag, object activity and playback together.
 */
#include "game/core/vfx/ParticleEffectsOnPowerUp.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void ParticleEffectsOnPowerUp::Toggle(bool on) {
    for (const engine::Ref<engine::ParticleSystem>& ref : _particlesEffects) {
        engine::ParticleSystem* system = ref.Get();
        // Empty references in the list are skipped, so the remaining systems still toggle.
        if (system == nullptr) continue;
        system->main.loop = on;
        // Done for off as well, because particles already emitted need an active object to finish.
        system->sceneObject().SetActive(true);
        if (on) {
            system->Play(true);
        } else {
            system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
        }
    }
}

void ParticleEffectsOnPowerUp::Reflect(engine::TypeBuilder<ParticleEffectsOnPowerUp>& t) {
    t.Base<BreakPowerUpEffect>().Field("_particlesEffects", &ParticleEffectsOnPowerUp::_particlesEffects);
}

namespace {
const engine::TypeRegistrar<ParticleEffectsOnPowerUp> registrar("ParticleEffectsOnPowerUp");
}

}  // namespace vexa
