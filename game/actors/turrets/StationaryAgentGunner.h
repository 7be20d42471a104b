// `StationaryAgentGunner`: an enemy human that never leaves its post: its tree turns a rotating part (its look
// direction), plays the attack clips and fires through its attack module; its death sets off particles, swaps
// objects and blows apart its destructible pieces.
#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/agents/HumanAgent.h"

namespace engine {
class AnimationEventSequence;
class AnimationPlayer;
class AnimationState;
class ClipTransition;
class FractureBody;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class SingleAnimation;

class StationaryAgentGunner : public HumanAgent {
public:
    static constexpr int AttackLayer = 2;
    static constexpr int IdleLayer = 0;

    struct OnDeathParticles {
        engine::Ref<engine::Template> poolableParticleTemplate;
        engine::Ref<engine::Transform> particleTransform;

        static void Reflect(engine::TypeBuilder<OnDeathParticles>& t);
    };

    void Init() override;
    engine::Vector3 GetLookDirection() const override;
    // Its trees ask this to take the gunner's own attack path.
    bool IsStationary() const override { return true; }

    // Nothing while the idle clip still plays.
    void StationaryIdleAnimation();
    // The attack state it plays, or null when nothing can play.
    engine::AnimationState* PrepareForAttack(const engine::ClipTransition& transition,
                                             const engine::AnimationEventSequence* events);
    void PlayShootParticle();

    static void Reflect(engine::TypeBuilder<StationaryAgentGunner>& t);

protected:
    void OnDeath(const IAttackInfoProvider& attack) override;

private:
    engine::AnimationPlayer* Player() const;
    void Explode(const IAttackInfoProvider& attack, const std::vector<engine::Ref<engine::Rigidbody>>& pieces) const;

    engine::Ref<engine::Transform> _rotationTransform;
    engine::Ref<SingleAnimation> _idleAnimation;
    engine::Ref<engine::ParticleSystem> _shootParticle;
    engine::Ref<engine::AnimationPlayer> _additionalAnimationPlayer;
    engine::Ref<SingleAnimation> _additionalIdleAnimation;
    engine::Ref<SingleAnimation> _additionalDeathAnimation;
    std::vector<engine::Ref<engine::SceneObject>> _objectsToDeactivate;
    std::vector<engine::Ref<engine::SceneObject>> _objectsToActivate;
    std::vector<OnDeathParticles> _onKillParticles;
    std::vector<engine::Ref<engine::FractureBody>> _destructibles;
    engine::Ref<engine::Transform> _customForceLocation;
    float _explosionForce = 0.35f;
    float _explosionRadius = 12.0f;
    float _upliftModifier = 0.2f;
    // Owned by the agent's playback component, which outlives them on the agent.
    engine::AnimationState* _attackState = nullptr;
    engine::AnimationState* _idleState = nullptr;
};

}  // namespace vexa
