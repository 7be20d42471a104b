/*
 * Drives the attribution side of start-up against a fake SDK that records each start, question and
 * event, so the tests decide when and with what an answer arrives. The usual path is start-up, a
 * wait until the attribution is asked for, then a call of the recorded callback, after which
 * preferences, saved settings and sent events are compared. Configuration is shared static state,
 * so it has to be changed before start-up reads it. The remaining tests call the context builder
 * and the referrer parser directly.
 */
#include "publishing/KorvelAdjust.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "platform/Attribution.h"
#include "platform/FakeAttribution.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/publishing/KorvelFixture.h"

namespace {

using engine::Preferences;
using vexa::KorvelAdjust;
using vexa::KorvelManager;
using Keys = vexa::KorvelPrefKeys;

class KorvelAdjustTest : public vexa::test::KorvelFixture {
protected:
    // The fake and a non-empty token go in after the base set-up and before any test starts the
    // manager. A test that needs another token overwrites it in its body, ahead of its own
    // start-up call.
    void SetUp() override {
        KorvelFixture::SetUp();
        platform::Attribution::Set(attribution_);
        vexa::KorvelRemoteConfig::remoteJsonConfig().game_settings.adjust_id = "adjust-token";
    }

    // Start-up to its end and the frame after, with what it sent kept.
    void StartKeepingEvents() {
        KorvelManager::Init("game-1", nullptr, settings_);
        AnswerConsent();
        ASSERT_TRUE(AwaitStartUp());
        Frames(2);
    }

    // Start-up, then the attribution read that comes five seconds later, answered.
    void Attribute(const std::optional<platform::AttributionData>& answer) {
        StartUp();
        // A tenth of a second past the delay, so the question is certain to have been asked
        // whatever the rounding of the tick.
        Tick(KorvelAdjust::AttributionReadDelaySeconds + 0.1);
        ASSERT_EQ(attribution_->attributionQuestions.size(), 1u);
        // Clears what start-up sent, so that the events seen afterwards come from the answer
        // alone.
        bridge_->calls.clear();
        attribution_->attributionQuestions[0](answer);
        Frames(2);
    }

    std::shared_ptr<platform::FakeAttribution> attribution_ = std::make_shared<platform::FakeAttribution>();
};

TEST_F(KorvelAdjustTest, StartsTheSdkOnceTheSdkIsUpWithTheTokenAndTheDeviceId) {
    StartKeepingEvents();
    ASSERT_EQ(attribution_->starts.size(), 1u);
    EXPECT_EQ(attribution_->starts[0].appToken, "adjust-token");
    EXPECT_TRUE(attribution_->starts[0].production);
    EXPECT_TRUE(attribution_->starts[0].costDataInAttribution);
    EXPECT_TRUE(attribution_->starts[0].sendInBackground);
    EXPECT_EQ(attribution_->starts[0].externalDeviceId, KorvelManager::deviceId());
    EXPECT_EQ(attribution_->globalParameters["app_version"], KorvelManager::appVersion());
    const auto events = EventsSent();
    // Searched by name because other events may be sent during start-up and their order does not
    // matter here.
    const auto start =
        std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "attribution_start"; });
    ASSERT_NE(start, events.end());
    EXPECT_EQ(start->record["context"], "adjust-token");
    EXPECT_NE(KorvelAdjust::Instance(), nullptr);
    EXPECT_EQ(KorvelAdjust::Instance()->sceneObject().name(), KorvelAdjust::ObjectName);
}

// An empty token overrides the one from the set-up. The ten extra seconds run past the attribution
// delay, so a delayed start would show as well.
TEST_F(KorvelAdjustTest, WithoutATokenNothingStarts) {
    vexa::KorvelRemoteConfig::remoteJsonConfig().game_settings.adjust_id = "";
    StartKeepingEvents();
    Tick(10.0);
    EXPECT_TRUE(attribution_->starts.empty());
    EXPECT_EQ(KorvelAdjust::Instance(), nullptr);
}

// The same recorded callback is answered twice. The empty id logs one error and leaves the stored
// id empty; the later "adid-1" is still accepted, so a failed answer does not block a good one.
// The log is cleared first so that the count covers only this answer.
TEST_F(KorvelAdjustTest, TheSdksDeviceIdIsKeptOnlyWhenItHasOne) {
    StartUp();
    ASSERT_EQ(attribution_->adidQuestions.size(), 1u);
    ClearLog();
    attribution_->adidQuestions[0]("");
    EXPECT_EQ(KorvelManager::externalDeviceId(), "");
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    attribution_->adidQuestions[0]("adid-1");
    EXPECT_EQ(KorvelManager::externalDeviceId(), "adid-1");
}

// The ticks reach half a second before the delay, then half a second after it, then thirty seconds
// more. One question at the end shows that the read is not repeated on a timer.
TEST_F(KorvelAdjustTest, TheAttributionIsAskedOnceFiveSecondsAfterTheStart) {
    StartUp();
    Tick(KorvelAdjust::AttributionReadDelaySeconds - 0.5);
    EXPECT_TRUE(attribution_->attributionQuestions.empty());
    Tick(1.0);
    Tick(30.0);
    EXPECT_EQ(attribution_->attributionQuestions.size(), 1u);
}

// Leaves the cost fields and the install referrer unset, which makes it the base case where the
// network, campaign and creative are taken as they are.
platform::AttributionData Plain(const std::string& network) {
    platform::AttributionData a;
    a.network = network;
    a.campaign = "summer";
    a.creative = "cr-1";
    a.adgroup = "group-1";
    a.trackerToken = "tt";
    a.trackerName = "name";
    return a;
}

// The referrer text is joined by hand, so the platform name must need no JSON escaping. The plain
// campaign and creative stay filled in, which lets a test tell whether the referrer's values
// replaced them.
platform::AttributionData FromReferrer(const std::string& platformName) {
    platform::AttributionData a = Plain("Facebook Installs");
    a.fbInstallReferrer =
        R"({"fb_install_referrer_publisher_platform":")" + platformName +
        R"(","fb_install_referrer_campaign_group_name":"cg","fb_install_referrer_adgroup_name":"ag"})";
    return a;
}

// An answer from the SDK and the three stored values expected from it. The name becomes the suffix
// of the generated test.
struct AttributionCase {
    const char* name;
    platform::AttributionData answer;
    std::string source, campaign, creative;
};

class KorvelAdjustReportTest : public KorvelAdjustTest, public ::testing::WithParamInterface<AttributionCase> {};

// The tracker and the source app id are the same for all cases because they come from the tracker
// token and the ad group, which the referrer does not replace.
TEST_P(KorvelAdjustReportTest, ANewAttributionIsStoredAndReported) {
    Attribute(GetParam().answer);
    EXPECT_EQ(Preferences::GetString(Keys::Source), GetParam().source);
    EXPECT_EQ(Preferences::GetString(Keys::Campaign), GetParam().campaign);
    EXPECT_EQ(Preferences::GetString(Keys::Creative), GetParam().creative);
    EXPECT_EQ(Preferences::GetString(Keys::Tracker), "tt");
    EXPECT_EQ(Preferences::GetString(Keys::SourceAppId), "group-1");
    EXPECT_EQ(KorvelManager::source(), GetParam().source);
    // The settings file carries it too, for a restore after the preferences were lost.
    EXPECT_EQ(KorvelManager::korvelSavedSettings().source, GetParam().source);
    const auto names = EventNamesSent();
    EXPECT_NE(std::find(names.begin(), names.end(), "conversion_data"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "ads_timing_config"), names.end());
}

// With a referrer, the source is its publisher platform, the campaign its campaign group "cg" and
// the creative its ad group "ag", in place of "summer" and "cr-1". A platform of "unknown" is
// stored as "fb_unknown", while "instagram" is kept unchanged.
INSTANTIATE_TEST_SUITE_P(
    Answers, KorvelAdjustReportTest,
    ::testing::Values(AttributionCase{"Plain", Plain("network-a"), "network-a", "summer", "cr-1"},
                      AttributionCase{"ReferrerUnknown", FromReferrer("unknown"), "fb_unknown", "cg", "ag"},
                      AttributionCase{"Referrer", FromReferrer("instagram"), "instagram", "cg", "ag"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored source is set before start-up and equals the answered network. That match alone stops
// the update: the campaign "summer" is not written although none was stored.
TEST_F(KorvelAdjustTest, AnUnchangedOrMissingAttributionChangesNothing) {
    Preferences::SetString(Keys::Source, "network-a");
    Attribute(Plain("network-a"));
    EXPECT_TRUE(EventNamesSent().empty());
    EXPECT_EQ(Preferences::GetString(Keys::Campaign), "");
}

TEST_F(KorvelAdjustTest, NoAttributionIsAnErrorAndChangesNothing) {
    Attribute(std::nullopt);
    EXPECT_TRUE(EventNamesSent().empty());
    EXPECT_EQ(Preferences::GetString(Keys::Source), "");
    const std::vector<std::string> errors = Logged(engine::LogType::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Adjust attribution is null."), errors.end());
}

// Order is checked on the raw text, since nlohmann::json sorts object keys when it parses and
// would hide a change. The quote in the network name proves that values are escaped. A cost amount
// that is not set is written as 0.0.
TEST_F(KorvelAdjustTest, TheConversionContextCarriesTheAttributionInItsOrder) {
    KorvelManager::SetExternalDeviceId("adid-9");
    platform::AttributionData a = Plain("n\"et");
    a.costType = "CPI";
    a.costCurrency = "USD";
    std::string text = KorvelAdjust::ConversionContext(a, 3);
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["adid"], "adid-9");
    EXPECT_EQ(json["network"], "n\"et");
    EXPECT_EQ(json["costAmount"], 0.0);
    EXPECT_EQ(json["tryCount"], 3);
    const std::vector<std::string> keys{"adid",         "network",           "adgroup",      "campaign", "creative",
                                        "clickLabel",   "trackerName",       "trackerToken", "costType", "costAmount",
                                        "costCurrency", "fbInstallReferrer", "tryCount"};
    // Each key's position must not lie before the previous one, so a swapped pair fails at the key
    // that comes too early.
    size_t at = 0;
    for (const std::string& key : keys) {
        const size_t next = text.find("\"" + key + "\":");
        ASSERT_NE(next, std::string::npos) << key;
        EXPECT_GE(next, at) << key;
        at = next;
    }
    a.costAmount = 0.25;
    EXPECT_EQ(nlohmann::json::parse(KorvelAdjust::ConversionContext(a, 0))["costAmount"], 0.25);
}

// Entries have the form level:token and the first one for a level decides. Level 3 gives "tok-a";
// level 4 meets its empty token first and tracks nothing, even though "tok-c" follows; level 6 has
// no entry. Four completed levels therefore make two events.
TEST_F(KorvelAdjustTest, ACompletedLevelIsTrackedWithTheFirstTokenListedForIt) {
    vexa::KorvelRemoteConfig::remoteJsonConfig().game_settings.adjust_level_end_tokens = {"3:tok-a", "3:tok-b",
                                                                                          "4:", "4:tok-c", "5:tok-d"};
    // The list has to be parsed after it is filled, as level completion works from the parsed
    // tokens.
    vexa::KorvelRemoteConfig::ParseAdjustLevelEndTokens();
    StartUp();
    for (int level : {3, 4, 6, 5})
        KorvelManager::LevelComplete(level, "");
    ASSERT_EQ(attribution_->events.size(), 2u);
    EXPECT_EQ(attribution_->events[0].token, "tok-a");
    EXPECT_EQ(attribution_->events[0].partnerParameters,
              (std::vector<std::pair<std::string, std::string>>{{"level", "3"}}));
    EXPECT_EQ(attribution_->events[1].token, "tok-d");
    EXPECT_EQ(attribution_->events[1].partnerParameters,
              (std::vector<std::pair<std::string, std::string>>{{"level", "5"}}));
}

// The first dictionary holds both a media source and a status, and "m" wins over "Non-organic".
// The second has only a status, so that becomes the source. The cases share one run, and their
// order matters for the campaign check at the end.
TEST_F(KorvelAdjustTest, ConversionDataTakesItsMediaSourceElseItsStatus) {
    StartUp();
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
        {{{"media_source", "m"}, {"af_status", "Non-organic"}, {"campaign", "c1"}}, "m"},
        {{{"af_status", "Organic"}}, "Organic"}};
    for (const auto& [data, source] : cases) {
        bridge_->calls.clear();
        KorvelManager::SendConversionData(data, "raw text");
        Tick();
        EXPECT_EQ(Preferences::GetString(Keys::Source), source);
        EXPECT_EQ(KorvelManager::korvelSavedSettings().source, source);
        const auto sent = EventsSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, "conversion_data");
        EXPECT_EQ(sent[0].record["context"], "raw text");
    }
    // The second dictionary named no campaign: the first one's stays.
    EXPECT_EQ(Preferences::GetString(Keys::Campaign), "c1");
}

// An array is valid JSON but is refused just like text that does not parse. In an object, unknown
// keys are ignored and absent fields read as empty strings.
TEST(KorvelAdjustReferrer, ReadsOnlyAnObject) {
    EXPECT_FALSE(KorvelAdjust::ReadInstallReferrer("[1]").has_value());
    EXPECT_FALSE(KorvelAdjust::ReadInstallReferrer("not json").has_value());
    const auto read = KorvelAdjust::ReadInstallReferrer(R"({"fb_install_referrer_adgroup_name": "ag", "x": 1})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->fb_install_referrer_adgroup_name, "ag");
    EXPECT_EQ(read->fb_install_referrer_publisher_platform, "");
}

}  // namespace
