// `UniqueWorldObjectId`: the quest-relevant breakables found by id; fixed because quest content relies on them.
#pragma once

namespace vexa {

enum class UniqueWorldObjectId {
    None = 0,
    BlockerNestWood = 1,
    BlockerWoodenFence = 2,
    BlockerBaseBarrier = 3,
    GeneratorWithSmallSolar = 4,
    GeneratorWithBigSolar = 5,
    GolfCart = 6,
    Boat = 7,
    Tunnel = 8,
    BlockerBunker = 9,
    BlockerFruit = 10,
    BlockerJunkyard = 11,
    BlockerFortress = 12,
    EggPot = 13,
    BlockerMetalGate = 14,
    SwampMetalGate = 15,
    MutagenLevel = 16,
    FarmPlaneBarricade = 17,
    EggCage = 18,
    RunicElectricBlocker = 19,
    EggVein = 20,
};

}  // namespace vexa
