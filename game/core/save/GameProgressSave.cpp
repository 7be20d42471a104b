/*
 * Gives access to the current base and raid records through one clamping helper, so a stored index
 * outside the list still reaches a record.
 */
#include "game/core/save/GameProgressSave.h"

#include <algorithm>
#include <cstddef>

#include "engine/reflect/Reflect.h"

namespace vexa {
namespace {

template <class T>
T& ClampedElement(std::vector<T>& list, int index) {
    // An empty list has no valid index to clamp to, so a record is added first, and that change is
    // marked.
    if (list.empty()) {
        list.emplace_back();
        GameProgressMark::Set();
    }
    const int last = static_cast<int>(list.size()) - 1;
    // With one record, a raid index of -1 is clamped to 0 and gives that record.
    return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

}  // namespace

GameProgressSave::GameProgressSave() {
    _levels.emplace_back();
    _raids.emplace_back();
}

VexaBaseSave& GameProgressSave::GetBaseSave() {
    return ClampedElement(_levels, _worldIndex);
}

RaidSave& GameProgressSave::GetRaidSave() {
    return ClampedElement(_raids, _raidIndex);
}

void GameProgressSave::Reflect(engine::TypeBuilder<GameProgressSave>& t) {
    t.Field("_worldIndex", &GameProgressSave::_worldIndex).Field("_raidIndex", &GameProgressSave::_raidIndex);
    t.Field("_levels", &GameProgressSave::_levels).Field("_raids", &GameProgressSave::_raids);
}

namespace {
const engine::TypeRegistrar<GameProgressSave> registrar("GameProgressSave");
}

}  // namespace vexa
