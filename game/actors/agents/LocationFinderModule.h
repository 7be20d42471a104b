// `LocationFinderModule`: tells the agent's tree where the agent belongs when it has nothing to do.
#pragma once

#include "engine/core/Math.h"
#include "game/actors/agents/Module.h"

namespace vexa {

class LocationFinderModule : public Module {
public:
    Type ModuleType() const override { return Type::FindWhereToGo; }
    // The agent's point of interest; where it stands when it has no provider, or no agent.
    virtual engine::Vector3 GetLocation();

    static void Reflect(engine::TypeBuilder<LocationFinderModule>& t);
};

}  // namespace vexa
