/*
 * Declares the task's two inputs so that authored trees can bind them, and registers it by name;
 * it overrides no callback of its base.
 */
#include "game/actors/ai/AreStationaryWeaponsReady.h"

#include "game/actors/animation/Animation.h"

#include "game/actors/agents/AIAgent.h"

namespace vexa {

void AreStationaryWeaponsReady::Reflect(engine::bt::TaskBuilder<AreStationaryWeaponsReady>& t) {
    t.Input("agent", &AreStationaryWeaponsReady::agent)
        .Input("readyAnimation", &AreStationaryWeaponsReady::readyAnimation);
}

namespace {
const engine::bt::TaskRegistrar<AreStationaryWeaponsReady> registrar("AreStationaryWeaponsReady");
}

}  // namespace vexa
