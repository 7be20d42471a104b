/*
 * Tests the remote configuration's static state: picking ad timing tiers, parsing level-end
 * tokens, reading and writing the cached copy, the consent questions, and the address of the
 * version request. Cache tests write a document with EmbedConfig and apply it with
 * LoadLocalGameConfig, both naming the same game id and version. What is applied stays in force
 * until a later copy or a reset changes it, so the order of calls within a test matters. No
 * request is sent; responses and addresses are built in memory.
 */
#include "publishing/KorvelRemoteConfig.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/AtomicFile.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::AdsAdditionalSettings;
using vexa::CampaignTier;
using vexa::CountryTier;
using vexa::KorvelRemoteConfig;

class KorvelRemoteConfigTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The data folder sits one level below the temporary folder, so a file written through
        // ".." would land where the cache name test can see it.
        engine::Application::SetDataPath(folder_.path() / "data");
        std::filesystem::create_directories(folder_.path() / "data");
    }
    // A reference to the live configuration: writing through it changes what the code under test
    // reads.
    static vexa::KorvelAdsConfig& Ads() { return KorvelRemoteConfig::remoteJsonConfig().ad_config; }

    // An empty afterStart means the tier has no such timing, which is different from a timing of
    // 0.
    static CountryTier Country(std::string id, std::vector<std::string> countries, std::optional<int> afterStart) {
        CountryTier t;
        t.id = std::move(id);
        t.countries = std::move(countries);
        t.after_start = afterStart;
        return t;
    }
    // Sets the banner switch alone; the interstitial switch keeps the tier's default.
    static CampaignTier Campaign(std::string id, std::vector<std::string> keywords, bool disableBanner) {
        CampaignTier t;
        t.id = std::move(id);
        t.campaigns = std::move(keywords);
        t.after_rewarded = 60;
        t.disable_banner = disableBanner;
        return t;
    }

    vexa::test::TempFolder folder_;
};

TEST_F(KorvelRemoteConfigTest, TheFirstCountryTierListingTheCountryIgnoringCaseApplies) {
    struct Case {
        std::string country;
        std::string status;
        int afterStart;
    };
    AdsAdditionalSettings tiers;
    // For "de" the first tier does not match, since it lists "Germany" and names are compared
    // whole. "tier1" matches through "DE" and wins over "tier2", whose 3 is never applied. As
    // "tier1" has no timing, after_start stays at 30.
    tiers.countries = {Country("named", {"Germany"}, 1), Country("tier1", {"us", "DE"}, std::nullopt),
                       Country("tier2", {"de"}, 3)};
    for (const Case& c : std::vector<Case>{{"de", "tier1", 30},
                                           {"US", "tier1", 30},
                                           {"fr", "default", 30},
                                           {"", "default", 30},
                                           {"germany", "named", 1}}) {
        SCOPED_TRACE(c.country);
        // A chosen tier stays in force, so without the reset "fr" would still show "tier1" from
        // the case before.
        KorvelRemoteConfig::ResetForTests();
        KorvelRemoteConfig::UpdateCountryTimeSettings(tiers, c.country);
        EXPECT_EQ(KorvelRemoteConfig::statusOfAdsTimeConfig(), c.status);
        EXPECT_EQ(Ads().after_start, c.afterStart);  // a tier without the timing leaves it alone
    }
    // Without tiers nothing is chosen anew, and the status is still the one from the last case.
    KorvelRemoteConfig::UpdateCountryTimeSettings(std::nullopt, "de");
    EXPECT_EQ(KorvelRemoteConfig::statusOfAdsTimeConfig(), "named");
}

TEST_F(KorvelRemoteConfigTest, TheFirstCampaignTierWithAKeywordInTheCampaignAppliesWithBothSwitches) {
    AdsAdditionalSettings tiers;
    // "Summer_US_Video" contains both "us_v" and "summer" once case is ignored. The order of the
    // tiers decides, not the place of the keyword in the name, so "video" applies.
    tiers.campaigns = {Campaign("video", {"xx", "us_v"}, false), Campaign("summer", {"summer"}, true)};
    // Both switches start as true, so that the false taken from the tier can be seen.
    Ads().disable_interstitial = true;
    Ads().disable_banner = true;
    KorvelRemoteConfig::UpdateCampaignTimeSettings(tiers, "Summer_US_Video");
    EXPECT_EQ(KorvelRemoteConfig::statusOfAdsTimeConfig(), "video");
    EXPECT_EQ(Ads().after_rewarded, 60);
    EXPECT_FALSE(Ads().disable_interstitial);  // always assigned from the tier
    EXPECT_FALSE(Ads().disable_banner);

    // A campaign that matches no keyword leaves the earlier choice in force instead of going back
    // to the default.
    KorvelRemoteConfig::UpdateCampaignTimeSettings(tiers, "autumn_eu");
    EXPECT_EQ(KorvelRemoteConfig::statusOfAdsTimeConfig(), "video");
}

TEST_F(KorvelRemoteConfigTest, OnlyLevelColonTokenEntriesBecomeLevelEndTokensAndTheListGrows) {
    // An entry needs exactly one colon and a whole number before it. Spaces around the number and
    // a plus sign are accepted, so " +5 :t5" gives 5, and a negative level passes too. "1:a:b",
    // "x:tok", "notoken" and ":empty" are dropped, while "4:" is kept with an empty token.
    KorvelRemoteConfig::remoteJsonConfig().game_settings.adjust_level_end_tokens = {
        "3:abc", " +5 :t5", "-2:neg", "1:a:b", "x:tok", "notoken", ":empty", "4:"};
    KorvelRemoteConfig::ParseAdjustLevelEndTokens();
    using T = KorvelRemoteConfig::AdjustLevelEndTokens;
    const std::vector<T> expected = {{3, "abc"}, {5, "t5"}, {-2, "neg"}, {4, ""}};
    EXPECT_EQ(KorvelRemoteConfig::GetParsedTokens(), expected);
    // Parsing appends without clearing first, so the same four entries appear again and make
    // eight.
    KorvelRemoteConfig::ParseAdjustLevelEndTokens();
    EXPECT_EQ(KorvelRemoteConfig::GetParsedTokens().size(), 2 * expected.size());
}

TEST_F(KorvelRemoteConfigTest, ACacheNameThatCouldLeaveTheDataFolderIsRefused) {
    // Each part is tried as the game id and as the version, since both end up in the file name.
    // Separators of either kind, dots alone, an empty part and a control character are all
    // refused.
    for (const char* part : {"../settings", "a/b", "..", ".", "", "a\\b", "id\n"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(KorvelRemoteConfig::CachePath(part, "1.0.0"), std::nullopt);
        EXPECT_EQ(KorvelRemoteConfig::CachePath("game", part), std::nullopt);
        // Writing with a refused name must do nothing; the folder checks at the end prove it.
        KorvelRemoteConfig::EmbedConfig("{}", "game", part);
    }
    const auto path = KorvelRemoteConfig::CachePath("4f2a-9C_b", "1.0.20");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->parent_path(), engine::Application::dataPath());
    EXPECT_EQ(path->filename(), "GameConfig_4f2a-9C_b_1.0.20");
    // Nothing was written anywhere for the refused names.
    EXPECT_TRUE(std::filesystem::is_empty(engine::Application::dataPath()));
    // The one entry allowed here is the "data" folder itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

TEST_F(KorvelRemoteConfigTest, TheCachedCopyAppliesItsSectionsButNeverItsVersion) {
    // The consent flag comes as text and is read without regard to surrounding spaces or case, so
    // " TRUE " counts as true.
    KorvelRemoteConfig::EmbedConfig(
        R"({"version": "9.9", "internals": {"offline_time_enabled": true}, "debug": true, "gdpr": " TRUE "})", "game",
        "1.0.0");
    KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
    const auto& config = KorvelRemoteConfig::remoteJsonConfig();
    EXPECT_TRUE(config.internals.offline_time_enabled);
    EXPECT_TRUE(config.debug);
    // The copy says "9.9", but the version stays empty: a version from the cache must not pass for
    // one that was downloaded.
    EXPECT_EQ(config.version, "");
    EXPECT_TRUE(KorvelRemoteConfig::gdpr());
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelRemoteConfigTest, TheCachedCopysOwnFlagsAreTheOnesInForceUntilADownload) {
    KorvelRemoteConfig::EmbedConfig(R"({"debug": true, "mediation_debugger": true})", "game", "1.0.0");
    KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
    EXPECT_TRUE(KorvelRemoteConfig::debug());
    EXPECT_TRUE(KorvelRemoteConfig::mediation_debugger());
    // Overwrites the first copy under the same name; this one has no mediation_debugger flag at
    // all.
    KorvelRemoteConfig::EmbedConfig(R"({"debug": false})", "game", "1.0.0");
    KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
    EXPECT_FALSE(KorvelRemoteConfig::debug());
    EXPECT_TRUE(KorvelRemoteConfig::mediation_debugger());  // a copy without the flag keeps it
}

TEST_F(KorvelRemoteConfigTest, AConsentTextThatIsNeitherTrueNorFalseKeepsTheFlag) {
    KorvelRemoteConfig::EmbedConfig(R"({"gdpr": "true"})", "game", "1.0.0");
    KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
    // The flag has to be true beforehand, otherwise a fall back to false could not be told from
    // keeping it.
    ASSERT_TRUE(KorvelRemoteConfig::gdpr());
    KorvelRemoteConfig::EmbedConfig(R"({"gdpr": "maybe"})", "game", "1.0.0");
    KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
    EXPECT_TRUE(KorvelRemoteConfig::gdpr());
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(KorvelRemoteConfigTest, WithoutACachedCopyNothingChanges) {
    KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
    // 30 is the value in force when neither a copy nor a tier has set another.
    EXPECT_EQ(KorvelRemoteConfig::remoteJsonConfig().ad_config.after_start, 30);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelRemoteConfigTest, AFailedCacheWriteKeepsThePreviousCopyWhole) {
    KorvelRemoteConfig::EmbedConfig(R"({"version": "1"})", "game", "1.0.0");
    // Makes the write fail at the rename, the step that would put the new content in place of the
    // old file.
    engine::SetAtomicWriteFaultForTests(engine::AtomicWriteFault::Rename);
    KorvelRemoteConfig::EmbedConfig(R"({"version": "2"})", "game", "1.0.0");
    // The first document must be there in full, neither replaced nor cut short.
    EXPECT_EQ(engine::ReadFile(*KorvelRemoteConfig::CachePath("game", "1.0.0")).value_or(""), R"({"version": "1"})");
    ASSERT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_EQ(Logged()[0].rfind("Save exception: ", 0), 0u);
}

TEST_F(KorvelRemoteConfigTest, TheConsentQuestionsReadTheDocumentsSwitchAndTheRegionFlag) {
    // Before a document is loaded, each of the three questions is answered with no.
    EXPECT_FALSE(KorvelRemoteConfig::IsGdprEnabled());
    EXPECT_FALSE(KorvelRemoteConfig::IsGdprForEurope());
    EXPECT_FALSE(KorvelRemoteConfig::IsNotUserConsentSet());
    struct Case {
        const char* copy;
        bool enabled, europe, ask;
    };
    // Consent is asked for just when the document's switch and the region flag are both true. The
    // cases run without a reset in between, so each copy sets both values. Note that gdpr_enabled
    // is a boolean, while gdpr is a text.
    for (const Case& c : {
             Case{R"({"internals": {"gdpr_enabled": true}, "gdpr": "false"})", true, false, false},
             Case{R"({"internals": {"gdpr_enabled": false}, "gdpr": "true"})", false, true, false},
             Case{R"({"internals": {"gdpr_enabled": true}, "gdpr": "true"})", true, true, true},
             Case{R"({"internals": {"gdpr_enabled": false}, "gdpr": "false"})", false, false, false},
         }) {
        SCOPED_TRACE(c.copy);
        KorvelRemoteConfig::EmbedConfig(c.copy, "game", "1.0.0");
        KorvelRemoteConfig::LoadLocalGameConfig("game", "1.0.0");
        EXPECT_EQ(KorvelRemoteConfig::IsGdprEnabled(), c.enabled);
        EXPECT_EQ(KorvelRemoteConfig::IsGdprForEurope(), c.europe);
        EXPECT_EQ(KorvelRemoteConfig::IsGdprForEurope(), KorvelRemoteConfig::gdpr());
        EXPECT_EQ(KorvelRemoteConfig::IsNotUserConsentSet(), c.ask);
    }
}

TEST_F(KorvelRemoteConfigTest, ARequestIsInErrorUnlessItWasAnsweredWithASuccess) {
    struct Case {
        engine::HttpOutcome outcome;
        int status;
        bool error;
    };
    // An answer is not enough: 304 and 404 were answered and still count as errors, while 200 and
    // 204 do not. The outcomes without an answer carry status 0.
    for (const Case& c :
         {Case{engine::HttpOutcome::Answered, 200, false}, Case{engine::HttpOutcome::Answered, 204, false},
          Case{engine::HttpOutcome::Answered, 304, true}, Case{engine::HttpOutcome::Answered, 404, true},
          Case{engine::HttpOutcome::Answered, 500, true}, Case{engine::HttpOutcome::TimedOut, 0, true},
          Case{engine::HttpOutcome::NetworkFailure, 0, true}, Case{engine::HttpOutcome::Cancelled, 0, true},
          Case{engine::HttpOutcome::InvalidRequest, 0, true}}) {
        engine::HttpResponse response;
        response.outcome = c.outcome;
        response.status = c.status;
        EXPECT_EQ(KorvelRemoteConfig::IsWebRequestError(response), c.error)
            << engine::HttpOutcomeName(c.outcome) << " " << c.status;
    }
}

TEST_F(KorvelRemoteConfigTest, TheRemoteConfigUrlIsTheVersionRequestsEscapedAddress) {
    vexa::KorvelServiceSettings settings;
    settings.configBaseUrl = "https://config.example.invalid";
    KorvelRemoteConfig::RemoteConfigRequest request;
    // The space and the slash check the escaping in the path: "1.0/2" has to become "1.0%2F2", or
    // it would add a path segment of its own.
    request.gameId = "vexa game";
    request.version = "1.0/2";
    // Left unescaped, the "&" would end the parameter early and start another one named "b".
    request.deviceId = "a&b=c";
    request.initTimestamp = 1700000000;
    const std::string url = KorvelRemoteConfig::GetRemoteConfigUrl(settings, request, 123456789);
    EXPECT_EQ(url, KorvelRemoteConfig::BuildRemoteConfigUrl(settings, request, 123456789));
    EXPECT_EQ(url.rfind("https://config.example.invalid/configs/version/vexa%20game/1.0%2F2?request_id=123456789", 0),
              0u)
        << url;
    // The "&" on both sides pins the whole value and shows that further parameters follow.
    EXPECT_NE(url.find("&device_id=a%26b%3Dc&"), std::string::npos) << url;
    EXPECT_NE(url.find("&init_ts=1700000000&"), std::string::npos) << url;
}

}  // namespace
