/*
 * Spawns an effect from the template's root on each hit, moves it to the point of the receiver
 * closest to the attacker, then plays up to three sounds on the effect's transform. The effect
 * carries the sounds, so a hit that yields no effect is silent as well.
 */
#include "game/actors/vfx/ReceiveDamageEffect.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/actors/targets/IDamageReceiver.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

void ReceiveDamageEffect::OnDamageReceived(const IAttackInfoProvider& attackInfo) {
    IDamageReceiver* hit = Receiver();
    const engine::Transform* attacker = attackInfo.Transform();
    if (hit == nullptr) return;
    // An attack without a transform falls back to this component's own position as the point to
    // measure from.
    const engine::Vector3 from = attacker != nullptr ? attacker->position() : transform().position();
    engine::Template* source = _damageVfxTemplate.Get();
    // A missing template or an empty root ends in the same null as a failed creation, so one check
    // below covers them all.
    PoolableVFX* effect = source != nullptr && source->root() != nullptr
                              ? PoolableVFX::CreateForGameplay(source->root()->GetComponent<PoolableVFX>())
                              : nullptr;
    if (effect == nullptr) return;
    engine::Transform* at = &effect->transform();
    // Placed before any sound starts, because the sounds are given this transform to play at.
    at->SetPosition(hit->ClosestPoint(from));
    // A slot the content leaves empty is no sound, not a missing one: a spark without its own sounds would otherwise
    // warn on every hit of every fight.
    const auto play = [at](const engine::Ref<SoundEffect>& sound) {
        if (!sound.IsNull()) SoundEffect::Play3D(sound.Get(), at);
    };
    play(_damageSound);
    play(_damageSound2);
    // The player is looked for on the attacker's own object only, not on its parents.
    if (attacker != nullptr && attacker->sceneObject().GetComponent<Player>() != nullptr) play(_damageByPlayerSound);
}

void ReceiveDamageEffect::Reflect(engine::TypeBuilder<ReceiveDamageEffect>& t) {
    t.Base<ReceiveDamageCallback>()
        .Field("_damageVfxTemplate", &ReceiveDamageEffect::_damageVfxTemplate)
        .Field("_damageSound", &ReceiveDamageEffect::_damageSound)
        .Field("_damageSound2", &ReceiveDamageEffect::_damageSound2)
        .Field("_damageByPlayerSound", &ReceiveDamageEffect::_damageByPlayerSound);
}

namespace {
const engine::TypeRegistrar<ReceiveDamageEffect> registrar("ReceiveDamageEffect");
}

}  // namespace vexa
