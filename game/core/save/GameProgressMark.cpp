/*
 * Finds the record's type by its registered name and marks it as changed.
 */
#include "game/core/save/GameProgressMark.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/save/Save.h"

namespace vexa {

void GameProgressMark::Set() {
    Save::MarkChanged(engine::TypeRegistry::Find("GameProgressSave"));
}

}  // namespace vexa
