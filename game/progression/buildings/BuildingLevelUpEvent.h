// Runs an authored reaction on every level-up of a building while enabled.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/EventList.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class Building;

class BuildingLevelUpEvent : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(engine::TypeBuilder<BuildingLevelUpEvent>& t);

private:
    void OnLevelledUp(int) { _levelUpEvent.Invoke(); }

    engine::Ref<Building> _building;
    engine::EventList _levelUpEvent;
    engine::Ref<Building> _listened;
};

}  // namespace vexa
