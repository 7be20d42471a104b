// `BuildingType`: the buildings; there are no values 20 to 23 or 25 to 99; stored in save records and assets.
// They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class BuildingType : int {
    Invalid = 0,
    EvolutionStation = 1,
    BreakPowerStation = 2,
    MeatConverter = 3,
    BridgeHighway = 4,
    BridgeSwamp = 5,
    Nest = 6,
    MutagenGenerator = 7,
    FarmEntrance = 8,
    MutagenConverter = 9,
    NailConverter = 10,
    GearArmory = 11,
    MinionStationBase = 12,
    CompyStation = 13,
    DilophosaurusStation = 14,
    SpikyStation = 15,
    Greenhouse = 16,
    AiAltar = 17,
    Turtles = 18,
    SecondMinionStation = 19,
    CircuitConverter = 24,
    Snake = 100,
    Bridge2 = 101,
    Ptero = 102,
    FarmerBunker = 103,
    FarmBridge = 104,
    MiniPipeBlocker = 105,
    MiniRootsBlocker = 106,
    MiniBarrelBlocker = 107,
    MiniLabPipeBlocker = 108,
    MiniTractorBladesBlocker = 109,
    MiniGasLeakBlocker = 110,
};

}  // namespace vexa
