/*
 * Checks a building's level against a threshold and reports when the answer may have changed. It
 * listens to one of two events at a time: LevelledUp of the building if it is registered,
 * otherwise the manager's BuildingAdded until a building of the right type appears. The two
 * listener fields record which subscription is live, so that it can be undone exactly.
 */
#include "game/progression/buildings/BuildingLevelCondition.h"

#include "engine/reflect/Reflect.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingLevelCondition> registrar("BuildingLevelCondition");
}

// The cached building and the subscription fields are left at their defaults: the copy has
// subscribed to nothing itself and must not inherit a claim that it has.
BuildingLevelCondition::BuildingLevelCondition(const BuildingLevelCondition& other)
    : SubscribableCondition(other), _buildingType(other._buildingType), _level(other._level) {}

BuildingLevelCondition::~BuildingLevelCondition() {
    // The events hold this object's address, so it must detach before it is gone. Within a
    // destructor the call resolves to this class's own version.
    UnsubscribeConditionMetListener();
}

Building* BuildingLevelCondition::GetBuilding() const {
    if (_building.Get() == nullptr) _building = BuildingManager::GetBuilding(_buildingType);
    return _building.Get();
}

bool BuildingLevelCondition::IsConditionMet() const {
    const Building* building = GetBuilding();
    // The level is a minimum: with _level 3, levels 3 and 4 pass and 2 does not.
    return building != nullptr && building->Level() >= _level;
}

void BuildingLevelCondition::SubscribeConditionMetListener() {
    // Dropping the old subscription first keeps a repeated call from listening twice, and lets
    // OnBuildingAdded use this same method to move from waiting to LevelledUp.
    UnsubscribeConditionMetListener();
    if (Building* building = GetBuilding()) {
        building->LevelledUp.Add(this, &BuildingLevelCondition::OnLevelledUp);
        _listenedBuilding = building;
        return;
    }
    BuildingManager::BuildingAdded.Add(this, &BuildingLevelCondition::OnBuildingAdded);
    _waitingForBuilding = true;
}

void BuildingLevelCondition::UnsubscribeConditionMetListener() {
    // A destroyed building took its event with it.
    if (Building* building = _listenedBuilding.Get())
        building->LevelledUp.Remove(this, &BuildingLevelCondition::OnLevelledUp);
    _listenedBuilding.Reset();
    if (_waitingForBuilding) BuildingManager::BuildingAdded.Remove(this, &BuildingLevelCondition::OnBuildingAdded);
    _waitingForBuilding = false;
}

void BuildingLevelCondition::OnBuildingAdded(Building* building) {
    // BuildingAdded is raised for buildings of other types as well, so the wait goes on until the
    // type matches.
    if (building == nullptr || building->Type() != _buildingType) return;
    SubscribeConditionMetListener();
    // Its saved level may already hold.
    NotifyChange();
}

void BuildingLevelCondition::Reflect(engine::TypeBuilder<BuildingLevelCondition>& t) {
    t.Base<SubscribableCondition>()
        .Field("_buildingType", &BuildingLevelCondition::_buildingType)
        .Field("_level", &BuildingLevelCondition::_level);
}

}  // namespace vexa
