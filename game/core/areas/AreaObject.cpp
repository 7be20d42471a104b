/*
 * Switches the whole scene object on or off from the lock flag its area passes in. With `locked`
 * true, Activate hides the object and Deactivate shows it; false reverses both. The area holds a
 * direct reference, so it can still reach an object that is switched off.
 */
#include "game/core/areas/AreaObject.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AreaObject::ToggleLocked(bool locked) {
    switch (_action) {
        case UnlockAction::Activate:
            sceneObject().SetActive(!locked);
            break;
        case UnlockAction::Deactivate:
            sceneObject().SetActive(locked);
            break;
    }
}

void AreaObject::Reflect(engine::TypeBuilder<AreaObject>& t) {
    t.Field("_action", &AreaObject::_action);
}

namespace {
const engine::EnumRegistrar<AreaObject::UnlockAction> actionRegistrar(
    "AreaObject.UnlockAction",
    {{"Activate", AreaObject::UnlockAction::Activate}, {"Deactivate", AreaObject::UnlockAction::Deactivate}});
const engine::TypeRegistrar<AreaObject> registrar("AreaObject");
}  // namespace

}  // namespace vexa
