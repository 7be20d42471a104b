// The remote configuration in force for the SDK: the routine that downloads it, the sections of the last document
// read, the copy stored on the device from an earlier download, the level-end tokens and the ad-timing tiers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "publishing/AdsAdditionalSettings.h"
#include "publishing/IAdsTimeSettings.h"
#include "publishing/KorvelRemoteJSONConfig.h"
#include "publishing/KorvelServiceSettings.h"
#include "publishing/RemoteConfigResponse.h"

namespace vexa {

class KorvelRemoteConfig {
public:
    struct AdjustLevelEndTokens {
        int endLevel = 0;
        std::string endToken;

        bool operator==(const AdjustLevelEndTokens&) const = default;
    };

    // What the version request tells the service about this installation.
    struct RemoteConfigRequest {
        std::string gameId;
        std::string version;  // the application's, never the remote one
        std::string deviceIdfa;
        std::string deviceId;
        std::string bundleId;
        std::string sdkVersion;
        std::string initAppVersion;
        std::int64_t initTimestamp = 0;
        std::string installStore;
    };

    // Applies the stored copy, then asks the service for the document's address and the document, each request
    // within the settings' time limit; applies the document and caches it when none of its values was refused.
    // Sets initialized on every way it ends; without a service address it asks nothing.
    static engine::Task<void> RemoteConfigRoutine(KorvelServiceSettings settings, RemoteConfigRequest request);
    // The version request's address; every query value is escaped.
    static std::string BuildRemoteConfigUrl(const KorvelServiceSettings& settings, const RemoteConfigRequest& request,
                                            int requestId);
    // The same address, by the name the SDK's other parts know it by.
    static std::string GetRemoteConfigUrl(const KorvelServiceSettings& settings, const RemoteConfigRequest& request,
                                          int requestId) {
        return BuildRemoteConfigUrl(settings, request, requestId);
    }
    // Whether the request came back without a 2xx answer.
    static bool IsWebRequestError(const engine::HttpResponse& response) { return !response.IsSuccess(); }

    static bool initialized();
    static const std::string& country();
    static const std::string& countryCode();
    static bool debug();
    static bool mediation_debugger();

    // The sections in force; the SDK's start-up presets its game_config to the game's record.
    static KorvelRemoteJSONConfig& remoteJsonConfig();
    static const std::vector<AdjustLevelEndTokens>& GetParsedTokens();
    static const std::string& statusOfAdsTimeConfig();
    static bool gdpr();
    // The consent questions over the configuration in force: the document's switch, the version answer's region
    // flag, and whether both hold (consent must then be asked). The game's publisher reads gdpr itself.
    static bool IsGdprEnabled();
    static bool IsGdprForEurope() { return gdpr(); }
    static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }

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
    static engine::HttpRequest VersionRequest(const KorvelServiceSettings& settings,
                                              const RemoteConfigRequest& request);
    // The answer when it names the document's address; else none, logged, and the routine ends initialised.
    static std::optional<RemoteConfigResponse> ReadVersionAnswer(const engine::HttpResponse& versionAnswer);
    // Ends the routine initialised: the document applied and, when whole, cached; or the failure logged.
    static void ApplyDocument(const RemoteConfigResponse& answer, const engine::HttpResponse& document,
                              const RemoteConfigRequest& request);
};

}  // namespace vexa
