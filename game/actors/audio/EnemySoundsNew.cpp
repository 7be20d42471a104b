/*
 * Plays an enemy's sounds, each following this component's transform. There are two ways in: the
 * `Sfx` methods, which reflection registers by name, and the soldier's `Died` event, which is
 * listened to only between `OnEnable` and `OnDisable`.
 */
#include "game/actors/audio/EnemySoundsNew.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/targets/Target.h"
#include "game/core/audio/HookSound.h"

namespace vexa {

// Both are defined here, where `SoundEffect` and `Target` are complete types.
EnemySoundsNew::EnemySoundsNew() = default;
EnemySoundsNew::~EnemySoundsNew() = default;

void EnemySoundsNew::OnEnable() {
    // `_soldier` is read only at this point, so a change to it takes effect at the next enable.
    // Without a soldier the death event is not heard, but the `Sfx` methods still work.
    if (Target* soldier = _soldier.Get()) _died = soldier->Died.Subscribe([this](Target& t) { SoldierOnDied(t); });
}

void EnemySoundsNew::OnDisable() {
    // The callback captures `this`, so it has to be dropped here; enabling again makes a new
    // subscription.
    _died.Reset();
}

void EnemySoundsNew::AttackSfx() {
    HookSound::PlayFollowing(_attack.Get(), transform());
}
void EnemySoundsNew::TakeHitSfx() {
    HookSound::PlayFollowing(_takeHit.Get(), transform());
}
void EnemySoundsNew::BodyHitSfx() {
    HookSound::PlayFollowing(_bodyHit.Get(), transform());
}
void EnemySoundsNew::DeathSfx() {
    HookSound::PlayFollowing(_death.Get(), transform());
}
void EnemySoundsNew::FootSfx() {
    HookSound::PlayFollowing(_foot.Get(), transform());
}
void EnemySoundsNew::AlertSfx() {
    HookSound::PlayFollowing(_alert.Get(), transform());
}

// Starts both effects in the same call, with no delay between them.
void EnemySoundsNew::SoldierOnDied(Target&) {
    HookSound::PlayFollowing(_death.Get(), transform());
    HookSound::PlayFollowing(_bodyHit.Get(), transform());
}

// `SoldierOnDied` is not listed because it is reached through the subscription, not by name.
void EnemySoundsNew::Reflect(engine::TypeBuilder<EnemySoundsNew>& t) {
    t.Field("_attack", &EnemySoundsNew::_attack)
        .Field("_takeHit", &EnemySoundsNew::_takeHit)
        .Field("_bodyHit", &EnemySoundsNew::_bodyHit)
        .Field("_death", &EnemySoundsNew::_death)
        .Field("_foot", &EnemySoundsNew::_foot)
        .Field("_alert", &EnemySoundsNew::_alert)
        .Field("_soldier", &EnemySoundsNew::_soldier)
        .Method("AttackSfx", &EnemySoundsNew::AttackSfx)
        .Method("TakeHitSfx", &EnemySoundsNew::TakeHitSfx)
        .Method("BodyHitSfx", &EnemySoundsNew::BodyHitSfx)
        .Method("DeathSfx", &EnemySoundsNew::DeathSfx)
        .Method("FootSfx", &EnemySoundsNew::FootSfx)
        .Method("AlertSfx", &EnemySoundsNew::AlertSfx);
}

namespace {
const engine::TypeRegistrar<EnemySoundsNew> registrar("EnemySoundsNew");
}  // namespace

}  // namespace vexa
