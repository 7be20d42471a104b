/*
 * Counts the listed breakables that are still alive; the requirement is met when the count reaches
 * zero.
 */
#include "game/actors/breakables/BreakablesDestroyedRequirement.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/breakables/BreakableObject.h"

namespace vexa {

int BreakablesDestroyedRequirement::GetRequirementValue() const {
    int alive = 0;
    for (const engine::Ref<BreakableObject>& object : _objects) {
        const BreakableObject* breakable = object.Get();
        // An empty reference counts as gone. With one living, one dead and one missing object in
        // the list, the value is 1.
        if (breakable != nullptr && breakable->IsAlive()) ++alive;
    }
    return alive;
}

void BreakablesDestroyedRequirement::Reflect(engine::TypeBuilder<BreakablesDestroyedRequirement>& t) {
    t.Base<BreakableObjectRequirement>().Field("_objects", &BreakablesDestroyedRequirement::_objects);
}

namespace {
const engine::TypeRegistrar<BreakablesDestroyedRequirement> registrar("BreakablesDestroyedRequirement");
}

}  // namespace vexa
