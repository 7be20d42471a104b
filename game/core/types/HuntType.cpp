/*
 * Registers the four hunt kinds by name with the engine's enum reflection.
 */
#include "game/core/types/HuntType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Don't cast to `CurrencyType`: `Meat` and `Mutagen` share its numbers, but `Seeds` is 2 here and
// 13 there.
const engine::EnumRegistrar<HuntType> registrar("HuntType", {{"Meat", HuntType::Meat},
                                                             {"Mutagen", HuntType::Mutagen},
                                                             {"Seeds", HuntType::Seeds},
                                                             {"Circuit", HuntType::Circuit}});

}  // namespace
}  // namespace vexa
