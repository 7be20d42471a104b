/*
 * Runs the authored list from OnEnable, so switching the component off and on again runs it again.
 */
#include "framework/scene/EnableEvent.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

// Reflected as a method, so an event list can call it by name, for instance to keep later enables
// from raising the list.
void EnableEvent::DestroyThisComponent() {
    engine::Object::Destroy(this);
}

void EnableEvent::OnEnable() {
    whenEnabled.Invoke();
}

void EnableEvent::Reflect(engine::TypeBuilder<EnableEvent>& t) {
    t.Field("whenEnabled", &EnableEvent::whenEnabled)
        .Method("DestroyThisComponent", &EnableEvent::DestroyThisComponent);
}

namespace {
const engine::TypeRegistrar<EnableEvent> registrar("EnableEvent");
}  // namespace

}  // namespace vexa
