#include "publishing/KorvelRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/AtomicFile.h"

namespace vexa {
namespace {

struct State {
    KorvelRemoteJSONConfig remoteJsonConfig;
    std::vector<KorvelRemoteConfig::AdjustLevelEndTokens> parsedEndTokens;
    std::string statusOfAdsTimeConfig = "default";
    bool gdpr = false;
};

State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelRemoteConfig::ResetForTests(); }};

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

const std::vector<KorvelRemoteConfig::AdjustLevelEndTokens>& KorvelRemoteConfig::GetParsedTokens() {
    return S().parsedEndTokens;
}

const std::string& KorvelRemoteConfig::statusOfAdsTimeConfig() {
    return S().statusOfAdsTimeConfig;
}

bool KorvelRemoteConfig::gdpr() {
    return S().gdpr;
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
    if (engine::Result<void> applied = config.Apply(text); !applied) {
        engine::Log::Error("LoadLocalGameConfig Resources exception: " + applied.error().message);
        return;
    }
    config.version = versionInForce;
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
