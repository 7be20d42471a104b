// `SceneSave`: what the base scene and a raid scene store alike: building records by building number
// ("map int"), unlocked areas and the scene's unique-objects record. The base of `VexaBaseSave` and `RaidSave`;
// never stored alone.
#pragma once

#include <vector>

#include "game/core/save/BuildingSave.h"
#include "game/core/save/GameProgressMark.h"
#include "game/core/save/IntKey.h"
#include "game/core/save/UniqueObjectsSave.h"
#include "game/core/types/AreaType.h"
#include "game/core/types/BuildingType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class SceneSave {
public:
    // The building's record, created and stored when missing.
    BuildingSave& GetBuildingSave(BuildingType type);
    const IntKeyMap<BuildingType, BuildingSave>& BuildingSaves() const { return _buildingSaves; }

    // True while the area is not in the unlocked list.
    bool IsAreaLocked(AreaType type) const;
    // Adds it once.
    void UnlockArea(AreaType type);
    // Removes it when present.
    void DebugRemoveUnlockedArea(AreaType type);
    const std::vector<AreaType>& UnlockedAreas() const { return _unlockedAreas; }

    UniqueObjectsSave& UniqueObjects() { return _uniqueObjectsSave; }
    const UniqueObjectsSave& UniqueObjects() const { return _uniqueObjectsSave; }

    bool operator==(const SceneSave&) const = default;
    static void Reflect(engine::TypeBuilder<SceneSave>& t);

private:
    IntKeyMap<BuildingType, BuildingSave> _buildingSaves;
    std::vector<AreaType> _unlockedAreas;
    UniqueObjectsSave _uniqueObjectsSave;
    GameProgressMark _mark;
};

}  // namespace vexa
