/*
 * Adds and removes completed encounters in a list, setting the progress mark only when the list
 * changes. Building, area and object state comes from the scene base class.
 */
#include "game/core/save/RaidSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

bool RaidSave::IsEncounterCompleted(EncounterType type) const {
    return std::find(_completedEncounters.begin(), _completedEncounters.end(), type) != _completedEncounters.end();
}

void RaidSave::SetEncounterCompleted(EncounterType type) {
    // Leaving here keeps the list free of a second entry and sets no mark for a repeated
    // completion.
    if (IsEncounterCompleted(type)) return;
    _completedEncounters.push_back(type);
    GameProgressMark::Set();
}

void RaidSave::DebugRemoveCompletedEncounter(EncounterType type) {
    auto it = std::find(_completedEncounters.begin(), _completedEncounters.end(), type);
    if (it == _completedEncounters.end()) return;
    _completedEncounters.erase(it);
    GameProgressMark::Set();
}

void RaidSave::Reflect(engine::TypeBuilder<RaidSave>& t) {
    // Brings in the base's fields, so the scene part is stored with the encounters.
    t.Base<SceneSave>();
    t.Field("_completedEncounters", &RaidSave::_completedEncounters);
}

namespace {
const engine::TypeRegistrar<RaidSave> registrar("RaidSave");
}

}  // namespace vexa
