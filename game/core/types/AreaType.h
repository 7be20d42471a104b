// `AreaType`: the named areas of the base and raid scenes; values above 13 are raid areas; stored in the scene save
// records. They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class AreaType : int {
    Invalid = 0,
    Hub = 1,
    Jungle = 2,
    Industrial = 3,
    Lab = 4,
    City = 5,
    Swamp = 6,
    Fortress = 7,
    Junkyard = 8,
    Secret = 9,
    Converter = 10,
    Farm = 11,
    Crossroads = 12,
    Raids = 13,
    MarshallSwamp = 14,
    CustomHouse = 15,
    VillageOutskirts = 16,
    VillageEntrance = 17,
    SwampVillage = 18,
    SwampDistrict = 19,
    VillageCenter = 20,
    SwampBackalley = 21,
    VillageExit = 22,
    VillageBackalley01 = 23,
    JeepBossArena = 24,
    TrailerPark = 25,
};

}  // namespace vexa
