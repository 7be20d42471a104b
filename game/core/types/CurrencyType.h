// `CurrencyType`: the currencies; values below 100 are resources, 100 to 199 quest items, Energy (1000) the
// regenerating energy; stored in saves and the remote configuration. They are fixed because stored data relies on them.
#pragma once

namespace vexa {

enum class CurrencyType : int {
    Meat = 0,
    Mutagen = 1,
    Plastic = 2,
    Metal = 3,
    Glass = 4,
    Wood = 5,
    Stone = 6,
    Rubber = 7,
    Nails = 8,
    CookedMeat = 9,
    UpgradedMutagen = 10,
    PinkFlower = 11,
    Gem = 12,
    Seeds = 13,
    CoffeeSeeds = 14,
    Chilli = 15,
    Coffee = 16,
    Cement = 17,
    MiniValve = 18,
    Dynamite = 19,
    ChipEmpty = 20,
    ChipGreen = 21,
    ChipPurple = 22,
    ChipRed = 23,
    ChipYellow = 24,
    PteroKey = 100,
    Crank = 101,
    EggRed = 102,
    Fertilizer = 103,
    Tape = 104,
    Toolbox = 105,
    Fruit = 106,
    Glue = 107,
    Lever = 108,
    Valve = 109,
    Microchip = 110,
    WaterFilter = 111,
    Energy = 1000,
};

}  // namespace vexa
