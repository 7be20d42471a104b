// `NameDatabase`: the display names of the buildings.
#pragma once

#include <map>
#include <string>

#include "engine/core/DataAsset.h"
#include "game/core/types/BuildingType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class NameDatabase : public engine::DataAsset {
public:
    // What a building without an authored name is called.
    static constexpr const char* DefaultBuildingName = "Contraption";

    std::string GetBuildingName(BuildingType type) const;

    static void Reflect(engine::TypeBuilder<NameDatabase>& t);

private:
    std::map<BuildingType, std::string> _buildingNames;
};

}  // namespace vexa
