// `AttackerSpawningData`: the waves of an enemy attack, each a spawn group.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/SpawnGroup.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class AttackerSpawningData : public engine::DataAsset {
public:
    const std::vector<SpawnGroup>& SpawnGroups() const { return _spawnGroups; }

    static void Reflect(engine::TypeBuilder<AttackerSpawningData>& t);

private:
    std::vector<SpawnGroup> _spawnGroups;
};

}  // namespace vexa
