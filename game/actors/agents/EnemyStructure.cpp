/*
 * Sets the defaults of a destructible building and keeps its collider enabled exactly when
 * ToggleActive last said so.
 */
#include "game/actors/agents/EnemyStructure.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

EnemyStructure::EnemyStructure() {
    // Assigned in the body because these fields are inherited, and an initializer list cannot name
    // a base class's members.
    _upliftModifier = 0.2f;
    _explosionForce = 0.35f;
    _explosionRadius = 12.0f;
    _priority = vexa::TargetPriority::Medium;
}

void EnemyStructure::ToggleActive(bool active) {
    DestructibleTarget::ToggleActive(active);
    if (engine::Collider* collider = Collider()) collider->SetEnabled(active);
}

void EnemyStructure::Reflect(engine::TypeBuilder<EnemyStructure>& t) {
    t.Base<DestructibleTarget>().Field("_maxHealth", &EnemyStructure::_maxHealth);
}

namespace {
const engine::TypeRegistrar<EnemyStructure> registrar("EnemyStructure");
}

}  // namespace vexa
