/*
 * Gives the 20 projectile kinds their text names by constructing one registrar during static
 * initialisation. The header declares the values, this table pairs them with strings, and the
 * engine's registrar receives both along with the type's name. The names have no effect on the
 * numbers, which the header alone fixes.
 */
#include "game/core/types/ProjectileType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// Several kinds differ by a prefix only: `Bullet` is 6 and `MachineGunnerBullet` 7, `StickyResin`
// 8 and `BigStickyResin` 10, `Spit` 1 and `FlowerSpit` 12. Each is its own template key. `ToolBox`
// has a capital B, unlike `Toolbox` in `CurrencyType`, so the strings of the two enums aren't
// interchangeable where case counts.
const engine::EnumRegistrar<ProjectileType> registrar("ProjectileType",
                                                      {{"Arrow", ProjectileType::Arrow},
                                                       {"Spit", ProjectileType::Spit},
                                                       {"Molotov", ProjectileType::Molotov},
                                                       {"Rocket", ProjectileType::Rocket},
                                                       {"Bomb", ProjectileType::Bomb},
                                                       {"Dart", ProjectileType::Dart},
                                                       {"Bullet", ProjectileType::Bullet},
                                                       {"MachineGunnerBullet", ProjectileType::MachineGunnerBullet},
                                                       {"StickyResin", ProjectileType::StickyResin},
                                                       {"PoisonPotion", ProjectileType::PoisonPotion},
                                                       {"BigStickyResin", ProjectileType::BigStickyResin},
                                                       {"ArtilleryRocket", ProjectileType::ArtilleryRocket},
                                                       {"FlowerSpit", ProjectileType::FlowerSpit},
                                                       {"Poop", ProjectileType::Poop},
                                                       {"Can", ProjectileType::Can},
                                                       {"Nail", ProjectileType::Nail},
                                                       {"OilBottle", ProjectileType::OilBottle},
                                                       {"ToolBox", ProjectileType::ToolBox},
                                                       {"IceBomb", ProjectileType::IceBomb},
                                                       {"Microwave", ProjectileType::Microwave}});

}  // namespace
}  // namespace vexa
