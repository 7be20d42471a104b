// `GameProgressSave` (key "GAME_PROGRESS_SAVE"): the world and raid indexes and the scene records. A new
// record holds one base record and one raid record; nothing adds more, so every index reaches the one of each.
#pragma once

#include <vector>

#include "game/core/save/GameProgressMark.h"
#include "game/core/save/RaidSave.h"
#include "game/core/save/VexaBaseSave.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class GameProgressSave {
public:
    GameProgressSave();

    int WorldIndex() const { return _worldIndex; }
    void SetWorldIndex(int index) {
        _worldIndex = index;
        GameProgressMark::Set();
    }
    // -1 while no raid is open; the level sets it from the claimed raid-opening quests.
    int RaidIndex() const { return _raidIndex; }
    void SetRaidIndex(int index) {
        _raidIndex = index;
        GameProgressMark::Set();
    }

    // The base record at the world index clamped into the list (an empty list first gets one new record).
    VexaBaseSave& GetBaseSave();
    // An empty raid list first gets one new record; then the record at the raid index clamped into the list.
    RaidSave& GetRaidSave();

    const std::vector<VexaBaseSave>& Levels() const { return _levels; }
    const std::vector<RaidSave>& Raids() const { return _raids; }

    bool operator==(const GameProgressSave&) const = default;
    static void Reflect(engine::TypeBuilder<GameProgressSave>& t);

private:
    int _worldIndex = 0;
    int _raidIndex = 0;
    std::vector<VexaBaseSave> _levels;
    std::vector<RaidSave> _raids;
    GameProgressMark _mark;
};

}  // namespace vexa
