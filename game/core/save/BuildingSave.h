// `BuildingSave`: one building's level and the states of its actions by action uid. The single-action
// fields from before a building had several actions (`_timestamp`, `_timeBoost`, `_resourcesPaid`) are still written
// (a new building stores an empty "_resourcesPaid") and are read only to seed a new action's state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/save/ActionSave.h"
#include "game/core/save/GameProgressMark.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class BuildingSave {
public:
    int Level() const { return _level; }
    void IncrementLevel() {
        ++_level;
        GameProgressMark::Set();
    }

    // The action's state; when there is none yet, one is made from the legacy fields and stored.
    ActionSave& GetActionSave(const std::string& uid);
    // The legacy state as an action's: timestamp, time boost and a copy of the paid list.
    ActionSave ConvertToActionSave() const;
    const std::map<std::string, ActionSave>& ActionSaves() const { return _actionSaves; }

    bool operator==(const BuildingSave&) const = default;
    static void Reflect(engine::TypeBuilder<BuildingSave>& t);

private:
    int _level = 0;
    std::int64_t _timestamp = 0;      // legacy
    int _timeBoost = 0;               // legacy
    std::vector<int> _resourcesPaid;  // legacy
    std::map<std::string, ActionSave> _actionSaves;
    GameProgressMark _mark;
};

}  // namespace vexa
