/*
 * Adds three effects to the enemy set, played in the same way as the inherited ones. Enabling,
 * disabling and the reaction to the soldier's death all come from `EnemySoundsNew`.
 */
#include "game/actors/audio/TractorSounds.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/audio/HookSound.h"

namespace vexa {

// No handle to the started sound is kept, so nothing in this class can stop it early.
void TractorSounds::TractorChargeSfx() {
    HookSound::PlayFollowing(_tractorCharge.Get(), transform());
}
void TractorSounds::TractorFlamethrowerSfx() {
    HookSound::PlayFollowing(_tractorFlamethrower.Get(), transform());
}
void TractorSounds::TractorSmokeSfx() {
    HookSound::PlayFollowing(_tractorSmoke.Get(), transform());
}

void TractorSounds::Reflect(engine::TypeBuilder<TractorSounds>& t) {
    // The inherited slots and methods come in through the base entry and are not listed again.
    t.Base<EnemySoundsNew>()
        .Field("_tractorCharge", &TractorSounds::_tractorCharge)
        .Field("_tractorFlamethrower", &TractorSounds::_tractorFlamethrower)
        .Field("_tractorSmoke", &TractorSounds::_tractorSmoke)
        .Method("TractorChargeSfx", &TractorSounds::TractorChargeSfx)
        .Method("TractorFlamethrowerSfx", &TractorSounds::TractorFlamethrowerSfx)
        .Method("TractorSmokeSfx", &TractorSounds::TractorSmokeSfx);
}

namespace {
const engine::TypeRegistrar<TractorSounds> registrar("TractorSounds");
}  // namespace

}  // namespace vexa
