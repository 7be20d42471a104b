// The game's save records as the save store registers them: their preference keys and the one table (order, record
// class, cloud lists) that every program linking the game hands to the store when it starts.
#pragma once

#include <span>
#include <string_view>

#include "framework/save/SaveTableEntry.h"

namespace vexa {

class VexaSaves {
public:
    // The version record of the start-up migrations; not a record of the table.
    static constexpr std::string_view VersioneerKey = "VERSIONEER_VERSION_DATA_STORE";

    static constexpr std::string_view PlayerSaveKey = "PLAYER_SAVE";
    static constexpr std::string_view QuestSaveKey = "QUEST_SAVE";
    static constexpr std::string_view CurrenciesSaveKey = "CURRENCIES_SAVE";
    static constexpr std::string_view GeneralSaveKey = "GENERAL_SAVE";
    static constexpr std::string_view GameProgressSaveKey = "GAME_PROGRESS_SAVE";
    static constexpr std::string_view SettingsSaveKey = "SETTINGS_SAVE";
    static constexpr std::string_view TutorialSaveKey = "TUTORIAL_SAVE";
    static constexpr std::string_view HuntSaveKey = "HUNT_SAVE";
    static constexpr std::string_view GeneratorSaveKey = "GENERATOR_SAVE";
    static constexpr std::string_view ConvertersSaveKey = "CONVERTERS_SAVE";
    static constexpr std::string_view ResourceListSaveKey = "RESOURCE_LIST_SAVE";
    static constexpr std::string_view TimeStampSaveKey = "TIME_STAMP_SAVE";
    static constexpr std::string_view PopupShowIntervalSaveKey = "POPUP_INSTANCE_SAVE";
    static constexpr std::string_view CinematicsSaveKey = "CINEMATICS_SAVE";
    static constexpr std::string_view AchievementSaveKey = "ACHIEVEMENTS_SAVE";
    // Mixed case on purpose: stored saves carry it.
    static constexpr std::string_view SkinSaveKey = "Skins_SAVE";
    static constexpr std::string_view CloudSystemSaveKey = "CLOUD_SYSTEM_SAVE";

    // Registration order. The cloud copy's class list lacks CinematicsSave and its key map lacks CloudSystemSave.
    static std::span<const SaveTableEntry> Table();
};

}  // namespace vexa
