/*
 * Plays a list of sounds at this component's position on each hit, then looks at the attacker to
 * decide whether a second list follows; empty lists simply play nothing.
 */
#include "game/actors/vfx/ReceiveDamageSound.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace vexa {

void ReceiveDamageSound::OnDamageReceived(const IAttackInfoProvider& attackInfo) {
    // Read once, so both lists sound from the same fixed point rather than following the
    // transform.
    const engine::Vector3 position = transform().position();
    for (const engine::Ref<SoundEffect>& sound : _sounds)
        SoundEffect::Play3D(sound.Get(), position);
    const engine::Transform* attacker = attackInfo.Transform();
    // An attacker without a transform counts as not the player; the general sounds have already
    // been started by then.
    if (attacker == nullptr || attacker->sceneObject().GetComponent<Player>() == nullptr) return;
    for (const engine::Ref<SoundEffect>& sound : _playerSounds)
        SoundEffect::Play3D(sound.Get(), position);
}

void ReceiveDamageSound::Reflect(engine::TypeBuilder<ReceiveDamageSound>& t) {
    t.Base<ReceiveDamageCallback>()
        .Field("_sounds", &ReceiveDamageSound::_sounds)
        .Field("_playerSounds", &ReceiveDamageSound::_playerSounds);
}

namespace {
const engine::TypeRegistrar<ReceiveDamageSound> registrar("ReceiveDamageSound");
}

}  // namespace vexa
