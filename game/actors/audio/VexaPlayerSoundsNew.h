// The player creature's sounds: its animation events (roar, attacks, hits, death, evolution) play where it is and
// follow it; entering the base brings back the default ambience.
#pragma once

#include "audio/Components/AnimationSound.h"
#include "engine/core/Ref.h"
#include "game/core/level/LocationType.h"

namespace vexa {

class PlayerSkinSwitcher;

class VexaPlayerSoundsNew : public AnimationSound {
public:
    VexaPlayerSoundsNew();
    ~VexaPlayerSoundsNew() override;

    engine::Ref<SoundEffect> _roarSound;
    engine::Ref<SoundEffect> _attackTail;
    engine::Ref<SoundEffect> _attackBite;
    engine::Ref<SoundEffect> _attackJump;
    engine::Ref<SoundEffect> _attackSpin;
    engine::Ref<SoundEffect> _takeHit;
    engine::Ref<SoundEffect> _bodyHit;
    engine::Ref<SoundEffect> _death;
    engine::Ref<SoundEffect> _evolve;
    engine::Ref<PlayerSkinSwitcher> _skinSwitcher;

    void OnEnable() override;
    void OnDisable() override;

    void RoarSfx();
    void AttackTailSfx();
    void AttackBiteSfx();
    void AttackJumpSfx();
    void AttackSpinSfx();
    void TakeHitSfx();
    void BodyHitSfx();
    void DeathSfx();
    void EvolutionSfx();
    void Evolve();
    void OnLocationChanged(LocationType type);

    static void Reflect(engine::TypeBuilder<VexaPlayerSoundsNew>& t);

private:
    void Play(const engine::Ref<SoundEffect>& effect);
    // The switcher subscribed at the last enable, so a later change of the field cannot strand the handler.
    engine::Ref<PlayerSkinSwitcher> _subscribedSwitcher;
};

}  // namespace vexa
