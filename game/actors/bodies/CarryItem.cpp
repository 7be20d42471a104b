/*
 * Switches a prop between following a bone and free physics. Attach makes the rigidbody kinematic
 * so that the simulation does not pull the prop off its parent, and Detach reverses that.
 */
#include "game/actors/bodies/CarryItem.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void CarryItem::Attach(engine::Transform* parent) {
    if (engine::Rigidbody* rb = _rb.Get()) rb->SetIsKinematic(true);
    transform().SetParent(parent, false);
    transform().SetLocalPosition(engine::Vector3(0.0f));
    transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void CarryItem::Detach() {
    transform().SetParent(nullptr, true);
    engine::Rigidbody* rb = _rb.Get();
    if (rb == nullptr) return;
    // Must come before the force, since a kinematic body does not react to forces.
    rb->SetIsKinematic(false);
    rb->AddExplosionForce(PopForce, rb->position(), PopRadius, PopUpwardsModifier);
}

void CarryItem::Reflect(engine::TypeBuilder<CarryItem>& t) {
    t.Field("_bodyPart", &CarryItem::_bodyPart).Field("_rb", &CarryItem::_rb);
}

namespace {
const engine::TypeRegistrar<CarryItem> registrar("CarryItem");
}

}  // namespace vexa
