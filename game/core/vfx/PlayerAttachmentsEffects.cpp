/*
 * Plays one-shot particles for the player's hands, feet, tail and spin, gated by break power. Each
 * call reads the saved power afresh, compares it with the threshold of its body part and then
 * plays the left or right system. Nothing is cached, so a rise in power counts from the next call.
 */
#include "game/core/vfx/PlayerAttachmentsEffects.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/core/save/PlayerSave.h"

namespace vexa {

namespace {

// With no save data the power counts as 0, which is below every threshold here, so no effect
// plays.
int SavedBreakPower() {
    const PlayerSave* save = Save::Instance().GetData<PlayerSave>();
    return save != nullptr ? save->BreakPower() : 0;
}

// Index 0 picks the left system and any other value, negative ones included, picks the right; an
// empty reference plays nothing.
void PlayIf(bool condition, const engine::Ref<engine::ParticleSystem>& left,
            const engine::Ref<engine::ParticleSystem>& right, int index) {
    if (!condition) return;
    engine::ParticleSystem* chosen = index == 0 ? left.Get() : right.Get();
    if (chosen != nullptr) chosen->Play();
}

}  // namespace

void PlayerAttachmentsEffects::PlayHandVfx(int handIndex) {
    PlayIf(SavedBreakPower() > 1, _leftHandVfx, _rightHandVfx, handIndex);
}

// Thresholds rise by body part: at power 2 hands and spin play, at 3 the feet join, at 4 the tail.
void PlayerAttachmentsEffects::PlayFootVfx(int footIndex) {
    PlayIf(SavedBreakPower() > 2, _leftFootVfx, _rightFootVfx, footIndex);
}

void PlayerAttachmentsEffects::PlayTailVfx(int tailIndex) {
    PlayIf(SavedBreakPower() > 3, _leftTailVfx, _rightTailVfx, tailIndex);
}

void PlayerAttachmentsEffects::PlaySpinVfx() {
    if (SavedBreakPower() <= 1) return;
    if (engine::ParticleSystem* spin = _spinVfx.Get()) spin->Play();
}

void PlayerAttachmentsEffects::Reflect(engine::TypeBuilder<PlayerAttachmentsEffects>& t) {
    t.Field("_leftHandVfx", &PlayerAttachmentsEffects::_leftHandVfx)
        .Field("_rightHandVfx", &PlayerAttachmentsEffects::_rightHandVfx)
        .Field("_leftFootVfx", &PlayerAttachmentsEffects::_leftFootVfx)
        .Field("_rightFootVfx", &PlayerAttachmentsEffects::_rightFootVfx)
        .Field("_leftTailVfx", &PlayerAttachmentsEffects::_leftTailVfx)
        .Field("_rightTailVfx", &PlayerAttachmentsEffects::_rightTailVfx)
        .Field("_spinVfx", &PlayerAttachmentsEffects::_spinVfx)
        .Method("PlayHandVfx", &PlayerAttachmentsEffects::PlayHandVfx)
        .Method("PlayFootVfx", &PlayerAttachmentsEffects::PlayFootVfx)
        .Method("PlayTailVfx", &PlayerAttachmentsEffects::PlayTailVfx)
        .Method("PlaySpinVfx", &PlayerAttachmentsEffects::PlaySpinVfx);
}

namespace {
const engine::TypeRegistrar<PlayerAttachmentsEffects> registrar("PlayerAttachmentsEffects");
}

}  // namespace vexa
