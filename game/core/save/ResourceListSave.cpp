/*
 * Stores the expanded state of the list as a single boolean field and registers the type by name.
 */
#include "game/core/save/ResourceListSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ResourceListSave::Reflect(engine::TypeBuilder<ResourceListSave>& t) {
    t.Field("_isListExpanded", &ResourceListSave::_isListExpanded);
}

namespace {
const engine::TypeRegistrar<ResourceListSave> registrar("ResourceListSave");
}

}  // namespace vexa
