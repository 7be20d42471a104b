#include "publishing/KorvelRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/json/TolerantJson.h"
#include "engine/net/Http.h"
#include "engine/net/UrlEscape.h"
#include "engine/prefs/AtomicFile.h"
#include "framework/utils/Random.h"
#include "publishing/KorvelLocalization.h"
#include "publishing/RemoteConfigResponse.h"

namespace vexa {
namespace {

struct State {
    KorvelRemoteJSONConfig remoteJsonConfig;
    std::vector<KorvelRemoteConfig::AdjustLevelEndTokens> parsedEndTokens;
    std::string statusOfAdsTimeConfig = "default";
    bool gdpr = false;
    bool debug = false;
    bool mediation_debugger = false;
    std::string country;
    std::string countryCode;
    bool initialized = false;
};

State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelRemoteConfig::ResetForTests(); }};

// Why a request gave no text, without the address: addresses are settings and never logged.
std::string Describe(const engine::HttpResponse& r) {
    if (r.IsAnswered()) return "the service answered with status " + std::to_string(r.status);
    return std::string(engine::HttpOutcomeName(r.outcome)) + " (" + r.error + ")";
}

engine::HttpRequest Get(std::string url, double timeoutSeconds) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    if (part.empty()) return true;
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char x, char y) { return Lower(x) == Lower(y); }) != text.end();
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::optional<int> ReadInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "true" or "false" in any case, blanks around allowed; an absent text is false.
std::optional<bool> ReadConsentText(const std::string& text) {
    const std::string_view t = Trim(text);
    if (t.empty()) return false;
    const std::string lower(t.begin(), t.end());
    if (EqualsIgnoringCase(lower, "true")) return true;
    if (EqualsIgnoringCase(lower, "false")) return false;
    return std::nullopt;
}

bool IsFileNameSafe(const std::string& part) {
    if (part.empty() || part == "." || part == "..") return false;
    return std::all_of(part.begin(), part.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

KorvelRemoteJSONConfig& KorvelRemoteConfig::remoteJsonConfig() {
    return S().remoteJsonConfig;
}

bool KorvelRemoteConfig::initialized() {
    return S().initialized;
}
const std::string& KorvelRemoteConfig::country() {
    return S().country;
}
const std::string& KorvelRemoteConfig::countryCode() {
    return S().countryCode;
}
bool KorvelRemoteConfig::debug() {
    return S().debug;
}
bool KorvelRemoteConfig::mediation_debugger() {
    return S().mediation_debugger;
}

std::string KorvelRemoteConfig::BuildRemoteConfigUrl(const KorvelServiceSettings& settings,
                                                     const RemoteConfigRequest& r, int requestId) {
    using engine::UrlEscape;
    return settings.configBaseUrl + "/configs/version/" + UrlEscape(r.gameId) + "/" + UrlEscape(r.version) +
           "?request_id=" + std::to_string(requestId) + "&device_idfa=" + UrlEscape(r.deviceIdfa) +
           "&device_id=" + UrlEscape(r.deviceId) + "&bundle_id=" + UrlEscape(r.bundleId) +
           "&sdk_version=" + UrlEscape(r.sdkVersion) + "&init_app_ver=" + UrlEscape(r.initAppVersion) +
           "&init_ts=" + std::to_string(r.initTimestamp) + "&install_store=" + UrlEscape(r.installStore);
}

// Written with callbacks rather than as a coroutine: clang 14 cannot compile this coroutine under the fuzzer's
// coverage together with both sanitizers.
engine::Task<void> KorvelRemoteConfig::RemoteConfigRoutine(KorvelServiceSettings settings,
                                                           RemoteConfigRequest request) {
    LoadLocalGameConfig(request.gameId, request.version);
    engine::TaskCompletionSource<void> done;
    // A build without a configuration service runs on its stored copy and never waits for one.
    if (settings.configBaseUrl.empty()) {
        engine::Log::Debug("[REMOTECONFIG] no configuration service is set; the stored copy stays in force");
        S().initialized = true;
        done.TrySetResult();
        return done.Task();
    }
    engine::Http::Send(VersionRequest(settings, request), [settings, request,
                                                           done](const engine::HttpResponse& versionAnswer) mutable {
        const std::optional<RemoteConfigResponse> answer = ReadVersionAnswer(versionAnswer);
        if (!answer) {
            done.TrySetResult();
            return;
        }
        // The document's address comes from the answer and gets no token.
        engine::Http::Send(Get(answer->url, settings.requestTimeoutSeconds),
                           [answer = *answer, request, done](const engine::HttpResponse& document) mutable {
                               ApplyDocument(answer, document, request);
                               done.TrySetResult();
                           });
    });
    return done.Task();
}

engine::HttpRequest KorvelRemoteConfig::VersionRequest(const KorvelServiceSettings& settings,
                                                       const RemoteConfigRequest& request) {
    engine::HttpRequest versionRequest = Get(
        BuildRemoteConfigUrl(settings, request, Random::Range(100000000, 900000000)), settings.requestTimeoutSeconds);
    versionRequest.headers.push_back({"Authorization", "Bearer " + settings.appToken});
    return versionRequest;
}

std::optional<RemoteConfigResponse> KorvelRemoteConfig::ReadVersionAnswer(const engine::HttpResponse& versionAnswer) {
    std::optional<RemoteConfigResponse> answer;
    if (!versionAnswer.IsSuccess()) {
        engine::Log::Warning("[REMOTECONFIG] 1st remote config error: " + Describe(versionAnswer));
    } else if (engine::Result<RemoteConfigResponse> read =
                   engine::TolerantJson::Read<RemoteConfigResponse>(versionAnswer.body)) {
        answer = std::move(*read);
    }
    if (answer && !answer->url.empty()) return answer;
    S().initialized = true;
    engine::Log::Error("Problem with getting 1st remote config.");
    return std::nullopt;
}

void KorvelRemoteConfig::ApplyDocument(const RemoteConfigResponse& answer, const engine::HttpResponse& document,
                                       const RemoteConfigRequest& request) {
    State& s = S();
    s.initialized = true;
    if (!document.IsSuccess()) {
        engine::Log::Warning("[REMOTECONFIG] 2nd remote config error: " + Describe(document));
        engine::Log::Error("Problem with getting 2nd remote config.");
        return;
    }
    const engine::Result<int> refused = s.remoteJsonConfig.Apply(document.body);
    if (!refused) {
        engine::Log::Error("Problem with reading the 2nd remote config: " + refused.error().message);
        return;
    }
    KorvelLocalization::Setup(s.remoteJsonConfig.localization);
    s.debug = answer.debug;
    s.mediation_debugger = answer.mediation_debugger;
    s.gdpr = answer.gdpr;
    s.country = answer.country;
    s.countryCode = answer.country_code;
    UpdateCountryTimeSettings(s.remoteJsonConfig.ad_config.additional_time_settings, s.country);
    ParseAdjustLevelEndTokens();
    // A later start without the service plays by the kept copy: one with a value refused here would give it the
    // defaults in place of the good values kept from before.
    if (*refused > 0) {
        engine::Log::Warning("[REMOTECONFIG] the downloaded document is not kept: " + std::to_string(*refused) +
                             " of its values were refused; the copy from the last good download stays");
        return;
    }
    EmbedConfig(document.body, request.gameId, request.version);
}

const std::vector<KorvelRemoteConfig::AdjustLevelEndTokens>& KorvelRemoteConfig::GetParsedTokens() {
    return S().parsedEndTokens;
}

const std::string& KorvelRemoteConfig::statusOfAdsTimeConfig() {
    return S().statusOfAdsTimeConfig;
}

bool KorvelRemoteConfig::gdpr() {
    return S().gdpr;
}

bool KorvelRemoteConfig::IsGdprEnabled() {
    return remoteJsonConfig().internals.gdpr_enabled;
}

std::optional<std::filesystem::path> KorvelRemoteConfig::CachePath(const std::string& gameId,
                                                                   const std::string& version) {
    if (!IsFileNameSafe(gameId) || !IsFileNameSafe(version)) return std::nullopt;
    return engine::Application::dataPath() / ("GameConfig_" + gameId + "_" + version);
}

void KorvelRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version) {
    const std::optional<std::filesystem::path> path = CachePath(gameId, version);
    std::string text;
    std::error_code ec;
    if (path && std::filesystem::exists(*path, ec)) {
        if (engine::Result<std::string> read = engine::ReadFile(*path)) {
            text = std::move(*read);
        } else {
            engine::Log::Error("LoadLocalGameConfig exception: " + read.error().message);
        }
    } else {
        engine::Log::Debug("Local GameConfig for version " + version + " not found");
    }
    // The application carries no built-in copy on the desktop.
    if (text.empty()) {
        engine::Log::Debug("Embedded GameConfig for version " + version + " not found");
        return;
    }

    KorvelRemoteJSONConfig& config = S().remoteJsonConfig;
    // A stored copy never changes the version in force: only a download does.
    const std::string versionInForce = config.version;
    if (engine::Result<int> applied = config.Apply(text); !applied) {
        engine::Log::Error("LoadLocalGameConfig Resources exception: " + applied.error().message);
        return;
    }
    config.version = versionInForce;
    KorvelLocalization::Setup(config.localization);
    S().debug = config.debug;
    S().mediation_debugger = config.mediation_debugger;
    if (std::optional<bool> consent = ReadConsentText(config.gdpr)) {
        S().gdpr = *consent;
    } else {
        engine::Log::Error("LoadLocalGameConfig Resources exception: gdpr is neither true nor false");
    }
}

void KorvelRemoteConfig::EmbedConfig(const std::string& jsonText, const std::string& gameId,
                                     const std::string& version) {
    const std::optional<std::filesystem::path> path = CachePath(gameId, version);
    if (!path) {
        engine::Log::Error("Save exception: the game id or version cannot name a file");
        return;
    }
    // Replaced whole, so a crash while writing keeps the previous copy rather than a torn one.
    if (engine::Result<void> written = engine::WriteFileAtomic(*path, jsonText); !written)
        engine::Log::Error("Save exception: " + written.error().message);
}

void KorvelRemoteConfig::UpdateCountryTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                   const std::string& country) {
    if (!settings || settings->countries.empty() || country.empty()) return;
    for (const CountryTier& tier : settings->countries) {
        const bool listed = std::any_of(tier.countries.begin(), tier.countries.end(),
                                        [&](const std::string& c) { return EqualsIgnoringCase(c, country); });
        if (!listed) continue;
        AdsAdditonalTimeSettings(tier);
        S().statusOfAdsTimeConfig = tier.id;
        return;
    }
}

void KorvelRemoteConfig::UpdateCampaignTimeSettings(const std::optional<AdsAdditionalSettings>& settings,
                                                    const std::string& campaign) {
    if (!settings || settings->campaigns.empty() || campaign.empty()) return;
    for (const CampaignTier& tier : settings->campaigns) {
        const bool matched = std::any_of(tier.campaigns.begin(), tier.campaigns.end(),
                                         [&](const std::string& k) { return ContainsIgnoringCase(campaign, k); });
        if (!matched) continue;
        AdsAdditonalTimeSettings(tier);
        KorvelAdsConfig& ads = S().remoteJsonConfig.ad_config;
        ads.disable_interstitial = tier.disable_interstitial;
        ads.disable_banner = tier.disable_banner;
        S().statusOfAdsTimeConfig = tier.id;
        return;
    }
}

void KorvelRemoteConfig::AdsAdditonalTimeSettings(const IAdsTimeSettings& tier) {
    KorvelAdsConfig& ads = S().remoteJsonConfig.ad_config;
    if (auto v = tier.GetAfterFirstStart()) ads.after_first_start = *v;
    if (auto v = tier.GetAfterStart()) ads.after_start = *v;
    if (auto v = tier.GetAfterRewarded()) ads.after_rewarded = *v;
    if (auto v = tier.GetBetweenInterstitial()) ads.between_interstitial = *v;
}

void KorvelRemoteConfig::ParseAdjustLevelEndTokens() {
    for (const std::string& entry : S().remoteJsonConfig.game_settings.adjust_level_end_tokens) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) continue;
        const std::optional<int> level = ReadInt(std::string_view(entry).substr(0, colon));
        if (!level) continue;
        S().parsedEndTokens.push_back({*level, entry.substr(colon + 1)});
    }
}

void KorvelRemoteConfig::ResetForTests() {
    S() = State{};
}

}  // namespace vexa
