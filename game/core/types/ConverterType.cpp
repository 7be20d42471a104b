/*
 * Pairs each `ConverterType` value with its text name and hands the list to the engine's enum
 * reflection when the registrar is constructed.
 */
#include "game/core/types/ConverterType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The save record is keyed by name, so renaming a string here can orphan existing entries even if
// its number stays.
const engine::EnumRegistrar<ConverterType> registrar("ConverterType",
                                                     {{"FoodConverter", ConverterType::FoodConverter},
                                                      {"HeavyDutyConverter", ConverterType::HeavyDutyConverter},
                                                      {"MutagenConverter", ConverterType::MutagenConverter},
                                                      {"ChilliSeedConverter", ConverterType::ChilliSeedConverter},
                                                      {"CoffeeSeedConverter", ConverterType::CoffeeSeedConverter},
                                                      {"ChipConverter", ConverterType::ChipConverter}});

}  // namespace
}  // namespace vexa
