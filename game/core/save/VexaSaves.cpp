#include "game/core/save/VexaSaves.h"

#include <array>

#include "framework/save/Save.h"

namespace vexa {

namespace {

constexpr CloudLists kCloud = CloudLists::Both;

constexpr std::array<SaveTableEntry, 17> kTable = {{
    {VexaSaves::PlayerSaveKey, "PlayerSave", kCloud},
    {VexaSaves::QuestSaveKey, "QuestSave", kCloud},
    {VexaSaves::CurrenciesSaveKey, "CurrenciesSave", kCloud},
    {VexaSaves::GeneralSaveKey, "GeneralSave", kCloud},
    // Every change of the game progress goes through its classes' methods, which mark it (GameProgressMark).
    {VexaSaves::GameProgressSaveKey, "GameProgressSave", kCloud, true},
    {VexaSaves::SettingsSaveKey, "SettingsSave", kCloud},
    {VexaSaves::TutorialSaveKey, "TutorialSave", kCloud},
    {VexaSaves::HuntSaveKey, "HuntSave", kCloud},
    {VexaSaves::GeneratorSaveKey, "GeneratorSave", kCloud},
    {VexaSaves::ConvertersSaveKey, "ConvertersSave", kCloud},
    {VexaSaves::ResourceListSaveKey, "ResourceListSave", kCloud},
    {VexaSaves::TimeStampSaveKey, "TimeStampSave", kCloud},
    // A store written before this record existed reads it as new, like any record whose key is missing.
    {VexaSaves::PopupShowIntervalSaveKey, "PopupShowIntervalSave", kCloud},
    // Shown cut-scenes stay on the device.
    {VexaSaves::CinematicsSaveKey, "CinematicsSave", CloudLists::SaveKeys},
    {VexaSaves::AchievementSaveKey, "AchievementSave", kCloud},
    {VexaSaves::SkinSaveKey, "SkinSave", kCloud},
    // Counted by the completeness check, never uploaded.
    {VexaSaves::CloudSystemSaveKey, "CloudSystemSave", CloudLists::SaveTypes},
}};

// Before main, so that the game, its tests and the benchmarks all reach the store with this table.
const bool installed = Save::UseTable(kTable);

}  // namespace

std::span<const SaveTableEntry> VexaSaves::Table() {
    return kTable;
}

}  // namespace vexa
