// `CannonShootEffects`: the shot of a gun's left, right or middle barrel: its muzzle particles and a recoil clip on
// the gun body's playback component.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class ParticleSystem;
}  // namespace engine

namespace vexa {

class CannonShootEffects : public engine::Component {
public:
    static constexpr float ClipFade = 0.1f;

    // A side without particle systems plays no clip.
    virtual void PlayLeft();
    virtual void PlayRight();
    // The middle barrel's particles start before its clip.
    virtual void PlayMiddle();

    static void Reflect(engine::TypeBuilder<CannonShootEffects>& t);

private:
    using Particles = std::vector<engine::Ref<engine::ParticleSystem>>;
    void PlaySide(const Particles& particles, engine::AnimationClip* clip);
    void StopBody();
    void PlayBodyClip(engine::AnimationClip* clip);

    engine::Ref<engine::AnimationPlayer> _playerBodyAnimationPlayer;
    engine::Ref<engine::AnimationClip> _leftAnimationClip;
    engine::Ref<engine::AnimationClip> _rightAnimationClip;
    engine::Ref<engine::AnimationClip> _middleAnimationClip;
    Particles _leftParticles;
    Particles _rightParticles;
    Particles _middleParticles;
};

}  // namespace vexa
