// `ProjectileType`: the projectile kinds (`Projectile::Type`), key of the projectile templates; kept here so the
// templates database can key by it before projectiles exist. Fixed because authored data relies on them.
#pragma once

namespace vexa {

enum class ProjectileType : int {
    Arrow = 0,
    Spit = 1,
    Molotov = 2,
    Rocket = 3,
    Bomb = 4,
    Dart = 5,
    Bullet = 6,
    MachineGunnerBullet = 7,
    StickyResin = 8,
    PoisonPotion = 9,
    BigStickyResin = 10,
    ArtilleryRocket = 11,
    FlowerSpit = 12,
    Poop = 13,
    Can = 14,
    Nail = 15,
    OilBottle = 16,
    ToolBox = 17,
    IceBomb = 18,
    Microwave = 19,
};

}  // namespace vexa
