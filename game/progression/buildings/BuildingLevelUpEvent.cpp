/*
 * Connects a building's LevelledUp event to an authored event list for as long as the component is
 * enabled. OnEnable remembers the building it subscribed to, and OnDisable detaches from that one.
 */
#include "game/progression/buildings/BuildingLevelUpEvent.h"

#include "engine/reflect/Reflect.h"
#include "game/progression/buildings/Building.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingLevelUpEvent> registrar("BuildingLevelUpEvent");
}

void BuildingLevelUpEvent::OnEnable() {
    if (Building* building = _building.Get()) {
        building->LevelledUp.Add(this, &BuildingLevelUpEvent::OnLevelledUp);
        _listened = building;
    }
}

void BuildingLevelUpEvent::OnDisable() {
    // Uses the remembered building rather than _building, which may have changed since; a
    // destroyed one gives null and is skipped.
    if (Building* building = _listened.Get()) building->LevelledUp.Remove(this, &BuildingLevelUpEvent::OnLevelledUp);
    _listened.Reset();
}

void BuildingLevelUpEvent::Reflect(engine::TypeBuilder<BuildingLevelUpEvent>& t) {
    t.Field("_building", &BuildingLevelUpEvent::_building).Field("_levelUpEvent", &BuildingLevelUpEvent::_levelUpEvent);
}

}  // namespace vexa
