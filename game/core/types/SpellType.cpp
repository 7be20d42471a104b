/*
 * Passes the names of the 14 spell kinds to the engine's enum reflection through a file-local
 * registrar. The unnamed namespace lets the sibling enum files reuse the name `registrar` without
 * a clash at link time.
 */
#include "game/core/types/SpellType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Some entries are told apart only by their full names: `SpawnWaveOne` (5) and
// `MechanicSpawnWaveOne` (13) are different spells, as are `ShamanStageEvent` (7) and
// `TractorStageEvent` (12). A string shortened to the common part would no longer say which one is
// meant.
const engine::EnumRegistrar<SpellType> registrar("SpellType",
                                                 {{"StaffSlam", SpellType::StaffSlam},
                                                  {"StaffSweep", SpellType::StaffSweep},
                                                  {"PoisonStaffSlam", SpellType::PoisonStaffSlam},
                                                  {"PoisonStaffSweep", SpellType::PoisonStaffSweep},
                                                  {"StomachExplosion", SpellType::StomachExplosion},
                                                  {"SpawnWaveOne", SpellType::SpawnWaveOne},
                                                  {"SpawnWaveTwo", SpellType::SpawnWaveTwo},
                                                  {"ShamanStageEvent", SpellType::ShamanStageEvent},
                                                  {"ShamanDefeat", SpellType::ShamanDefeat},
                                                  {"TractorSmoke", SpellType::TractorSmoke},
                                                  {"TractorDrift", SpellType::TractorDrift},
                                                  {"TractorFlameThrower", SpellType::TractorFlameThrower},
                                                  {"TractorStageEvent", SpellType::TractorStageEvent},
                                                  {"MechanicSpawnWaveOne", SpellType::MechanicSpawnWaveOne}});

}  // namespace
}  // namespace vexa
