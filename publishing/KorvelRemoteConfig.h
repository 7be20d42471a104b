// The remote configuration in force for the SDK: the sections of the last document read, the copy stored on the
// device from an earlier download, the level-end tokens and the tier overrides of the ad timings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "publishing/AdsAdditionalSettings.h"
#include "publishing/IAdsTimeSettings.h"
#include "publishing/KorvelRemoteJSONConfig.h"

namespace vexa {

class KorvelRemoteConfig {
public:
    struct AdjustLevelEndTokens {
        int endLevel = 0;
        std::string endToken;

        bool operator==(const AdjustLevelEndTokens&) const = default;
    };

    // The sections in force; the SDK's start-up presets its game_config to the game's record.
    static KorvelRemoteJSONConfig& remoteJsonConfig();
    static const std::vector<AdjustLevelEndTokens>& GetParsedTokens();
    static const std::string& statusOfAdsTimeConfig();
    static bool gdpr();

    // "GameConfig_" + game id + "_" + version in the data folder; none when the name would hold anything but
    // letters, digits, '.', '-' and '_', so no value can lead the file out of its folder.
    static std::optional<std::filesystem::path> CachePath(const std::string& gameId, const std::string& version);
    // Applies the cached copy of an earlier download, when there is one: its sections, flags and consent text.
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
    // Replaces the cached copy with a downloaded text, whole or not at all.
    static void EmbedConfig(const std::string& jsonText, const std::string& gameId, const std::string& version);

    // The first tier listing the country (compared without regard to case) sets the timings it has values for.
    static void UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                          const std::string& country);
    // The first tier with a keyword contained in the campaign (ignoring case) sets its timings and both off-switches.
    static void UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                           const std::string& campaign);
    // Appends "level:token" entries of game_settings.adjust_level_end_tokens; other entries are passed by.
    static void ParseAdjustLevelEndTokens();

    static void ResetForTests();

private:
    static void AdsAdditonalTimeSettings(const IAdsTimeSettings& tier);
};

}  // namespace vexa
