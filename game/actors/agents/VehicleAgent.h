// `VehicleAgent`: an enemy machine; the registry lists it with the humans, but its death counts no ghoul.
#pragma once

#include "game/actors/agents/AIAgent.h"

namespace vexa {

class VehicleAgent : public AIAgent {
public:
    static constexpr int kEnemyLayer = 6;

    int EnemyLayer() const override { return kEnemyLayer; }
    void Register(engine::Component& registryObject) override;
    void Unregister(engine::Component& registryObject) override;

    static void Reflect(engine::TypeBuilder<VehicleAgent>& t);
};

}  // namespace vexa
