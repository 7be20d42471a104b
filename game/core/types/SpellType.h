// `SpellType`: the spell kinds (`Spell::Type`), key of the spell templates; kept here so the templates database
// can key by it before spells exist. Fixed because authored data relies on them.
#pragma once

namespace vexa {

enum class SpellType : int {
    StaffSlam = 0,
    StaffSweep = 1,
    PoisonStaffSlam = 2,
    PoisonStaffSweep = 3,
    StomachExplosion = 4,
    SpawnWaveOne = 5,
    SpawnWaveTwo = 6,
    ShamanStageEvent = 7,
    ShamanDefeat = 8,
    TractorSmoke = 9,
    TractorDrift = 10,
    TractorFlameThrower = 11,
    TractorStageEvent = 12,
    MechanicSpawnWaveOne = 13,
};

}  // namespace vexa
