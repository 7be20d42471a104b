/*
 * Registers a camp's unit group and its entry type with the reflection system, the entry
 * separately because the group's list is made of entries.
 */
#include "game/core/config/CampSpawns.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void CampSpawns::Entry::Reflect(engine::TypeBuilder<Entry>& t) {
    t.Field("agent", &Entry::agent).Field("count", &Entry::count);
}

void CampSpawns::Reflect(engine::TypeBuilder<CampSpawns>& t) {
    t.Field("_enemyGroup", &CampSpawns::_enemyGroup);
}

namespace {
const engine::TypeRegistrar<CampSpawns::Entry> entryRegistrar("CampSpawns.Entry");
const engine::TypeRegistrar<CampSpawns> registrar("CampSpawns");
}  // namespace

}  // namespace vexa
