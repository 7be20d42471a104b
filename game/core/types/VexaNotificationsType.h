// `VexaNotificationsType`: the kinds of reminder notification (`VexaNotifications::Type`), key of their texts;
// kept here so the texts asset can key by it. Fixed because authored data relies on them.
#pragma once

namespace vexa {

enum class VexaNotificationsType : int {
    Invalid = 0,
    BuildingConstruction = 1,
    EvolutionUpgrade = 2,
    BreakPowerUpgrade = 3,
    EnergyGeneration = 4,
    Conversion = 5,
    NestUpgrade = 6,
    MinionUpgrade = 7,
    GearPowerUpgrade = 8,
};

}  // namespace vexa
