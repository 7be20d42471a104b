/*
 * Registers 21 names for the unique world objects with the engine's enum reflection, `None`
 * included. The registrar is a constant of this file and does its work in its constructor, so
 * there is nothing to call. Merging this source with a sibling enum file into one translation unit
 * would define `registrar` twice in the same unnamed namespace and fail to compile.
 */
#include "game/core/types/UniqueWorldObjectId.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {
// `None` is 0, so a value-initialised id is `None` rather than one of the 20 breakables.
// `BlockerMetalGate` (14) and `SwampMetalGate` (15) are different objects. The enum gives no
// underlying type, which for an `enum class` means `int`, as in the sibling enums.
const engine::EnumRegistrar<UniqueWorldObjectId> registrar(
    "UniqueWorldObjectId", {
                               {"None", UniqueWorldObjectId::None},
                               {"BlockerNestWood", UniqueWorldObjectId::BlockerNestWood},
                               {"BlockerWoodenFence", UniqueWorldObjectId::BlockerWoodenFence},
                               {"BlockerBaseBarrier", UniqueWorldObjectId::BlockerBaseBarrier},
                               {"GeneratorWithSmallSolar", UniqueWorldObjectId::GeneratorWithSmallSolar},
                               {"GeneratorWithBigSolar", UniqueWorldObjectId::GeneratorWithBigSolar},
                               {"GolfCart", UniqueWorldObjectId::GolfCart},
                               {"Boat", UniqueWorldObjectId::Boat},
                               {"Tunnel", UniqueWorldObjectId::Tunnel},
                               {"BlockerBunker", UniqueWorldObjectId::BlockerBunker},
                               {"BlockerFruit", UniqueWorldObjectId::BlockerFruit},
                               {"BlockerJunkyard", UniqueWorldObjectId::BlockerJunkyard},
                               {"BlockerFortress", UniqueWorldObjectId::BlockerFortress},
                               {"EggPot", UniqueWorldObjectId::EggPot},
                               {"BlockerMetalGate", UniqueWorldObjectId::BlockerMetalGate},
                               {"SwampMetalGate", UniqueWorldObjectId::SwampMetalGate},
                               {"MutagenLevel", UniqueWorldObjectId::MutagenLevel},
                               {"FarmPlaneBarricade", UniqueWorldObjectId::FarmPlaneBarricade},
                               {"EggCage", UniqueWorldObjectId::EggCage},
                               {"RunicElectricBlocker", UniqueWorldObjectId::RunicElectricBlocker},
                               {"EggVein", UniqueWorldObjectId::EggVein},
                           });
}  // namespace
}  // namespace vexa
