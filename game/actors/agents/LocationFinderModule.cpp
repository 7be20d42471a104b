/*
 * Chooses a position in a fixed order: the provider's point of interest, then the agent's own
 * position, then this module's position when it has no agent.
 */
#include "game/actors/agents/LocationFinderModule.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/core/world/IPointOfInterestProvider.h"

namespace vexa {

engine::Vector3 LocationFinderModule::GetLocation() {
    AIAgent* owner = agent();
    if (owner == nullptr) return transform().position();
    // Asked for on each call, so a changed provider takes effect at the next one.
    IPointOfInterestProvider* provider = owner->PointOfInterestProvider();
    return provider != nullptr ? provider->GetPointOfInterest() : owner->transform().position();
}

void LocationFinderModule::Reflect(engine::TypeBuilder<LocationFinderModule>& t) {
    t.Base<Module>();
}

namespace {
const engine::TypeRegistrar<LocationFinderModule> registrar("LocationFinderModule");
}

}  // namespace vexa
