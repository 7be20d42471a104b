/*
 * Keeps the registry of live buildings, at most one per type, in static state shared by all
 * callers. Adding a building registers it, initialises it with its owner and save record, and only
 * then announces it; removal takes out its entry. Each change also decides whether the toolbox's
 * building provider points here.
 */
#include "game/progression/buildings/BuildingManager.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/IBuildingProvider.h"
#include "game/progression/buildings/Building.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { BuildingManager::ResetForTests(); }};

// Answers the toolbox's lookups, which cannot reach this folder, while any building is registered.
class RegisteredBuildings : public IBuildingProvider {
public:
    engine::Component* GetBuilding(BuildingType type) const override { return BuildingManager::GetBuilding(type); }
};
RegisteredBuildings registeredBuildings;

// Installs the provider while the registry has entries. When it is empty, the provider is cleared
// only if it is still this one, so one set by other code stays in place.
void KeepProviderCurrent(bool anyBuilding) {
    if (anyBuilding) {
        IBuildingProvider::SetCurrent(&registeredBuildings);
    } else if (IBuildingProvider::Instance() == &registeredBuildings) {
        IBuildingProvider::SetCurrent(nullptr);
    }
}
}  // namespace

engine::Event<Building*> BuildingManager::BuildingAdded;
engine::Event<Building*> BuildingManager::BuildingLevelledUp;
std::vector<std::pair<BuildingType, engine::Ref<Building>>> BuildingManager::_buildingMap;

Building* BuildingManager::GetBuilding(BuildingType type) {
    for (const auto& [key, building] : _buildingMap) {
        // Stopping at the first match is enough because a type never has two entries. The result
        // is null if that building has been destroyed but its entry not yet removed.
        if (key == type) return building.Get();
    }
    return nullptr;
}

std::vector<Building*> BuildingManager::GetAllBuildings() {
    std::vector<Building*> all;
    for (const auto& entry : _buildingMap) {
        if (entry.second.Get() != nullptr) all.push_back(entry.second.Get());
    }
    return all;
}

GameProgressSave* BuildingManager::ProgressSave() {
    return Save::Instance().GetData<GameProgressSave>();
}

void BuildingManager::OnBuildingAdded(Building& building) {
    // An entry whose building is gone no longer holds its type.
    std::erase_if(_buildingMap, [](const auto& entry) { return entry.second.Get() == nullptr; });
    // The first live building of a type keeps the slot. A second one is still initialised below,
    // but lookups do not return it and it is not announced.
    if (GetBuilding(building.Type()) == nullptr) _buildingMap.emplace_back(building.Type(), &building);
    const ObjectOwner owner = GameUtils::GetObjectOwner(building.sceneObject());
    // Init comes before the announcement because listeners read the building at once: a waiting
    // level condition checks its level. An invalid owner or type gets a null save record.
    building.Init(owner,
                  owner != ObjectOwner::Invalid && building.Type() != BuildingType::Invalid ? ProgressSave() : nullptr);
    KeepProviderCurrent(!_buildingMap.empty());
    if (GetBuilding(building.Type()) == &building) BuildingAdded.Raise(&building);
}

void BuildingManager::OnBuildingRemoved(Building& building) {
    std::erase_if(_buildingMap, [&](const auto& entry) {
        // Comparing the building as well as the type means that removing an unregistered duplicate
        // leaves the registered one in place. A dead entry of the same type is dropped along the
        // way.
        return entry.first == building.Type() && (entry.second.Get() == &building || entry.second.Get() == nullptr);
    });
    KeepProviderCurrent(!_buildingMap.empty());
}

void BuildingManager::ResetForTests() {
    _buildingMap.clear();
    // Runs after the map is cleared, so the provider does not outlast the entries it answers from.
    KeepProviderCurrent(false);
    BuildingAdded.Clear();
    BuildingLevelledUp.Clear();
}

}  // namespace vexa
