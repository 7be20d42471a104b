/*
 * Registers the component type for reflection, with no properties of its own.
 */
#include "engine/nav/LocalAvoidance.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void LocalAvoidance::Reflect(TypeBuilder<LocalAvoidance>&) {}

namespace {
const TypeRegistrar<LocalAvoidance> registrar("LocalAvoidance");
}

}  // namespace engine
