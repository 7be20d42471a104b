// Stand-ins for the game's records and the table of them the framework's tests hand to the store (a copy of the
// game's table in shape: names, keys, order and cloud lists), so that the store can be tested without the game.
// "CinematicsSave" is left unregistered on purpose: the store must skip it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/save/IPlayTimeRecord.h"
#include "framework/save/SaveTableEntry.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa::test {

// "PlayerSave": constructor values that differ from the type defaults.
struct PlayerSaveStandIn {
    int _breakPower = 1;
    int _gearPower = 0;
    std::vector<int> _unlocked{7};

    static void Reflect(engine::TypeBuilder<PlayerSaveStandIn>& t);
};

// "GeneralSave": takes the play time from the store as the game's record does.
struct GeneralSaveStandIn : IPlayTimeRecord {
    bool _appRated = false;
    std::int64_t _playTime = 0;
    void AddPlayTime(std::int64_t seconds) override { _playTime += seconds; }

    static void Reflect(engine::TypeBuilder<GeneralSaveStandIn>& t);
};

// Counts play time under another class name than "GeneralSave": the store must find it by what it implements.
struct PlayClockStandIn : IPlayTimeRecord {
    std::int64_t _seconds = 0;
    void AddPlayTime(std::int64_t seconds) override { _seconds += seconds; }

    static void Reflect(engine::TypeBuilder<PlayClockStandIn>& t);
};

struct BaseSaveStandIn {
    int level = 0;
    std::string id;

    static void Reflect(engine::TypeBuilder<BaseSaveStandIn>& t);
};

// "GameProgressSave": a new record holds one base.
struct GameProgressSaveStandIn {
    int _worldIndex = 0;
    std::vector<BaseSaveStandIn> _levels{BaseSaveStandIn{}};

    static void Reflect(engine::TypeBuilder<GameProgressSaveStandIn>& t);
};

// "SettingsSave": runs `onConstructed` (once: it is cleared first) when an instance is made, so a test can reach
// the store from inside a load or make a construction fail.
struct SettingsSaveStandIn {
    SettingsSaveStandIn();
    bool _music = false;

    static std::function<void()> onConstructed;
    static void Reflect(engine::TypeBuilder<SettingsSaveStandIn>& t);
};

// The other table names, one small record each.
template <int N>
struct TableSaveStandIn {
    int _value = 0;

    static void Reflect(engine::TypeBuilder<TableSaveStandIn>& t);
};

// A registered record class that has no place in the store's table.
struct NotInTheTable {
    int _value = 0;
    static void Reflect(engine::TypeBuilder<NotInTheTable>& t);
};

// A record derived from a registered base, to look at one data object as its base class.
struct DerivedSaveStandIn : BaseSaveStandIn {
    int extra = 0;
    static void Reflect(engine::TypeBuilder<DerivedSaveStandIn>& t);
};

// A C++ type that is never registered.
struct UnregisteredRecord {
    int _value = 0;
};

// The table every test of this suite starts with; it is handed to the store before main.
std::span<const SaveTableEntry> TestSaveTable();

}  // namespace vexa::test
