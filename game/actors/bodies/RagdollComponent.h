// `RagdollComponent`: the agent's physics body, off (kinematic, colliders off) while the animation drives the bones;
// on death it takes over and the spine is knocked away from the killer.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/actors/agents/AgentComponent.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace vexa {

class IAttackInfoProvider;

class RagdollComponent : public AgentComponent {
public:
    enum class BodyPart : std::uint8_t { Spine = 0, Head = 1, LeftHand = 2, RightHand = 3, LeftLeg = 4, RightLeg = 5 };

    static constexpr int MinForce = 350;
    static constexpr int MaxForceExclusive = 650;

    // The bone of the part; null when the map lacks it.
    engine::Transform* GetBodyPart(BodyPart part) const;
    // On: bodies simulate and collide under gravity, colliders enabled; off: kinematic and without collisions.
    void Toggle(bool active);
    // Away from the attacker, 350..649 strong; zero when the attacker is gone or stands on this point.
    engine::Vector3 CalculateForce(const IAttackInfoProvider* attacker) const;
    void ApplyForce(engine::Vector3 force);

    // Authoring aids: list the enabled bodies and colliders below, or destroy them all.
    void CollectRbsAndColliders();
    void DestroyRagdoll();

    const std::vector<engine::Ref<engine::Rigidbody>>& RigidBodies() const { return _rigidBodies; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

    static void Reflect(engine::TypeBuilder<RagdollComponent>& t);

protected:
    void OnAgentDied(Target& target) override;

private:
    std::vector<engine::Ref<engine::Rigidbody>> _rigidBodies;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::map<BodyPart, engine::Ref<engine::Transform>> _bodyParts;
    engine::Ref<engine::Rigidbody> _spine;
};

}  // namespace vexa
