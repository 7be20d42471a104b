// `SpawnLocationProvider`: an agent that idles goes back to where it spawned.
#pragma once

#include "game/core/level/IPointOfInterestProvider.h"

namespace vexa {

class SpawnLocationProvider : public IPointOfInterestProvider {
public:
    explicit SpawnLocationProvider(engine::Vector3 spawnLocation) : _spawnLocation(spawnLocation) {}

    engine::Vector3 GetPointOfInterest() override { return _spawnLocation; }

private:
    engine::Vector3 _spawnLocation;
};

}  // namespace vexa
