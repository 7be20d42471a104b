// The requirement table of a building action: one entry per level; its length is the action's maximum level unless
// a kind says otherwise.
#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "game/progression/buildings/BuildingActionRequirement.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BuildingActionRequirementData : public engine::DataAsset {
public:
    const std::vector<BuildingActionRequirement>& Requirements() const { return _requirements; }
    std::vector<BuildingActionRequirement>& MutableRequirements() { return _requirements; }

    static void Reflect(engine::TypeBuilder<BuildingActionRequirementData>& t);

private:
    std::vector<BuildingActionRequirement> _requirements;
};

}  // namespace vexa
