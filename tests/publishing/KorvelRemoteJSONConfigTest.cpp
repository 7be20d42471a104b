/*
 * Feeds JSON texts to KorvelRemoteJSONConfig::Apply and checks three results: the fields of the
 * config, the fields of the game's own record, and the warnings in the log. The fixture ties one
 * config to one TestGameConfig through the game_config pointer, so a single Apply can write to
 * both objects. A refused value costs only itself: its neighbours are still read, a warning names
 * its key, and the returned count goes up by one. Sections are merged by presence, so several
 * tests call Apply twice to show what survives from the first document.
 */
#include "publishing/KorvelRemoteJSONConfig.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/PlainJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::KorvelRemoteJSONConfig;

// A stand-in for the game's record: the SDK sees it only through the marker interface.
struct TestGameConfig : vexa::IRemoteGameConfig {
    // These initial values are the baseline the tests compare against: a key that is absent or
    // refused must leave 30, 2.5 or "RAID" in place.
    int maxEnergy = 30;
    float huntLeaveDelay = 2.5f;
    std::string raidName = "RAID";

    static void Reflect(engine::TypeBuilder<TestGameConfig>& t) {
        t.Field("maxEnergy", &TestGameConfig::maxEnergy);
        t.Field("huntLeaveDelay", &TestGameConfig::huntLeaveDelay);
        t.Field("raidName", &TestGameConfig::raidName);
    }
    // The lookup goes by C++ type and relies on the registrar below having run; the fields found
    // there are the ones listed in Reflect.
    const engine::TypeInfo* RemoteConfigType() const override { return engine::TypeRegistry::Find<TestGameConfig>(); }
    void* RemoteConfigRecord() override { return this; }
    // An empty string means the value is accepted, any other text is the reason for refusal. The
    // check reads the member and not an argument, so the new value must already be stored when it
    // is called; after a refusal the earlier value has to be put back, as the -5 row further down
    // shows.
    std::string CheckRemoteValue(std::string_view key) const override {
        return key == "maxEnergy" && maxEnergy < 0 ? "expected a cap of 0 or more" : "";
    }
};

// A namespace-scope object, so registration happens during static initialisation, before any test
// body asks for the type.
const engine::TypeRegistrar<TestGameConfig> registrar("KorvelRemoteTestGameConfig");

class KorvelRemoteJSONConfigTest : public vexa::test::EngineFixture {
protected:
    // The base set-up runs first. The config gets a plain pointer to game_, which the fixture
    // owns, so each test starts with a fresh pair.
    void SetUp() override {
        EngineFixture::SetUp();
        config_.game_config = &game_;
    }
    // Success here means only that the text was readable as an object; single values may still
    // have been refused. A failed ASSERT leaves this helper, not the calling test, so the checks
    // after it still run.
    void Apply(const std::string& text) { ASSERT_TRUE(config_.Apply(text).has_value()) << text; }

    // Declared before config_, hence destroyed after it, so the pointer held by config_ stays
    // valid for the config's whole life.
    TestGameConfig game_;
    KorvelRemoteJSONConfig config_;
};

TEST_F(KorvelRemoteJSONConfigTest, AGameConfigWithOneKeyChangesThatFieldAlone) {
    Apply(R"({"game_config": {"maxEnergy": 50, "notAField": 1}})");
    EXPECT_EQ(game_.maxEnergy, 50);
    EXPECT_FLOAT_EQ(game_.huntLeaveDelay, 2.5f);
    EXPECT_EQ(game_.raidName, "RAID");
    EXPECT_EQ(config_.game_settings.firebase_level_end, -1);
    EXPECT_TRUE(config_.internals.rewarded_enabled);
    EXPECT_EQ(config_.ad_config.after_rewarded, 45);
    EXPECT_TRUE(config_.ad_internals.banner_enabled);
    // The unknown key notAField is passed over without a warning; only a known key with an
    // unusable value is reported.
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelRemoteJSONConfigTest, AValueThatDoesNotReadKeepsItsDefaultAndItsNeighboursStillRead) {
    // Each section pairs one value of the wrong kind with a good one, except debug and version,
    // which sit at the top level. The trailing comma after version must be tolerated too, since
    // Apply has to succeed.
    Apply(R"({
        "game_config": {"maxEnergy": "fifty", "raidName": "HUNT"},
        "game_settings": {"firebase_level_end": "x", "live_version": "2.0"},
        "internals": {"rewarded_enabled": "yes", "events_disable_all": true},
        "ad_config": {"after_start": [30], "between_interstitial": 10},
        "debug": "on",
        "version": "1.2.3",
    })");
    EXPECT_EQ(game_.maxEnergy, 30);
    EXPECT_EQ(game_.raidName, "HUNT");
    EXPECT_EQ(config_.game_settings.firebase_level_end, -1);
    EXPECT_EQ(config_.game_settings.live_version, "2.0");
    EXPECT_TRUE(config_.internals.rewarded_enabled);
    EXPECT_TRUE(config_.internals.events_disable_all);
    // The default and the element inside the refused array are both 30, so this value alone does
    // not tell them apart; the log check for ad_config.after_start below does.
    EXPECT_EQ(config_.ad_config.after_start, 30);
    EXPECT_EQ(config_.ad_config.between_interstitial, 10);
    EXPECT_FALSE(config_.debug);
    EXPECT_EQ(config_.version, "1.2.3");

    // Five values are refused, so five lines are expected, and every key must turn up in at least
    // one of them. Nested keys are reported with their section as prefix.
    const std::vector<std::string> logged = Logged();
    ASSERT_EQ(logged.size(), 5u);
    for (const char* key : {"game_config.maxEnergy", "game_settings.firebase_level_end", "internals.rewarded_enabled",
                            "ad_config.after_start", "debug"}) {
        bool named = false;
        for (const std::string& line : logged)
            named = named || line.find(key) != std::string::npos;
        EXPECT_TRUE(named) << key;
    }
}

TEST_F(KorvelRemoteJSONConfigTest, AFailedValueIsLoggedByItsKeyNeverByTheValue) {
    // Both values have the wrong kind, an object and an array where strings are expected, so the
    // failure path runs while it holds text that must not reach the log.
    Apply(R"({"game_settings": {"nimbrel_key": {"secret": "S3CR3T-KEY"}, "ga_secret": ["S3CR3T-GA"]}})");
    EXPECT_EQ(config_.game_settings.nimbrel_key, "");
    EXPECT_EQ(config_.game_settings.ga_secret, "");
    const std::vector<std::string> logged = Logged();
    ASSERT_EQ(logged.size(), 2u);
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find("S3CR3T"), std::string::npos) << line;
        // rfind with start position 0 can match only at the beginning, which makes this a prefix
        // test.
        EXPECT_EQ(line.rfind("[REMOTECONFIG] game_settings.", 0), 0u) << line;
    }
}

// The caller keeps a document only when it is whole: every value refused, by kind or by the game's range, counts.
TEST_F(KorvelRemoteJSONConfigTest, EveryRefusedValueIsCounted) {
    struct Case {
        const char* text;
        int refused;
    };
    // Counting goes down to single values. In the fifth row "yes" is one, the bare 3 in the list
    // is the second, and the numeric status inside the next entry is the third. A whole section of
    // the wrong kind, such as "game_config": 5, counts once.
    const std::vector<Case> cases = {
        {R"({"game_config": {"maxEnergy": 45, "raidName": "HUNT"}, "internals": {"events_disable_all": true}})", 0},
        {R"({"game_config": {"maxEnergy": -5, "raidName": "HUNT"}})", 1},
        {R"({"game_config": {"maxEnergy": "lots", "huntLeaveDelay": [1]}})", 2},
        {R"({"game_config": 5, "debug": "on"})", 2},
        {R"({"internals": {"rewarded_enabled": "yes"}, "ads_placements": [3, {"status": 1}]})", 3},
        {R"({"ad_config": [], "version": 7})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Assignment replaces the contents but keeps the address, so config_ still points at this
        // record. config_ itself is not reset between rows.
        game_ = TestGameConfig{};
        // 45 differs from the default of 30, so a refused value that fell back to the default
        // instead of the value in force would fail the last check. The first row sends 45 itself,
        // which lets one expectation serve all rows.
        game_.maxEnergy = 45;
        ClearLog();
        const engine::Result<int> refused = config_.Apply(c.text);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(*refused, c.refused);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), c.refused);
        EXPECT_EQ(game_.maxEnergy, 45);
    }
}

TEST_F(KorvelRemoteJSONConfigTest, AnAbsentOrNullSectionKeepsTheOneInForce) {
    Apply(R"({"internals": {"events_disable_all": true}, "ad_config": {"after_start": 5},
              "ads_placements": [{"placement": "rew_a", "status": "on"}], "version": "9"})");
    // Covers both ways of saying nothing: three keys are null, while ad_config is missing
    // altogether. The empty game_settings object is present but concerns none of the values
    // checked below.
    Apply(R"({"internals": null, "ads_placements": null, "version": null, "game_settings": {}})");
    EXPECT_TRUE(config_.internals.events_disable_all);
    EXPECT_EQ(config_.ad_config.after_start, 5);
    ASSERT_EQ(config_.ads_placements.size(), 1u);
    EXPECT_EQ(config_.version, "9");
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelRemoteJSONConfigTest, APresentSectionIsReadOverItsDefaultsNotOverTheOneInForce) {
    Apply(R"({"game_settings": {"adjust_id": "tok", "live_version": "1"}})");
    Apply(R"({"game_settings": {"live_version": "2"}})");
    // "tok" from the first document is gone because the second one has a game_settings object
    // without adjust_id. A sender must therefore repeat every key it wants kept in a section. The
    // game's own record behaves differently: its unmentioned fields keep their current values.
    EXPECT_EQ(config_.game_settings.adjust_id, "");
    EXPECT_EQ(config_.game_settings.live_version, "2");
}

TEST_F(KorvelRemoteJSONConfigTest, ATextThatIsNotAnObjectChangesNothing) {
    Apply(R"({"version": "1", "game_config": {"maxEnergy": 40}})");
    // The last text breaks off after a complete version pair, yet version stays "1", so nothing
    // may be applied until the whole text has parsed. The others are empty, not JSON, or JSON
    // whose top level is no object.
    for (const char* text : {"", "not json", "[1,2]", "\"text\"", "null", "{\"version\": \"2\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(config_.Apply(text).has_value());
        EXPECT_EQ(config_.version, "1");
        EXPECT_EQ(game_.maxEnergy, 40);
    }
}

TEST_F(KorvelRemoteJSONConfigTest, TierTimingsWithoutAValueStayEmpty) {
    Apply(R"({"ad_config": {"additional_time_settings": {
        "countries": [{"id": "t1", "countries": ["DE", "at"], "after_start": null, "after_rewarded": 20}],
        "campaigns": [{"id": "c1", "campaigns": ["us_v"], "between_interstitial": 0, "disable_banner": true}]}}})");
    ASSERT_TRUE(config_.ad_config.additional_time_settings.has_value());
    const auto& tiers = *config_.ad_config.additional_time_settings;
    ASSERT_EQ(tiers.countries.size(), 1u);
    // Read through the interface, whose getters return optionals. An explicit null (after_start)
    // and a missing key (after_first_start) both come out as nullopt.
    const vexa::IAdsTimeSettings& country = tiers.countries[0];
    EXPECT_EQ(country.GetAfterStart(), std::nullopt);
    EXPECT_EQ(country.GetAfterFirstStart(), std::nullopt);
    EXPECT_EQ(country.GetAfterRewarded(), 20);
    EXPECT_EQ(tiers.countries[0].countries, (std::vector<std::string>{"DE", "at"}));
    ASSERT_EQ(tiers.campaigns.size(), 1u);
    const vexa::IAdsTimeSettings& campaign = tiers.campaigns[0];
    EXPECT_EQ(campaign.GetBetweenInterstitial(), 0);  // zero is a value, unlike a missing key
    EXPECT_TRUE(tiers.campaigns[0].disable_banner);
    EXPECT_FALSE(tiers.campaigns[0].disable_interstitial);
}

TEST_F(KorvelRemoteJSONConfigTest, EveryTierKeyReadsIntoItsField) {
    // The eight timings run from 1 to 8 without a repeat, so two keys swapped between fields or
    // between the tier kinds would show up as a wrong number.
    Apply(R"({"ad_config": {"additional_time_settings": {
        "countries": [{"id": "t1", "countries": ["DE"], "after_first_start": 1, "after_start": 2,
                       "after_rewarded": 3, "between_interstitial": 4}],
        "campaigns": [{"id": "c1", "campaigns": ["us_v"], "after_first_start": 5, "after_start": 6,
                       "after_rewarded": 7, "between_interstitial": 8, "disable_interstitial": true,
                       "disable_banner": true}]}}})");
    ASSERT_TRUE(config_.ad_config.additional_time_settings.has_value());
    const auto& tiers = *config_.ad_config.additional_time_settings;
    ASSERT_EQ(tiers.countries.size(), 1u);
    ASSERT_EQ(tiers.campaigns.size(), 1u);
    const vexa::CountryTier& country = tiers.countries[0];
    EXPECT_EQ(country.id, "t1");
    EXPECT_EQ(country.countries, std::vector<std::string>{"DE"});
    EXPECT_EQ(country.GetAfterFirstStart(), 1);
    EXPECT_EQ(country.GetAfterStart(), 2);
    EXPECT_EQ(country.GetAfterRewarded(), 3);
    EXPECT_EQ(country.GetBetweenInterstitial(), 4);
    const vexa::CampaignTier& campaign = tiers.campaigns[0];
    EXPECT_EQ(campaign.id, "c1");
    EXPECT_EQ(campaign.campaigns, std::vector<std::string>{"us_v"});
    EXPECT_EQ(campaign.GetAfterFirstStart(), 5);
    EXPECT_EQ(campaign.GetAfterStart(), 6);
    EXPECT_EQ(campaign.GetAfterRewarded(), 7);
    EXPECT_EQ(campaign.GetBetweenInterstitial(), 8);
    EXPECT_TRUE(campaign.disable_interstitial);
    EXPECT_TRUE(campaign.disable_banner);
    EXPECT_TRUE(Logged().empty());
}

TEST_F(KorvelRemoteJSONConfigTest, TiersAreWrittenUnderTheKeysTheyAreReadBy) {
    vexa::CampaignTier campaign;
    campaign.id = "c1";
    campaign.after_start = 9;
    // Only id and after_start are set, yet all eight keys are expected in the output: unset
    // timings are written as well, and must read back as nullopt rather than 0.
    const engine::Result<std::string> text = engine::PlainJson::ToJson(campaign);
    ASSERT_TRUE(text.has_value());
    const nlohmann::json written = nlohmann::json::parse(*text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"after_first_start", "after_rewarded", "after_start", "between_interstitial",
                                        "campaigns", "disable_banner", "disable_interstitial", "id"}));
    const engine::Result<vexa::CampaignTier> back = engine::PlainJson::FromJson<vexa::CampaignTier>(*text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->id, "c1");
    EXPECT_EQ(back->after_start, 9);
    EXPECT_EQ(back->after_rewarded, std::nullopt);
}

TEST_F(KorvelRemoteJSONConfigTest, ListEntriesKeepTheirOrderAndAnEntryThatIsNoObjectIsLeftOut) {
    // Three entries go in and two come out: the 7 is dropped with the single warning counted at
    // the end. The repeated placement is not merged, and the case of "On" and "on" is preserved.
    Apply(R"({"ads_placements": [{"placement": "rew_a", "status": "On"}, 7, {"placement": "rew_a", "status": "on"}],
              "localization": [{"code": "hello", "en": "Hello", "de": "Hallo"}],
              "cross_promo": {"cross_promo": [{"app_id": "com.x", "sequence": 2}]},
              "gdpr": true})");
    ASSERT_EQ(config_.ads_placements.size(), 2u);
    EXPECT_EQ(config_.ads_placements[0].status, "On");
    EXPECT_EQ(config_.ads_placements[1].status, "on");
    ASSERT_EQ(config_.localization.size(), 1u);
    EXPECT_EQ(config_.localization[0].de, "Hallo");
    ASSERT_EQ(config_.cross_promo.cross_promo.size(), 1u);
    EXPECT_EQ(config_.cross_promo.cross_promo[0].sequence, 2);
    // A JSON true is accepted here and kept as text, whereas the numeric version in the counting
    // test is refused.
    EXPECT_EQ(config_.gdpr, "true");
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace
