/*
 * Plays the player's sounds and reacts to two events. The `Sfx` methods, registered by name, all
 * go through `Play`. While enabled, the component also listens for the player's location, to
 * restore the ambience, and for the skin switcher's evolution event, to play the evolution effect.
 * `OnDisable` must undo both registrations that `OnEnable` made.
 */
#include "game/actors/audio/VexaPlayerSoundsNew.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/IAmbienceSourcePlayer.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/actors/player/PlayerSkinSwitcher.h"
#include "game/core/audio/HookSound.h"

namespace vexa {

// The constructor and destructor sit here, where `PlayerSkinSwitcher` is a complete type; the
// header only forward-declares it.
VexaPlayerSoundsNew::VexaPlayerSoundsNew() = default;
VexaPlayerSoundsNew::~VexaPlayerSoundsNew() = default;

void VexaPlayerSoundsNew::OnEnable() {
    // Registered as a pair of object and method, so the removal in `OnDisable` has to name the
    // same pair.
    PlayerLocator::LocationChanged.Add(this, &VexaPlayerSoundsNew::OnLocationChanged);
    if (PlayerSkinSwitcher* switcher = _skinSwitcher.Get()) {
        switcher->EvolveForSound.Add(this, &VexaPlayerSoundsNew::Evolve);
        // Remembered only when a handler was really added, so `OnDisable` knows whether there is
        // one to remove.
        _subscribedSwitcher = switcher;
    }
}

void VexaPlayerSoundsNew::OnDisable() {
    PlayerLocator::LocationChanged.Remove(this, &VexaPlayerSoundsNew::OnLocationChanged);
    if (PlayerSkinSwitcher* switcher = _subscribedSwitcher.Get())
        switcher->EvolveForSound.Remove(this, &VexaPlayerSoundsNew::Evolve);
    // Cleared so that a second disable, or an enable without a switcher, does not remove a handler
    // from the old one again.
    _subscribedSwitcher = nullptr;
}

// The one place where the effects are started; a change to how they follow the player belongs
// here.
void VexaPlayerSoundsNew::Play(const engine::Ref<SoundEffect>& effect) {
    HookSound::PlayFollowing(effect.Get(), transform());
}

void VexaPlayerSoundsNew::RoarSfx() {
    Play(_roarSound);
}
void VexaPlayerSoundsNew::AttackTailSfx() {
    Play(_attackTail);
}
void VexaPlayerSoundsNew::AttackBiteSfx() {
    Play(_attackBite);
}
void VexaPlayerSoundsNew::AttackJumpSfx() {
    Play(_attackJump);
}
void VexaPlayerSoundsNew::AttackSpinSfx() {
    Play(_attackSpin);
}
void VexaPlayerSoundsNew::TakeHitSfx() {
    Play(_takeHit);
}
void VexaPlayerSoundsNew::BodyHitSfx() {
    Play(_bodyHit);
}
void VexaPlayerSoundsNew::DeathSfx() {
    Play(_death);
}
void VexaPlayerSoundsNew::EvolutionSfx() {
    Play(_evolve);
}
// Plays the same effect as `EvolutionSfx` but is reached through the switcher's event rather than
// by name.
void VexaPlayerSoundsNew::Evolve() {
    Play(_evolve);
}

void VexaPlayerSoundsNew::OnLocationChanged(LocationType type) {
    // Going anywhere other than the base leaves the current ambience alone.
    if (type != LocationType::Base) return;
    Audio* audio = Audio::Instance();
    // Either the audio system or its ambience player may be absent, and then the ambience is not
    // touched.
    if (IAmbienceSourcePlayer* ambience = audio != nullptr ? audio->AmbienceSourcePlayer() : nullptr)
        ambience->ApplyAmbience("Default", 5.0f, 5.0f, 0.1f);
}

// `Evolve` and `OnLocationChanged` are left out because events call them, and
// `_subscribedSwitcher` because it is set at run time.
void VexaPlayerSoundsNew::Reflect(engine::TypeBuilder<VexaPlayerSoundsNew>& t) {
    t.Base<AnimationSound>()
        .Field("_roarSound", &VexaPlayerSoundsNew::_roarSound)
        .Field("_attackTail", &VexaPlayerSoundsNew::_attackTail)
        .Field("_attackBite", &VexaPlayerSoundsNew::_attackBite)
        .Field("_attackJump", &VexaPlayerSoundsNew::_attackJump)
        .Field("_attackSpin", &VexaPlayerSoundsNew::_attackSpin)
        .Field("_takeHit", &VexaPlayerSoundsNew::_takeHit)
        .Field("_bodyHit", &VexaPlayerSoundsNew::_bodyHit)
        .Field("_death", &VexaPlayerSoundsNew::_death)
        .Field("_evolve", &VexaPlayerSoundsNew::_evolve)
        .Field("_skinSwitcher", &VexaPlayerSoundsNew::_skinSwitcher)
        .Method("RoarSfx", &VexaPlayerSoundsNew::RoarSfx)
        .Method("AttackTailSfx", &VexaPlayerSoundsNew::AttackTailSfx)
        .Method("AttackBiteSfx", &VexaPlayerSoundsNew::AttackBiteSfx)
        .Method("AttackJumpSfx", &VexaPlayerSoundsNew::AttackJumpSfx)
        .Method("AttackSpinSfx", &VexaPlayerSoundsNew::AttackSpinSfx)
        .Method("TakeHitSfx", &VexaPlayerSoundsNew::TakeHitSfx)
        .Method("BodyHitSfx", &VexaPlayerSoundsNew::BodyHitSfx)
        .Method("DeathSfx", &VexaPlayerSoundsNew::DeathSfx)
        .Method("EvolutionSfx", &VexaPlayerSoundsNew::EvolutionSfx);
}

namespace {
const engine::TypeRegistrar<VexaPlayerSoundsNew> registrar("VexaPlayerSoundsNew");
}  // namespace

}  // namespace vexa
