/*
 * Gives the agent kinds their text names by filling one static table at program start. No function
 * is defined here and the table has internal linkage, so its whole effect is the registration done
 * by its constructor. C++ leaves the order of such constructors across source files open, so the
 * names must not be relied on while other static objects are still being built. If this code is
 * put in a static library, the linker may drop it, as no other code refers to a symbol in it.
 */
#include "game/core/types/AgentType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The compiler checks just the second half of each pair: a misspelt enumerator fails to build,
// while a misspelt string compiles and leaves data with the right spelling unmatched. Some names
// contain others, as EvilFlower in StationaryEvilFlower, Gardener in GardenerMinion and Crocodile
// in CrocodileRider, so code that matches them has to compare whole strings and not fragments.
// Undefined is registered like the real kinds, so data can name it and readers must be ready for
// it. A row's position says nothing about the number of its enumerator; that comes from the enum
// alone.
const engine::EnumRegistrar<AgentType> registrar("AgentType",
                                                 {{"Undefined", AgentType::Undefined},
                                                  {"HumanAxe", AgentType::HumanAxe},
                                                  {"HumanBow", AgentType::HumanBow},
                                                  {"HumanKnife", AgentType::HumanKnife},
                                                  {"HumanSpear", AgentType::HumanSpear},
                                                  {"CrocodileRider", AgentType::CrocodileRider},
                                                  {"Bomber", AgentType::Bomber},
                                                  {"Blowdart", AgentType::Blowdart},
                                                  {"StationaryMachineGunner", AgentType::StationaryMachineGunner},
                                                  {"CrocodileArtillery", AgentType::CrocodileArtillery},
                                                  {"GardenerMinion", AgentType::GardenerMinion},
                                                  {"HumanSwampAxe", AgentType::HumanSwampAxe},
                                                  {"HumanSwampTree", AgentType::HumanSwampTree},
                                                  {"StationaryBombTower", AgentType::StationaryBombTower},
                                                  {"HumanShotgun", AgentType::HumanShotgun},
                                                  {"StationaryHumanShotgun", AgentType::StationaryHumanShotgun},
                                                  {"Boar", AgentType::Boar},
                                                  {"HumanFarmSpikyBat", AgentType::HumanFarmSpikyBat},
                                                  {"HumanFarmSledgehammer", AgentType::HumanFarmSledgehammer},
                                                  {"StationaryEvilFlower", AgentType::StationaryEvilFlower},
                                                  {"Rooster", AgentType::Rooster},
                                                  {"MiniFlower", AgentType::MiniFlower},
                                                  {"StationaryHumanSlingshot", AgentType::StationaryHumanSlingshot},
                                                  {"StationaryTruckMachineGunner",
                                                   AgentType::StationaryTruckMachineGunner},
                                                  {"HumanCrowbar", AgentType::HumanCrowbar},
                                                  {"HumanNailgun", AgentType::HumanNailgun},
                                                  {"HumanNailFists", AgentType::HumanNailFists},
                                                  {"HumanWarehouseBomber", AgentType::HumanWarehouseBomber},
                                                  {"VehicleJigsawBot", AgentType::VehicleJigsawBot},
                                                  {"HumanIceBomber", AgentType::HumanIceBomber},
                                                  {"HumanSewerMicrowave", AgentType::HumanSewerMicrowave},
                                                  {"HumanSewerElectricPipe", AgentType::HumanSewerElectricPipe},
                                                  {"HumanSewerCrowbar", AgentType::HumanSewerCrowbar},
                                                  {"HumanSewerBarefist", AgentType::HumanSewerBarefist},
                                                  {"Crocodile", AgentType::Crocodile},
                                                  {"KeyKeeper", AgentType::KeyKeeper},
                                                  {"Molotov", AgentType::Molotov},
                                                  {"Welder", AgentType::Welder},
                                                  {"Gardener", AgentType::Gardener},
                                                  {"RaidSwampMutant", AgentType::RaidSwampMutant},
                                                  {"FarmPigBoss", AgentType::FarmPigBoss},
                                                  {"EvilFlower", AgentType::EvilFlower},
                                                  {"Tractor", AgentType::Tractor},
                                                  {"VexaMelee", AgentType::VexaMelee},
                                                  {"VexaRanged", AgentType::VexaRanged},
                                                  {"Heavy", AgentType::Heavy},
                                                  {"VexaTricer", AgentType::VexaTricer}});

}  // namespace
}  // namespace vexa
