#include "game/actors/audio/TractorSounds.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/Target.h"
#include "game/core/audio/HookSound.h"

namespace vexa {

TractorSounds::TractorSounds() = default;
TractorSounds::~TractorSounds() = default;

void TractorSounds::OnEnable() {
    if (Target* soldier = _soldier.Get()) _died = soldier->Died.Subscribe([this](Target& t) { SoldierOnDied(t); });
}

void TractorSounds::OnDisable() {
    _died.Reset();
}

void TractorSounds::AttackSfx() {
    HookSound::PlayFollowing(_attack.Get(), transform());
}
void TractorSounds::TakeHitSfx() {
    HookSound::PlayFollowing(_takeHit.Get(), transform());
}
void TractorSounds::BodyHitSfx() {
    HookSound::PlayFollowing(_bodyHit.Get(), transform());
}
void TractorSounds::DeathSfx() {
    HookSound::PlayFollowing(_death.Get(), transform());
}
void TractorSounds::FootSfx() {
    HookSound::PlayFollowing(_foot.Get(), transform());
}
void TractorSounds::AlertSfx() {
    HookSound::PlayFollowing(_alert.Get(), transform());
}
void TractorSounds::TractorChargeSfx() {
    HookSound::PlayFollowing(_tractorCharge.Get(), transform());
}
void TractorSounds::TractorFlamethrowerSfx() {
    HookSound::PlayFollowing(_tractorFlamethrower.Get(), transform());
}
void TractorSounds::TractorSmokeSfx() {
    HookSound::PlayFollowing(_tractorSmoke.Get(), transform());
}

void TractorSounds::SoldierOnDied(Target&) {
    HookSound::PlayFollowing(_death.Get(), transform());
    HookSound::PlayFollowing(_bodyHit.Get(), transform());
}

void TractorSounds::Reflect(engine::TypeBuilder<TractorSounds>& t) {
    t.Field("_attack", &TractorSounds::_attack)
        .Field("_takeHit", &TractorSounds::_takeHit)
        .Field("_bodyHit", &TractorSounds::_bodyHit)
        .Field("_death", &TractorSounds::_death)
        .Field("_foot", &TractorSounds::_foot)
        .Field("_alert", &TractorSounds::_alert)
        .Field("_tractorCharge", &TractorSounds::_tractorCharge)
        .Field("_tractorFlamethrower", &TractorSounds::_tractorFlamethrower)
        .Field("_tractorSmoke", &TractorSounds::_tractorSmoke)
        .Field("_soldier", &TractorSounds::_soldier)
        .Method("AttackSfx", &TractorSounds::AttackSfx)
        .Method("TakeHitSfx", &TractorSounds::TakeHitSfx)
        .Method("BodyHitSfx", &TractorSounds::BodyHitSfx)
        .Method("DeathSfx", &TractorSounds::DeathSfx)
        .Method("FootSfx", &TractorSounds::FootSfx)
        .Method("AlertSfx", &TractorSounds::AlertSfx)
        .Method("TractorChargeSfx", &TractorSounds::TractorChargeSfx)
        .Method("TractorFlamethrowerSfx", &TractorSounds::TractorFlamethrowerSfx)
        .Method("TractorSmokeSfx", &TractorSounds::TractorSmokeSfx);
}

namespace {
const engine::TypeRegistrar<TractorSounds> registrar("TractorSounds");
}  // namespace

}  // namespace vexa
