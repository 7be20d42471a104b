/*
 * Registers the text names of the base and raid areas in one static table, built before the game's
 * own code runs. The table holds names and values alone; whether an area belongs to a raid follows
 * from its number.
 */
#include "game/core/types/AreaType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The rows run in the order of the enum, and the split between base and raid falls inside them.
// Raids is 13 and so not above the limit, which makes it a base area despite its name;
// MarshallSwamp, at 14, is the first raid area. The values 0 to 13 are all taken, so a new area
// numbered from 26 on would count as a raid area, and a new base area can't be added without
// changing that rule. Swamp, SwampVillage and SwampDistrict are three different areas, so names
// must be compared whole.
const engine::EnumRegistrar<AreaType> registrar("AreaType", {{"Invalid", AreaType::Invalid},
                                                             {"Hub", AreaType::Hub},
                                                             {"Jungle", AreaType::Jungle},
                                                             {"Industrial", AreaType::Industrial},
                                                             {"Lab", AreaType::Lab},
                                                             {"City", AreaType::City},
                                                             {"Swamp", AreaType::Swamp},
                                                             {"Fortress", AreaType::Fortress},
                                                             {"Junkyard", AreaType::Junkyard},
                                                             {"Secret", AreaType::Secret},
                                                             {"Converter", AreaType::Converter},
                                                             {"Farm", AreaType::Farm},
                                                             {"Crossroads", AreaType::Crossroads},
                                                             {"Raids", AreaType::Raids},
                                                             {"MarshallSwamp", AreaType::MarshallSwamp},
                                                             {"CustomHouse", AreaType::CustomHouse},
                                                             {"VillageOutskirts", AreaType::VillageOutskirts},
                                                             {"VillageEntrance", AreaType::VillageEntrance},
                                                             {"SwampVillage", AreaType::SwampVillage},
                                                             {"SwampDistrict", AreaType::SwampDistrict},
                                                             {"VillageCenter", AreaType::VillageCenter},
                                                             {"SwampBackalley", AreaType::SwampBackalley},
                                                             {"VillageExit", AreaType::VillageExit},
                                                             {"VillageBackalley01", AreaType::VillageBackalley01},
                                                             {"JeepBossArena", AreaType::JeepBossArena},
                                                             {"TrailerPark", AreaType::TrailerPark}});

}  // namespace
}  // namespace vexa
