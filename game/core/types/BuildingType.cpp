/*
 * Registers the text names of the buildings, from the stations and converters to the bridges and
 * the small blockers, in one static table. The constructor of that table does the work at program
 * start, and no other code here runs later. Saves and assets rely on the enum's values, so a
 * retired building should keep its number and its row and not pass them on to a new one.
 */
#include "game/core/types/BuildingType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Row position and value agree up to SecondMinionStation (19) and then part: CircuitConverter
// comes next but is 24, and Snake after it is 100. The 32 rows thus reach up to 110, so an array
// sized by the number of buildings can't be indexed by the value; a map, or a search through the
// names, is needed. For the same reason a loop from 0 to 110 meets numbers that name no building.
// Invalid has a row too, so it can be read from data like a real building and has to be ruled out
// by the code that uses it.
const engine::EnumRegistrar<BuildingType> registrar("BuildingType",
                                                    {{"Invalid", BuildingType::Invalid},
                                                     {"EvolutionStation", BuildingType::EvolutionStation},
                                                     {"BreakPowerStation", BuildingType::BreakPowerStation},
                                                     {"MeatConverter", BuildingType::MeatConverter},
                                                     {"BridgeHighway", BuildingType::BridgeHighway},
                                                     {"BridgeSwamp", BuildingType::BridgeSwamp},
                                                     {"Nest", BuildingType::Nest},
                                                     {"MutagenGenerator", BuildingType::MutagenGenerator},
                                                     {"FarmEntrance", BuildingType::FarmEntrance},
                                                     {"MutagenConverter", BuildingType::MutagenConverter},
                                                     {"NailConverter", BuildingType::NailConverter},
                                                     {"GearArmory", BuildingType::GearArmory},
                                                     {"MinionStationBase", BuildingType::MinionStationBase},
                                                     {"CompyStation", BuildingType::CompyStation},
                                                     {"DilophosaurusStation", BuildingType::DilophosaurusStation},
                                                     {"SpikyStation", BuildingType::SpikyStation},
                                                     {"Greenhouse", BuildingType::Greenhouse},
                                                     {"AiAltar", BuildingType::AiAltar},
                                                     {"Turtles", BuildingType::Turtles},
                                                     {"SecondMinionStation", BuildingType::SecondMinionStation},
                                                     {"CircuitConverter", BuildingType::CircuitConverter},
                                                     {"Snake", BuildingType::Snake},
                                                     {"Bridge2", BuildingType::Bridge2},
                                                     {"Ptero", BuildingType::Ptero},
                                                     {"FarmerBunker", BuildingType::FarmerBunker},
                                                     {"FarmBridge", BuildingType::FarmBridge},
                                                     {"MiniPipeBlocker", BuildingType::MiniPipeBlocker},
                                                     {"MiniRootsBlocker", BuildingType::MiniRootsBlocker},
                                                     {"MiniBarrelBlocker", BuildingType::MiniBarrelBlocker},
                                                     {"MiniLabPipeBlocker", BuildingType::MiniLabPipeBlocker},
                                                     {"MiniTractorBladesBlocker",
                                                      BuildingType::MiniTractorBladesBlocker},
                                                     {"MiniGasLeakBlocker", BuildingType::MiniGasLeakBlocker}});

}  // namespace
}  // namespace vexa
