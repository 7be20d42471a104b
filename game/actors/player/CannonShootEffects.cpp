/*
 * Plays a barrel's muzzle particles together with a recoil clip on the gun body. The barrels have
 * their own particles and clips but share one body player, so a new shot cuts off the recoil still
 * running from the last.
 */
#include "game/actors/player/CannonShootEffects.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void CannonShootEffects::PlayLeft() {
    PlaySide(_leftParticles, _leftAnimationClip.Get());
}

void CannonShootEffects::PlayRight() {
    PlaySide(_rightParticles, _rightAnimationClip.Get());
}

void CannonShootEffects::PlayMiddle() {
    // The body is stopped and restarted once per list entry, all within one call, so the last pass
    // leaves the clip freshly started. A null entry still triggers the clip, while an empty list
    // triggers nothing.
    for (const auto& particles : _middleParticles) {
        if (engine::ParticleSystem* system = particles.Get()) system->Play();
        StopBody();
        PlayBodyClip(_middleAnimationClip.Get());
    }
}

void CannonShootEffects::PlaySide(const Particles& particles, engine::AnimationClip* clip) {
    for (const auto& ref : particles) {
        // The recoil restarts from its first frame at every shot, whatever the body played before.
        StopBody();
        if (engine::ParticleSystem* system = ref.Get()) system->Play();
        PlayBodyClip(clip);
    }
}

void CannonShootEffects::StopBody() {
    if (engine::AnimationPlayer* body = _playerBodyAnimationPlayer.Get()) body->Stop();
}

// Callers stop the body first, so a missing clip leaves it stopped rather than continuing the
// previous recoil. Without a body player, the particles still play.
void CannonShootEffects::PlayBodyClip(engine::AnimationClip* clip) {
    engine::AnimationPlayer* body = _playerBodyAnimationPlayer.Get();
    if (body != nullptr && clip != nullptr) body->Play(clip, ClipFade);
}

void CannonShootEffects::Reflect(engine::TypeBuilder<CannonShootEffects>& t) {
    // The three shot methods are reflected by name along with the fields, so renaming one means
    // checking its string here.
    t.Field("_playerBodyAnimationPlayer", &CannonShootEffects::_playerBodyAnimationPlayer)
        .Field("_leftAnimationClip", &CannonShootEffects::_leftAnimationClip)
        .Field("_rightAnimationClip", &CannonShootEffects::_rightAnimationClip)
        .Field("_middleAnimationClip", &CannonShootEffects::_middleAnimationClip)
        .Field("_leftParticles", &CannonShootEffects::_leftParticles)
        .Field("_rightParticles", &CannonShootEffects::_rightParticles)
        .Field("_middleParticles", &CannonShootEffects::_middleParticles)
        .Method("PlayLeft", &CannonShootEffects::PlayLeft)
        .Method("PlayRight", &CannonShootEffects::PlayRight)
        .Method("PlayMiddle", &CannonShootEffects::PlayMiddle);
}

namespace {
const engine::TypeRegistrar<CannonShootEffects> registrar("CannonShootEffects");
}

}  // namespace vexa
