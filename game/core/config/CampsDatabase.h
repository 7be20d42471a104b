// `CampsDatabase`: the camp configuration of each player evolution index, read with the index clamped into the list.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/core/config/CampSpawnConfig.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CampsDatabase : public engine::DataAsset {
public:
    // The config at the clamped index; null (with a warning naming the asset) when the list is empty. The config
    // is the asset's own, so the counts it settles stay for the whole run.
    CampSpawnConfig* GetCampConfigByEvo(int evolutionIndex);

    static void Reflect(engine::TypeBuilder<CampsDatabase>& t);

private:
    std::vector<CampSpawnConfig> _campSpawnConfigs;
};

}  // namespace vexa
