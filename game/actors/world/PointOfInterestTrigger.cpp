/*
 * Forwards the player's entering and leaving to the point of interest on the same object, keeping
 * no state of its own.
 */
#include "game/actors/world/PointOfInterestTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/world/PointOfInterest.h"

namespace vexa {

void PointOfInterestTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    // Looked for on this trigger's own object at each event, so the two components must sit
    // together; without a point the event is dropped.
    if (PointOfInterest* point = sceneObject().GetComponent<PointOfInterest>()) point->PlayerEntered();
}

void PointOfInterestTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    if (PointOfInterest* point = sceneObject().GetComponent<PointOfInterest>()) point->PlayerLeft();
}

// Nothing is authored on this type, but the registrar below still makes it known by name.
void PointOfInterestTrigger::Reflect(engine::TypeBuilder<PointOfInterestTrigger>&) {}

namespace {
const engine::TypeRegistrar<PointOfInterestTrigger> registrar("PointOfInterestTrigger");
}

}  // namespace vexa
