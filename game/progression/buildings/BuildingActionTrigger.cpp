/*
 * Turns the player's entering and leaving of a collider into ToggleInUse calls on the linked
 * action, which passes them on through InUseToggled. The action is not a reflected field, so
 * SetAction has to link it; until then both callbacks do nothing.
 */
#include "game/progression/buildings/BuildingActionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"
#include "game/progression/buildings/BuildingAction.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<BuildingActionTrigger> registrar("BuildingActionTrigger");
}

void BuildingActionTrigger::SetAction(BuildingAction* action) {
    _action = action;
}

void BuildingActionTrigger::Toggle(bool on) {
    // Collider and outline are checked separately, so a trigger that has just one of them still
    // switches it.
    if (engine::Collider* trigger = _trigger.Get()) trigger->SetEnabled(on);
    if (engine::SceneObject* line = _dashedLine.Get()) line->SetActive(on);
}

void BuildingActionTrigger::OnTriggerEnter(engine::Collider& other) {
    // Objects without a Player component on the entering collider must not open the widget.
    if (other.GetComponent<Player>() == nullptr) return;
    if (BuildingAction* action = _action.Get()) action->ToggleInUse(true);
}

void BuildingActionTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.GetComponent<Player>() == nullptr) return;
    if (BuildingAction* action = _action.Get()) action->ToggleInUse(false);
}

void BuildingActionTrigger::Reflect(engine::TypeBuilder<BuildingActionTrigger>& t) {
    t.Field("_trigger", &BuildingActionTrigger::_trigger).Field("_dashedLine", &BuildingActionTrigger::_dashedLine);
}

}  // namespace vexa
