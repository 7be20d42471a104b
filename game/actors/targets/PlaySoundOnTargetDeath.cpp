/*
 * Listens to the target's `Died` event between `OnEnable` and `OnDisable` and answers it with one
 * sound, 3D or 2D as `_play3D` says.
 */
#include "game/actors/targets/PlaySoundOnTargetDeath.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void PlaySoundOnTargetDeath::OnEnable() {
    if (Target* target = _target.Get()) target->Died.Add(this, &PlaySoundOnTargetDeath::OnDied);
}

void PlaySoundOnTargetDeath::OnDisable() {
    if (Target* target = _target.Get()) target->Died.Remove(this, &PlaySoundOnTargetDeath::OnDied);
}

void PlaySoundOnTargetDeath::OnDied(Target&) {
    if (_play3D) {
        // The 3D sound is placed by this component's own transform, not the target's, so it
        // matters which object the component sits on.
        SoundEffect::Play3D(_soundOnDeath.Get(), &transform());
    } else {
        SoundEffect::Play2D(_soundOnDeath.Get(), this);
    }
}

void PlaySoundOnTargetDeath::Reflect(engine::TypeBuilder<PlaySoundOnTargetDeath>& t) {
    t.Field("_target", &PlaySoundOnTargetDeath::_target)
        .Field("_soundOnDeath", &PlaySoundOnTargetDeath::_soundOnDeath)
        .Field("_play3D", &PlaySoundOnTargetDeath::_play3D);
}

namespace {
const engine::TypeRegistrar<PlaySoundOnTargetDeath> registrar("PlaySoundOnTargetDeath");
}

}  // namespace vexa
