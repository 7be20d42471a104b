// The registry through which everything finds a building by its type: the first building of a type to wake wins.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/types/BuildingType.h"

namespace vexa {

class Building;
class GameProgressSave;

class BuildingManager {
public:
    // After a building is registered and initialised (rules waiting for a building that was missing follow it).
    static engine::Event<Building*> BuildingAdded;
    // After any building's LevelledUp: every building refreshes its actions, whose unlock rules may name it.
    static engine::Event<Building*> BuildingLevelledUp;

    // Null when no building of that type is registered (or it was destroyed).
    static Building* GetBuilding(BuildingType type);
    // In registration order.
    static std::vector<Building*> GetAllBuildings();
    // The game-progress record of the save store; null without one.
    static GameProgressSave* ProgressSave();

    // Registers it (unless its type is taken), finds its record from its scene and initialises it.
    static void OnBuildingAdded(Building& building);
    static void OnBuildingRemoved(Building& building);

    static void ResetForTests();

private:
    static std::vector<std::pair<BuildingType, engine::Ref<Building>>> _buildingMap;
};

}  // namespace vexa
