/*
 * Registers the reminder kinds by name, `Invalid` among them, with the engine's enum reflection.
 */
#include "game/core/types/VexaNotificationsType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// `Invalid` holds 0, so a value-initialised kind is not taken for a real reminder;
// `BuildingConstruction` starts the usable ones at 1. The list covers `Invalid` as well, so its
// nine entries stand for eight reminders.
const engine::EnumRegistrar<VexaNotificationsType> registrar(
    "VexaNotificationsType", {{"Invalid", VexaNotificationsType::Invalid},
                              {"BuildingConstruction", VexaNotificationsType::BuildingConstruction},
                              {"EvolutionUpgrade", VexaNotificationsType::EvolutionUpgrade},
                              {"BreakPowerUpgrade", VexaNotificationsType::BreakPowerUpgrade},
                              {"EnergyGeneration", VexaNotificationsType::EnergyGeneration},
                              {"Conversion", VexaNotificationsType::Conversion},
                              {"NestUpgrade", VexaNotificationsType::NestUpgrade},
                              {"MinionUpgrade", VexaNotificationsType::MinionUpgrade},
                              {"GearPowerUpgrade", VexaNotificationsType::GearPowerUpgrade}});

}  // namespace
}  // namespace vexa
