/*
 * Maps named sound calls to effects, one slot for each call, and hands them to `HookSound`
 * together with this component's transform. The calls are registered by name through reflection.
 * Death also has a route of its own: while the component is enabled it listens to the soldier's
 * `Died` event. No state passes between the calls, so they can come in any order.
 */
#include "game/actors/audio/HumanoidSoundsNew.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/targets/Target.h"
#include "game/core/audio/HookSound.h"

namespace vexa {

// Defined here because the header only forward-declares `SoundEffect` and `Target`, which are
// complete types in this file.
HumanoidSoundsNew::HumanoidSoundsNew() = default;
HumanoidSoundsNew::~HumanoidSoundsNew() = default;

void HumanoidSoundsNew::OnEnable() {
    // Subscribes to the soldier set at this moment; replacing `_soldier` later has no effect until
    // the component is disabled and enabled again. With no soldier set, the death event simply
    // goes unheard.
    if (Target* soldier = _soldier.Get()) _died = soldier->Died.Subscribe([this](Target& t) { SoldierOnDied(t); });
}

void HumanoidSoundsNew::OnDisable() {
    // Ends the callback that holds `this`, so a soldier dying while the component is disabled
    // makes no sound through it.
    _died.Reset();
}

// The `Sfx` methods from here on share one shape: take the effect from its own slot and play it
// following this transform. None of them looks at another slot if its own is empty.
void HumanoidSoundsNew::AttackMeleeSfx() {
    HookSound::PlayFollowing(_attackMelee.Get(), transform());
}
void HumanoidSoundsNew::AttackRangedSfx() {
    HookSound::PlayFollowing(_attackRanged.Get(), transform());
}
void HumanoidSoundsNew::ThrowMolotovSfx() {
    HookSound::PlayFollowing(_throwMolotov.Get(), transform());
}
void HumanoidSoundsNew::AttackSlingshotSfx() {
    HookSound::PlayFollowing(_attackSlingshot.Get(), transform());
}
// A slot of its own, not a choice between the melee and ranged effects.
void HumanoidSoundsNew::AttackSfx() {
    HookSound::PlayFollowing(_attack.Get(), transform());
}
void HumanoidSoundsNew::AttackShamanStaffHit2Sfx() {
    HookSound::PlayFollowing(_attackShamanStaffHit2.Get(), transform());
}
void HumanoidSoundsNew::TakeHitSfx() {
    HookSound::PlayFollowing(_takeHit.Get(), transform());
}
void HumanoidSoundsNew::BodyHitSfx() {
    HookSound::PlayFollowing(_bodyHit.Get(), transform());
}
void HumanoidSoundsNew::DeathSfx() {
    HookSound::PlayFollowing(_death.Get(), transform());
}
void HumanoidSoundsNew::FootSfx() {
    HookSound::PlayFollowing(_foot.Get(), transform());
}
void HumanoidSoundsNew::AlertSfx() {
    HookSound::PlayFollowing(_alert.Get(), transform());
}
// The shaman's alert is separate from the common one, and the caller decides which of the two is
// played.
void HumanoidSoundsNew::AlertShamanSfx() {
    HookSound::PlayFollowing(_alertShaman.Get(), transform());
}
void HumanoidSoundsNew::ShoutShamanSfx() {
    HookSound::PlayFollowing(_shoutShaman.Get(), transform());
}

// The target passed in is ignored: the sounds follow this component's transform, not the
// soldier's.
void HumanoidSoundsNew::SoldierOnDied(Target&) {
    HookSound::PlayFollowing(_death.Get(), transform());
    HookSound::PlayFollowing(_bodyHit.Get(), transform());
}

// A new sound needs four entries: its field and method in the header, and a `Field` and a `Method`
// line here. Without the last two, reflection does not know it by name.
void HumanoidSoundsNew::Reflect(engine::TypeBuilder<HumanoidSoundsNew>& t) {
    t.Base<AnimationSound>()
        .Field("_attackMelee", &HumanoidSoundsNew::_attackMelee)
        .Field("_attackRanged", &HumanoidSoundsNew::_attackRanged)
        .Field("_throwMolotov", &HumanoidSoundsNew::_throwMolotov)
        .Field("_attackSlingshot", &HumanoidSoundsNew::_attackSlingshot)
        .Field("_attack", &HumanoidSoundsNew::_attack)
        .Field("_attackShamanStaffHit2", &HumanoidSoundsNew::_attackShamanStaffHit2)
        .Field("_takeHit", &HumanoidSoundsNew::_takeHit)
        .Field("_bodyHit", &HumanoidSoundsNew::_bodyHit)
        .Field("_death", &HumanoidSoundsNew::_death)
        .Field("_foot", &HumanoidSoundsNew::_foot)
        .Field("_alert", &HumanoidSoundsNew::_alert)
        .Field("_alertShaman", &HumanoidSoundsNew::_alertShaman)
        .Field("_shoutShaman", &HumanoidSoundsNew::_shoutShaman)
        .Field("_soldier", &HumanoidSoundsNew::_soldier)
        .Method("AttackMeleeSfx", &HumanoidSoundsNew::AttackMeleeSfx)
        .Method("AttackRangedSfx", &HumanoidSoundsNew::AttackRangedSfx)
        .Method("ThrowMolotovSfx", &HumanoidSoundsNew::ThrowMolotovSfx)
        .Method("AttackSlingshotSfx", &HumanoidSoundsNew::AttackSlingshotSfx)
        .Method("AttackSfx", &HumanoidSoundsNew::AttackSfx)
        .Method("AttackShamanStaffHit2Sfx", &HumanoidSoundsNew::AttackShamanStaffHit2Sfx)
        .Method("TakeHitSfx", &HumanoidSoundsNew::TakeHitSfx)
        .Method("BodyHitSfx", &HumanoidSoundsNew::BodyHitSfx)
        .Method("DeathSfx", &HumanoidSoundsNew::DeathSfx)
        .Method("FootSfx", &HumanoidSoundsNew::FootSfx)
        .Method("AlertSfx", &HumanoidSoundsNew::AlertSfx)
        .Method("AlertShamanSfx", &HumanoidSoundsNew::AlertShamanSfx)
        .Method("ShoutShamanSfx", &HumanoidSoundsNew::ShoutShamanSfx);
}

namespace {
// Constructed before `main` code uses the type, as a static object of this file.
const engine::TypeRegistrar<HumanoidSoundsNew> registrar("HumanoidSoundsNew");
}  // namespace

}  // namespace vexa
