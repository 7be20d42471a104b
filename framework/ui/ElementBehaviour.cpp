#include "framework/ui/ElementBehaviour.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

ElementBehaviour::~ElementBehaviour() = default;

void ElementBehaviour::Reflect(engine::TypeBuilder<ElementBehaviour>&) {}

namespace {
const engine::TypeRegistrar<ElementBehaviour> registrar("ElementBehaviour");
}

}  // namespace vexa
