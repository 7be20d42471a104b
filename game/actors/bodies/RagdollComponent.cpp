/*
 * Hands the bones over from animation to physics when the agent dies. The body and collider lists
 * that Toggle works on are reflected fields, which CollectRbsAndColliders can fill from the
 * hierarchy. The force is worked out from the last attacker and applied to the spine alone; the
 * other bones receive no impulse of their own here.
 */
#include "game/actors/bodies/RagdollComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Random.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace vexa {

// Uses find because indexing would insert an empty entry for a missing part and is not allowed on
// a const map. A bone that has been destroyed reads as null too.
engine::Transform* RagdollComponent::GetBodyPart(BodyPart part) const {
    auto it = _bodyParts.find(part);
    return it != _bodyParts.end() ? it->second.Get() : nullptr;
}

void RagdollComponent::Toggle(bool active) {
    for (const auto& ref : _rigidBodies) {
        engine::Rigidbody* rb = ref.Get();
        if (rb == nullptr) continue;
        // The flag is inverted: an active ragdoll is non-kinematic, so the simulation moves it,
        // while an inactive one follows its transform.
        rb->SetIsKinematic(!active);
        rb->SetDetectCollisions(active);
        rb->SetUseGravity(active);
    }
    for (const auto& ref : _colliders)
        if (engine::Collider* collider = ref.Get()) collider->SetEnabled(active);
}

// The direction runs from the attacker to this component's transform, not to the spine. With the
// attacker at (0, 0, 0), this object at (3, 0, 0) and a draw of 400, the result is (400, 0, 0):
// distance does not change the strength.
engine::Vector3 RagdollComponent::CalculateForce(const IAttackInfoProvider* attacker) const {
    const engine::Transform* from = attacker != nullptr ? attacker->Transform() : nullptr;
    // The magnitude is drawn even without a direction, so every death takes the same share of the random stream.
    const int magnitude = Random::Range(MinForce, MaxForceExclusive);
    if (from == nullptr) return engine::Vector3(0.0f);
    const engine::Vector3 direction = engine::math::Normalized(transform().position() - from->position());
    return direction * static_cast<float>(magnitude);
}

void RagdollComponent::ApplyForce(engine::Vector3 force) {
    if (engine::Rigidbody* spine = _spine.Get()) spine->AddForce(force, engine::ForceMode::Impulse);
}

// Clearing first lets this be run again after the hierarchy changes without listing a part twice.
void RagdollComponent::CollectRbsAndColliders() {
    _rigidBodies.clear();
    _colliders.clear();
    // The agent's own collider stays the agent's: only the bones' parts are listed.
    for (engine::Rigidbody* rb : sceneObject().GetComponentsInChildren<engine::Rigidbody>(false))
        if (&rb->sceneObject() != &sceneObject()) _rigidBodies.emplace_back(rb);
    for (engine::Collider* collider : sceneObject().GetComponentsInChildren<engine::Collider>(false))
        if (&collider->sceneObject() != &sceneObject()) _colliders.emplace_back(collider);
}

// Destroys only the physics components, so the bone objects and their transforms stay. The lists
// are cleared afterwards because their references would no longer lead to anything.
void RagdollComponent::DestroyRagdoll() {
    for (const auto& ref : _rigidBodies)
        if (engine::Rigidbody* rb = ref.Get()) engine::Object::Destroy(rb);
    for (const auto& ref : _colliders)
        if (engine::Collider* collider = ref.Get()) engine::Object::Destroy(collider);
    _rigidBodies.clear();
    _colliders.clear();
}

void RagdollComponent::OnAgentDied(Target& target) {
    AIAgent* a = agent();
    // The animator goes off first, as it would otherwise keep posing the bones that physics is
    // about to move.
    if (AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr) animator->Toggle(false);
    Toggle(true);
    // Comes after Toggle because the spine is kinematic until then and would not react to the
    // impulse.
    ApplyForce(CalculateForce(target.GetLastAttacker()));
}

void RagdollComponent::Reflect(engine::TypeBuilder<RagdollComponent>& t) {
    t.Base<AgentComponent>()
        .Field("_rigidBodies", &RagdollComponent::_rigidBodies)
        .Field("_colliders", &RagdollComponent::_colliders)
        .Field("_bodyParts", &RagdollComponent::_bodyParts)
        .Field("_spine", &RagdollComponent::_spine)
        .Method("CollectRbsAndColliders", &RagdollComponent::CollectRbsAndColliders)
        .Method("DestroyRagdoll", &RagdollComponent::DestroyRagdoll);
}

namespace {
using Part = RagdollComponent::BodyPart;
// A new BodyPart value needs an entry here as well, or reflection has no name for it.
const engine::EnumRegistrar<Part> partRegistrar("RagdollComponent.BodyPart", {{"Spine", Part::Spine},
                                                                              {"Head", Part::Head},
                                                                              {"LeftHand", Part::LeftHand},
                                                                              {"RightHand", Part::RightHand},
                                                                              {"LeftLeg", Part::LeftLeg},
                                                                              {"RightLeg", Part::RightLeg}});
const engine::TypeRegistrar<RagdollComponent> registrar("RagdollComponent");
}  // namespace

}  // namespace vexa
