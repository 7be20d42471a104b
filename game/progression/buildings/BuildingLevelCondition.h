// Holds once the registered building of a type has reached a level. While that building is not registered (a raid
// building whose scene is not loaded) the rule does not hold and waits for the building to register.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/types/BuildingType.h"
#include "game/progression/conditions/SubscribableCondition.h"

namespace vexa {

class Building;

class BuildingLevelCondition : public SubscribableCondition {
public:
    BuildingLevelCondition() = default;
    BuildingLevelCondition(BuildingType type, int level) : _buildingType(type), _level(level) {}
    BuildingLevelCondition(const BuildingLevelCondition& other);
    BuildingLevelCondition& operator=(const BuildingLevelCondition&) = delete;
    ~BuildingLevelCondition() override;

    bool IsConditionMet() const override;

    static void Reflect(engine::TypeBuilder<BuildingLevelCondition>& t);

protected:
    void SubscribeConditionMetListener() override;
    void UnsubscribeConditionMetListener() override;

private:
    // The registered building, cached; asked for again while it is missing or destroyed.
    Building* GetBuilding() const;
    void OnLevelledUp(int) { NotifyChange(); }
    void OnBuildingAdded(Building* building);

    BuildingType _buildingType = BuildingType::Invalid;
    int _level = 0;
    mutable engine::Ref<Building> _building;
    engine::Ref<Building> _listenedBuilding;
    bool _waitingForBuilding = false;
};

}  // namespace vexa
