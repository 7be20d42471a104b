/*
 * Creates building records on demand and keeps unlocked areas in a list where absence means
 * locked. Calls that change either set the progress mark; those that find nothing to do leave it
 * alone.
 */
#include "game/core/save/SceneSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

BuildingSave& SceneSave::GetBuildingSave(BuildingType type) {
    // An existing record is returned untouched; added is true just for a new default one, so a
    // plain lookup sets no mark.
    auto [it, added] = _buildingSaves.try_emplace(type);
    if (added) GameProgressMark::Set();
    return it->second;
}

bool SceneSave::IsAreaLocked(AreaType type) const {
    return std::find(_unlockedAreas.begin(), _unlockedAreas.end(), type) == _unlockedAreas.end();
}

void SceneSave::UnlockArea(AreaType type) {
    // An area already in the list is not appended again.
    if (!IsAreaLocked(type)) return;
    _unlockedAreas.push_back(type);
    GameProgressMark::Set();
}

void SceneSave::DebugRemoveUnlockedArea(AreaType type) {
    auto it = std::find(_unlockedAreas.begin(), _unlockedAreas.end(), type);
    if (it == _unlockedAreas.end()) return;
    _unlockedAreas.erase(it);
    GameProgressMark::Set();
}

void SceneSave::Reflect(engine::TypeBuilder<SceneSave>& t) {
    t.Field("_buildingSaves", &SceneSave::_buildingSaves).Field("_unlockedAreas", &SceneSave::_unlockedAreas);
    t.Field("_uniqueObjectsSave", &SceneSave::_uniqueObjectsSave);
}

namespace {
const engine::TypeRegistrar<SceneSave> registrar("SceneSave");
}

}  // namespace vexa
