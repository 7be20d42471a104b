/*
 * Registers the column layout for reflection, adding no properties beyond those of its base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) {
    t.Base<HorizontalOrVerticalLayoutGroup>();
}

namespace {
const TypeRegistrar<VerticalLayoutGroup> registrar("VerticalLayoutGroup");
}

}  // namespace engine
