/*
 * Compares the target's poison state with the effect on every `Update` and starts or stops the
 * effect when they differ.
 */
#include "game/actors/targets/TogglePoison.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void TogglePoison::Update() {
    const Target* target = _target.Get();
    engine::ParticleSystem* effect = _poisonEffect.Get();
    if (target == nullptr || effect == nullptr) return;
    // `Play` is called only on an effect that is not playing, so a poison that lasts many frames
    // does not restart it.
    if (target->IsPoisoned() && !effect->isPlaying()) {
        effect->Play();
    } else if (!target->IsPoisoned() && effect->isPlaying()) {
        effect->Stop();
    }
}

void TogglePoison::Reflect(engine::TypeBuilder<TogglePoison>& t) {
    t.Field("_target", &TogglePoison::_target).Field("_poisonEffect", &TogglePoison::_poisonEffect);
}

namespace {
const engine::TypeRegistrar<TogglePoison> registrar("TogglePoison");
}

}  // namespace vexa
