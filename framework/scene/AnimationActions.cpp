/*
 * Exposes the lists and CallEvent through reflection, so that the method can be called by name.
 */
#include "framework/scene/AnimationActions.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AnimationActions::CallEvent(int i) {
    // With three lists, 0 to 2 are raised, while -1 and 3 return here before the vector is
    // indexed.
    if (i < 0 || static_cast<size_t>(i) >= actions.size()) return;
    actions[static_cast<size_t>(i)].Invoke();
}

void AnimationActions::Reflect(engine::TypeBuilder<AnimationActions>& t) {
    t.Field("actions", &AnimationActions::actions).Method("CallEvent", &AnimationActions::CallEvent);
}

namespace {
const engine::TypeRegistrar<AnimationActions> registrar("AnimationActions");
}  // namespace

}  // namespace vexa
