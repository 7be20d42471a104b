/*
 * Adds the flames, their sound and the red-power condition to the shared attack action. The base
 * class drives the attack and asks the overrides here for target type, arc and damage. StartAttack
 * turns the flames and the sound on, and Cancel turns both off again.
 */
#include "game/actors/player/PlayerFlamethrowerAction.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerStats.h"
#include "game/actors/targets/BurnableTarget.h"
#include "game/core/remote/Remote.h"

namespace vexa {

bool PlayerFlamethrowerAction::IsAvailable() {
    // The power check comes first, so without a red level the base class's own availability test
    // is not run.
    if (Player::GetAiPowerLevelByType(AiPowerType::Red) <= 0) return false;
    return AbstractPlayerAttackAction::IsAvailable();
}

// Accepts by runtime type: a BurnableTarget or a class derived from it passes, other targetables
// do not.
bool PlayerFlamethrowerAction::IsTargetCorrectType(const ITargetable& targetable) const {
    return dynamic_cast<const BurnableTarget*>(&targetable) != nullptr;
}

float PlayerFlamethrowerAction::AttackArcHalfSize() const {
    return static_cast<float>(Remote::EnemyHitHalfArcSize());
}

// Damage is the player's Damage stat; with no player or no stats yet it is 0 rather than a
// failure.
int PlayerFlamethrowerAction::GetBaseDamage() const {
    const vexa::Player* player = Player();
    const PlayerStats* stats = player != nullptr ? player->Stats() : nullptr;
    return stats != nullptr ? stats->GetValueInt(AgentStatsType::Damage, 0) : 0;
}

void PlayerFlamethrowerAction::StartAttack() {
    AbstractPlayerAttackAction::StartAttack();
    for (const engine::Ref<engine::ParticleSystem>& flame : _flameEffects) {
        // Empty entries in the authored list are skipped, here and in Cancel.
        if (engine::ParticleSystem* particles = flame.Get()) particles->Play();
    }
    // One flame sound per attack start, however many flame effects there are.
    if (_flameSound.Get() != nullptr) SoundEffect::Play3D(_flameSound.Get(), &transform(), &transform());
}

void PlayerFlamethrowerAction::Cancel() {
    AbstractPlayerAttackAction::Cancel();
    for (const engine::Ref<engine::ParticleSystem>& flame : _flameEffects) {
        if (engine::ParticleSystem* particles = flame.Get()) particles->Stop();
    }
    Audio* audio = Audio::Instance();
    IAudioPlayback* playback = audio != nullptr ? audio->Playback() : nullptr;
    // Stops the sound by the transform that StartAttack passed to Play3D. The two must keep using
    // the same one, or the fade would not find the sound.
    if (playback != nullptr && _flameSound.Get() != nullptr)
        playback->FadeoutStopAllEffectForOwner(_flameSound.Get(), &transform(), 0.05f);
}

void PlayerFlamethrowerAction::Reflect(engine::TypeBuilder<PlayerFlamethrowerAction>& t) {
    t.Base<AbstractPlayerAttackAction>()
        .Field("_flameEffects", &PlayerFlamethrowerAction::_flameEffects)
        .Field("_flameSound", &PlayerFlamethrowerAction::_flameSound);
}

namespace {
const engine::TypeRegistrar<PlayerFlamethrowerAction> registrar("PlayerFlamethrowerAction");
}

}  // namespace vexa
