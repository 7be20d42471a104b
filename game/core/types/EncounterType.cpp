/*
 * Registers the text names of the encounters with the engine's enum reflection, through one
 * constant built at static initialisation. The table is plain data: 47 pairs, in each of which the
 * string repeats the enumerator's identifier exactly. No function is defined here, and the
 * constant sits in an unnamed namespace, so no other source file can refer to it. When linking
 * from a static library, a linker that takes only referenced objects would therefore leave this
 * one out, and the names would go unregistered.
 */
#include "game/core/types/EncounterType.h"

#include "engine/reflect/EnumRegistrar.h"

namespace vexa {
namespace {

// The compiler checks the enumerator in a pair but not the string, so a mistyped or swapped name
// still builds. Take care with the near-identical ones: `TrainWagon`, `TrainWagonSquad` and
// `TrainWagonGuns` are three encounters, and `ShadyCornerGang` and `ShadyCornerBlocker` are two.
// `LazerGateRunicBlocker` is spelled with a z in both halves; changing only the string would
// change the registered name while the enumerator kept the old one. `Example` is an ordinary
// entry, passed on like the rest.
const engine::EnumRegistrar<EncounterType> registrar(
    "EncounterType", {{"Example", EncounterType::Example},
                      {"SwampGang", EncounterType::SwampGang},
                      {"GPJeep", EncounterType::GPJeep},
                      {"MetalGate", EncounterType::MetalGate},
                      {"VillageGang", EncounterType::VillageGang},
                      {"GateGang", EncounterType::GateGang},
                      {"BigGate", EncounterType::BigGate},
                      {"WoodenTowers", EncounterType::WoodenTowers},
                      {"MutantGhoul", EncounterType::MutantGhoul},
                      {"CrocArtillery", EncounterType::CrocArtillery},
                      {"TreeTower", EncounterType::TreeTower},
                      {"JeepBoss", EncounterType::JeepBoss},
                      {"VillageCenterEntrance", EncounterType::VillageCenterEntrance},
                      {"ShadyCornerGang", EncounterType::ShadyCornerGang},
                      {"VillageCrowd", EncounterType::VillageCrowd},
                      {"WalkingTrees", EncounterType::WalkingTrees},
                      {"GhoulArmy", EncounterType::GhoulArmy},
                      {"FortressTower", EncounterType::FortressTower},
                      {"ShamanGate", EncounterType::ShamanGate},
                      {"ShamanBoss", EncounterType::ShamanBoss},
                      {"ShadyCornerBlocker", EncounterType::ShadyCornerBlocker},
                      {"FarmTruckBlocker", EncounterType::FarmTruckBlocker},
                      {"FarmPickupBlocker", EncounterType::FarmPickupBlocker},
                      {"CrashedPlaneDefenders", EncounterType::CrashedPlaneDefenders},
                      {"CrashedPlaneBarricade", EncounterType::CrashedPlaneBarricade},
                      {"FarmPigsty", EncounterType::FarmPigsty},
                      {"StrangeGhouls", EncounterType::StrangeGhouls},
                      {"EvilFlower", EncounterType::EvilFlower},
                      {"RottenFence", EncounterType::RottenFence},
                      {"StrangeGates", EncounterType::StrangeGates},
                      {"FeedlotBlocker", EncounterType::FeedlotBlocker},
                      {"FeedlotGhouls", EncounterType::FeedlotGhouls},
                      {"TrainWagon", EncounterType::TrainWagon},
                      {"TrainWagonSquad", EncounterType::TrainWagonSquad},
                      {"TrainWagonGuns", EncounterType::TrainWagonGuns},
                      {"ElectricGateRunicBlocker", EncounterType::ElectricGateRunicBlocker},
                      {"TrailerParkGuns", EncounterType::TrailerParkGuns},
                      {"TrailerParkEntranceBlocker", EncounterType::TrailerParkEntranceBlocker},
                      {"TrailerParkSquad", EncounterType::TrailerParkSquad},
                      {"LazerGateRunicBlocker", EncounterType::LazerGateRunicBlocker},
                      {"IceGateRunicBlocker", EncounterType::IceGateRunicBlocker},
                      {"TractorGate", EncounterType::TractorGate},
                      {"FestivalGunners", EncounterType::FestivalGunners},
                      {"FestivalBlocker", EncounterType::FestivalBlocker},
                      {"FestivalSquad", EncounterType::FestivalSquad},
                      {"TractorBoss", EncounterType::TractorBoss},
                      {"BiohazardBackyard", EncounterType::BiohazardBackyard}});

}  // namespace
}  // namespace vexa
