/*
 * Registers the common base of the parameter behaviours, which the derived Reflect methods name as
 * their Base; it adds no fields.
 */
#include "framework/scene/AnimParameterBehaviour.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AnimParameterBehaviour::Reflect(engine::TypeBuilder<AnimParameterBehaviour>& t) {
    t.Base<engine::StateMachineBehaviour>();
}

namespace {
const engine::TypeRegistrar<AnimParameterBehaviour> registrar("AnimParameterBehaviour");
}  // namespace

}  // namespace vexa
