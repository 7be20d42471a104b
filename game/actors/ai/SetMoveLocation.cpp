#include "game/actors/ai/SetMoveLocation.h"

#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/LocationFinderModule.h"

namespace vexa {

engine::bt::TaskStatus SetMoveLocation::OnTick() {
    // Without a module there is nowhere to write; the position keeps its value.
    if (LocationFinderModule* module = locationModule.Value())
        position.SetValue(NearestWalkable(module->GetLocation()));
    return engine::bt::TaskStatus::Success;
}

void SetMoveLocation::Reflect(engine::bt::TaskBuilder<SetMoveLocation>& t) {
    t.Input("position", &SetMoveLocation::position)
        .Input("agent", &SetMoveLocation::agent)
        .Input("locationModule", &SetMoveLocation::locationModule);
}

namespace {
const engine::bt::TaskRegistrar<SetMoveLocation> registrar("SetMoveLocation");
}

}  // namespace vexa
