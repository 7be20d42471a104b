// The ground area of a building action: the player walking in opens the action's widget, walking out closes it.
// Switched off (collider and dashed outline) while the action cannot be used.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace vexa {

class BuildingAction;

class BuildingActionTrigger : public engine::Component {
public:
    void SetAction(BuildingAction* action);
    BuildingAction* Action() const { return _action.Get(); }
    void Toggle(bool on);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void Reflect(engine::TypeBuilder<BuildingActionTrigger>& t);

private:
    engine::Ref<engine::Collider> _trigger;
    engine::Ref<engine::SceneObject> _dashedLine;
    engine::Ref<BuildingAction> _action;
};

}  // namespace vexa
