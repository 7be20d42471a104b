// `CarryItem`: a pooled prop an agent carries on a ragdoll bone; dropped with a small pop when the agent dies.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/bodies/RagdollComponent.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace vexa {

class CarryItem : public engine::Component {
public:
    static constexpr float PopForce = 5.0f;
    static constexpr float PopRadius = 1.0f;
    static constexpr float PopUpwardsModifier = 0.1f;

    RagdollComponent::BodyPart BodyPart() const { return _bodyPart; }
    engine::Rigidbody* Rigidbody() const { return _rb.Get(); }

    // Held still at the bone's origin; a null parent leaves it at the world origin.
    void Attach(engine::Transform* parent);
    // Loose in the world where it is, falling after an upward pop.
    void Detach();

    static void Reflect(engine::TypeBuilder<CarryItem>& t);

private:
    RagdollComponent::BodyPart _bodyPart = RagdollComponent::BodyPart::Spine;
    engine::Ref<engine::Rigidbody> _rb;
};

}  // namespace vexa
