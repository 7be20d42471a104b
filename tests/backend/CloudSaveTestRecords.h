// A small save table of stand-in records for the cloud-save suites: three records of the copy, a play-time record,
// a record with a key but outside the copy's class list and one in the class list without a key, as the game's
// table has them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/IPlayTimeRecord.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa::test {

// "PlayerSave": a constructor value that differs from the type default.
struct CloudPlayerSave {
    int _level = 1;
    std::vector<int> _unlocked{7};
    static void Reflect(engine::TypeBuilder<CloudPlayerSave>& t);
};

// "QuestSave".
struct CloudQuestSave {
    std::vector<int> _claimed;
    static void Reflect(engine::TypeBuilder<CloudQuestSave>& t);
};

// "CurrenciesSave".
struct CloudCurrenciesSave {
    std::int64_t _coins = 0;
    std::string _note;
    static void Reflect(engine::TypeBuilder<CloudCurrenciesSave>& t);
};

// "GeneralSave".
struct CloudGeneralSave : IPlayTimeRecord {
    std::int64_t _playTime = 0;
    void AddPlayTime(std::int64_t seconds) override { _playTime += seconds; }
    static void Reflect(engine::TypeBuilder<CloudGeneralSave>& t);
};

// "CinematicsSave": has a key, is not in the copy.
struct CloudCinematicsSave {
    bool _seen = false;
    static void Reflect(engine::TypeBuilder<CloudCinematicsSave>& t);
};

// "CloudSystemSave": in the class list, never uploaded.
struct CloudSystemSaveStandIn {
    int _marker = 0;
    static void Reflect(engine::TypeBuilder<CloudSystemSaveStandIn>& t);
};

}  // namespace vexa::test
