/*
 * Names the ten pooled effects for the engine's enum reflection, using one registrar built at
 * static initialisation.
 */
#include "game/core/types/VFX.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The five `Hit` entries, 4 to 8, don't follow the order of the materials in `CurrencyType`: wood
// is 4 here and 5 there, but metal is 6 here and 3 there. A fixed offset therefore can't turn one
// into the other.
const engine::EnumRegistrar<VFX> registrar("VFX", {{"UpgradeButtonMeat", VFX::UpgradeButtonMeat},
                                                   {"UpgradeButtonMutagen", VFX::UpgradeButtonMutagen},
                                                   {"CampExplosion", VFX::CampExplosion},
                                                   {"NestBuild", VFX::NestBuild},
                                                   {"HitWood", VFX::HitWood},
                                                   {"HitStone", VFX::HitStone},
                                                   {"HitMetal", VFX::HitMetal},
                                                   {"HitPlastic", VFX::HitPlastic},
                                                   {"HitGlass", VFX::HitGlass},
                                                   {"ConstructBuilding", VFX::ConstructBuilding}});

}  // namespace
}  // namespace vexa
