// `VFX`: the pooled particle effects of the templates database.
// They are fixed because authored data relies on them.
#pragma once

namespace vexa {

enum class VFX : int {
    UpgradeButtonMeat = 0,
    UpgradeButtonMutagen = 1,
    CampExplosion = 2,
    NestBuild = 3,
    HitWood = 4,
    HitStone = 5,
    HitMetal = 6,
    HitPlastic = 7,
    HitGlass = 8,
    ConstructBuilding = 9,
};

}  // namespace vexa
