// The tractor's sounds (its charge, flamethrower and smoke besides an enemy's set): its animation
// events play where it is and follow it, and its death plays the death and then the body-hit sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class SoundEffect;
class Target;

class TractorSounds : public engine::Component {
public:
    TractorSounds();
    ~TractorSounds() override;

    engine::Ref<SoundEffect> _attack;
    engine::Ref<SoundEffect> _takeHit;
    engine::Ref<SoundEffect> _bodyHit;
    engine::Ref<SoundEffect> _death;
    engine::Ref<SoundEffect> _foot;
    engine::Ref<SoundEffect> _alert;
    engine::Ref<SoundEffect> _tractorCharge;
    engine::Ref<SoundEffect> _tractorFlamethrower;
    engine::Ref<SoundEffect> _tractorSmoke;
    engine::Ref<Target> _soldier;

    void OnEnable() override;
    void OnDisable() override;

    void AttackSfx();
    void TakeHitSfx();
    void BodyHitSfx();
    void DeathSfx();
    void FootSfx();
    void AlertSfx();
    void TractorChargeSfx();
    void TractorFlamethrowerSfx();
    void TractorSmokeSfx();
    void SoldierOnDied(Target& target);

    static void Reflect(engine::TypeBuilder<TractorSounds>& t);

private:
    engine::Subscription _died;
};

}  // namespace vexa
