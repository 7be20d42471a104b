// A humanoid enemy's sounds (melee, ranged, molotov, slingshot, the shaman's staff and shouts): its
// animation events play where it is and follow it, and its death plays the death and then the body-hit sound.
#pragma once

#include "audio/Components/AnimationSound.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;
class Target;

class HumanoidSoundsNew : public AnimationSound {
public:
    HumanoidSoundsNew();
    ~HumanoidSoundsNew() override;

    engine::Ref<SoundEffect> _attackMelee;
    engine::Ref<SoundEffect> _attackRanged;
    engine::Ref<SoundEffect> _throwMolotov;
    engine::Ref<SoundEffect> _attackSlingshot;
    engine::Ref<SoundEffect> _attack;
    engine::Ref<SoundEffect> _attackShamanStaffHit2;
    engine::Ref<SoundEffect> _takeHit;
    engine::Ref<SoundEffect> _bodyHit;
    engine::Ref<SoundEffect> _death;
    engine::Ref<SoundEffect> _foot;
    engine::Ref<SoundEffect> _alert;
    engine::Ref<SoundEffect> _alertShaman;
    engine::Ref<SoundEffect> _shoutShaman;
    engine::Ref<Target> _soldier;

    void OnEnable() override;
    void OnDisable() override;

    void AttackMeleeSfx();
    void AttackRangedSfx();
    void ThrowMolotovSfx();
    void AttackSlingshotSfx();
    void AttackSfx();
    void AttackShamanStaffHit2Sfx();
    void TakeHitSfx();
    void BodyHitSfx();
    void DeathSfx();
    void FootSfx();
    void AlertSfx();
    void AlertShamanSfx();
    void ShoutShamanSfx();
    void SoldierOnDied(Target& target);

    static void Reflect(engine::TypeBuilder<HumanoidSoundsNew>& t);

private:
    engine::Subscription _died;
};

}  // namespace vexa
