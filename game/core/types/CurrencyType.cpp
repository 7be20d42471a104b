/*
 * Gives each currency a text name by constructing one static registrar, which passes the type's
 * name and 38 name and value pairs to the engine's enum reflection. There is no function here to
 * call; the work is done by the constructor during static initialisation. C++ leaves the order of
 * such initialisation across source files unspecified, so another file's static initialiser can't
 * count on these names being there yet. The header owns the numbers, and this list refers to them
 * only through the enumerators, so the two can't disagree on a value.
 */
#include "game/core/types/CurrencyType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The list follows the header's order, but a position is not a value: `PteroKey` sits at index 25,
// yet its value is 100, and `Energy` is at index 37 with value 1000. Code that loops over
// currencies can't count from 0 to 37 and cast, since 25 to 99 name nothing. A new resource would
// take 25, the first free number below 100, and a new quest item 112; each needs a line here too,
// because adding an enumerator doesn't extend this list. `MiniValve` (18) and `Valve` (109) are
// separate currencies, so their strings must not be swapped.
const engine::EnumRegistrar<CurrencyType> registrar("CurrencyType", {{"Meat", CurrencyType::Meat},
                                                                     {"Mutagen", CurrencyType::Mutagen},
                                                                     {"Plastic", CurrencyType::Plastic},
                                                                     {"Metal", CurrencyType::Metal},
                                                                     {"Glass", CurrencyType::Glass},
                                                                     {"Wood", CurrencyType::Wood},
                                                                     {"Stone", CurrencyType::Stone},
                                                                     {"Rubber", CurrencyType::Rubber},
                                                                     {"Nails", CurrencyType::Nails},
                                                                     {"CookedMeat", CurrencyType::CookedMeat},
                                                                     {"UpgradedMutagen", CurrencyType::UpgradedMutagen},
                                                                     {"PinkFlower", CurrencyType::PinkFlower},
                                                                     {"Gem", CurrencyType::Gem},
                                                                     {"Seeds", CurrencyType::Seeds},
                                                                     {"CoffeeSeeds", CurrencyType::CoffeeSeeds},
                                                                     {"Chilli", CurrencyType::Chilli},
                                                                     {"Coffee", CurrencyType::Coffee},
                                                                     {"Cement", CurrencyType::Cement},
                                                                     {"MiniValve", CurrencyType::MiniValve},
                                                                     {"Dynamite", CurrencyType::Dynamite},
                                                                     {"ChipEmpty", CurrencyType::ChipEmpty},
                                                                     {"ChipGreen", CurrencyType::ChipGreen},
                                                                     {"ChipPurple", CurrencyType::ChipPurple},
                                                                     {"ChipRed", CurrencyType::ChipRed},
                                                                     {"ChipYellow", CurrencyType::ChipYellow},
                                                                     {"PteroKey", CurrencyType::PteroKey},
                                                                     {"Crank", CurrencyType::Crank},
                                                                     {"EggRed", CurrencyType::EggRed},
                                                                     {"Fertilizer", CurrencyType::Fertilizer},
                                                                     {"Tape", CurrencyType::Tape},
                                                                     {"Toolbox", CurrencyType::Toolbox},
                                                                     {"Fruit", CurrencyType::Fruit},
                                                                     {"Glue", CurrencyType::Glue},
                                                                     {"Lever", CurrencyType::Lever},
                                                                     {"Valve", CurrencyType::Valve},
                                                                     {"Microchip", CurrencyType::Microchip},
                                                                     {"WaterFilter", CurrencyType::WaterFilter},
                                                                     {"Energy", CurrencyType::Energy}});

}  // namespace
}  // namespace vexa
