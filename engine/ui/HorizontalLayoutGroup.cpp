/*
 * Registers the row layout for reflection under its name, with the shared base's properties and
 * none of its own.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) {
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

namespace {
const TypeRegistrar<HorizontalLayoutGroup> registrar("HorizontalLayoutGroup");
}

}  // namespace engine
