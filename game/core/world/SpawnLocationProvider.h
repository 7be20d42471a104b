// `SpawnLocationProvider`: a point of interest that stays where the agent appeared, so an idle agent walks back there.
#pragma once

#include "game/core/world/IPointOfInterestProvider.h"

namespace vexa {

class SpawnLocationProvider : public IPointOfInterestProvider {
public:
    explicit SpawnLocationProvider(engine::Vector3 spawnLocation) : _spawnLocation(spawnLocation) {}
    engine::Vector3 GetPointOfInterest() override { return _spawnLocation; }

private:
    engine::Vector3 _spawnLocation;
};

}  // namespace vexa
