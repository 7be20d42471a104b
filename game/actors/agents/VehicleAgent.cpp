/*
 * Files a vehicle in the world registry under the human agent type, and registers the vehicle type
 * itself for reflection.
 */
#include "game/actors/agents/VehicleAgent.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/agents/HumanAgent.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void VehicleAgent::Register(engine::Component& registryObject) {
    // Unregister must name the same type as this call, HumanAgent, for the removal to match the
    // entry made here.
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Register<HumanAgent>(&registryObject);
}

void VehicleAgent::Unregister(engine::Component& registryObject) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Unregister<HumanAgent>(&registryObject);
}

void VehicleAgent::Reflect(engine::TypeBuilder<VehicleAgent>& t) {
    t.Base<AIAgent>();
}

namespace {
const engine::TypeRegistrar<VehicleAgent> registrar("VehicleAgent");
}

}  // namespace vexa
