#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::Preferences;
using vexa::KorvelManager;
using vexa::KorvelPlatformManager;
using Keys = vexa::KorvelPrefKeys;

struct Sent {
    std::string name;
    std::string json;
    std::string fps;
};

class KorvelEventTest : public vexa::test::KorvelFixture {
protected:
    std::vector<Sent> SentEvents() const {
        std::vector<Sent> out;
        for (const auto& call : bridge_->calls) {
            if (call.className != KorvelPlatformManager::SdkClass || call.member != "SendEvent") continue;
            out.push_back({std::get<std::string>(call.args.at(0)), std::get<std::string>(call.args.at(1)),
                           std::get<std::string>(call.args.at(2))});
        }
        return out;
    }
    // The one event sent, read back.
    nlohmann::json Only() const {
        const std::vector<Sent> sent = SentEvents();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent[0].json);
    }
};

TEST_F(KorvelEventTest, EventsBeforeStartUpHasFinishedAreLostButTheTimingReportWaits) {
    KorvelManager::Init("game-1", nullptr, settings_);
    KorvelManager::SendEvent("early", "ctx");
    KorvelManager::SendEventAfterInit("late", "ctx");
    AnswerConsent();
    ASSERT_TRUE(AwaitStartUp());
    Tick();
    std::vector<std::string> names;
    for (const Sent& s : SentEvents())
        names.push_back(s.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "early"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "late"), 1);
}

TEST_F(KorvelEventTest, TheRecordCarriesEveryKeyInOrderWithTheSdksValues) {
    StartUp();
    Preferences::SetInt(Keys::Level, 4);
    Preferences::SetInt(Keys::Stage, 2);
    Preferences::SetInt(Keys::PlayTime, 77);
    KorvelManager::SendAdEvent("rew_paid", "rew_chest", "net \"A\"", "np-1", 0.0042, "ctx", false);
    const std::vector<Sent> sent = SentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "rew_paid");
    EXPECT_EQ(sent[0].fps, "");
    const nlohmann::json record = nlohmann::json::parse(sent[0].json);
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items())
        keys.push_back(key);
    // items() walks in name order; the text itself keeps the declared order.
    const std::vector<std::string> declared = {"level",
                                               "stage",
                                               "context",
                                               "app_ver",
                                               "device",
                                               "device_id",
                                               "device_idfa",
                                               "device_os",
                                               "source",
                                               "campaign",
                                               "creative",
                                               "tracker",
                                               "external_device_id",
                                               "source_app_id",
                                               "placement",
                                               "ad_network",
                                               "network_placement_id",
                                               "init_app_ver",
                                               "init_ts",
                                               "bundle_id",
                                               "sdk_version",
                                               "play_time",
                                               "revenue",
                                               "install_store",
                                               "batch_mode"};
    size_t at = 0;
    for (const std::string& key : declared) {
        const size_t found = sent[0].json.find("\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_EQ(keys.size(), declared.size());
    EXPECT_EQ(record["level"], 4);
    EXPECT_EQ(record["stage"], 2);
    EXPECT_EQ(record["play_time"], 77);
    EXPECT_EQ(record["placement"], "rew_chest");
    EXPECT_EQ(record["ad_network"], "net \"A\"");
    EXPECT_EQ(record["network_placement_id"], "np-1");
    EXPECT_DOUBLE_EQ(record["revenue"].get<double>(), 0.0042);
    EXPECT_EQ(record["sdk_version"], "14072025");
    EXPECT_EQ(record["app_ver"], engine::Application::version());
    EXPECT_EQ(record["device_id"], KorvelManager::deviceId());
    EXPECT_EQ(record["bundle_id"], settings_.bundleId);
    EXPECT_EQ(record["init_ts"], KorvelManager::firstGameInstallTime());
    EXPECT_FALSE(record["batch_mode"]);
}

TEST_F(KorvelEventTest, ContextsAreCutAtTenThousandCharactersAndRevenueCountsOnlyAboveMinusOne) {
    StartUp();
    const std::string marker = " [Max context length 10000 chars reached]";
    struct Case {
        std::string context;
        double revenue;
        std::string expectedContext;
        double expectedRevenue;
    };
    const std::string tenThousand(10000, 'a');
    // Two-byte characters: the cut counts characters, never splitting one.
    std::string wide;
    for (int i = 0; i < 10001; ++i)
        wide += "\xC3\xA9";
    const std::vector<Case> cases = {
        {tenThousand, -1, tenThousand, 0},
        {tenThousand + "b", 0, tenThousand + marker, 0},
        {"", -2, "", 0},
        {wide, 1.5, wide.substr(0, 20000) + marker, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context.size());
        bridge_->calls.clear();
        KorvelPlatformManager::SendEvent("e", 0, 0, c.context, "", "", "", "", c.revenue, true);
        const nlohmann::json record = Only();
        EXPECT_EQ(record["context"], c.expectedContext);
        EXPECT_DOUBLE_EQ(record["revenue"].get<double>(), c.expectedRevenue);
    }
}

TEST_F(KorvelEventTest, NamelessEventsAndEveryEventWhileAllAreTurnedOffAreDropped) {
    StartUp();
    KorvelManager::SendEvent("", "ctx");
    EXPECT_TRUE(SentEvents().empty());
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_all = true;
    KorvelManager::SendEvent("a", "ctx");
    KorvelManager::SendFPSEvent("ping", 1, 1, "[60,59]");
    KorvelManager::SoftIncome(1, 2, "shop");
    EXPECT_TRUE(SentEvents().empty());
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_all = false;
    // The custom switch is the facade's business, not the sender's.
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom = true;
    KorvelManager::SendFPSEvent("ping", 1, 1, "[60,59]");
    ASSERT_EQ(SentEvents().size(), 1u);
    EXPECT_EQ(SentEvents()[0].fps, "[60,59]");
}

TEST_F(KorvelEventTest, HandBuiltContextsStayValidJsonWhateverTheirTexts) {
    StartUp();
    struct Case {
        std::function<void()> send;
        const char* name;
        nlohmann::json context;
    };
    const std::string odd = "say \"hi\"\\\n";
    const std::vector<Case> cases = {
        {[&] { KorvelManager::SoftIncome(5, 105, odd); },
         "soft_income",
         {{"amount", 5}, {"total", 105}, {"place", odd}}},
        {[&] { KorvelManager::HardOutcome(-3, 7, "shop"); },
         "hard_outcome",
         {{"amount", -3}, {"total", 7}, {"place", "shop"}}},
        {[&] { KorvelManager::ProgressionStart(odd, "2", 3); },
         "progression_start",
         {{"world", odd}, {"stage", "2"}, {"seq", 3}}},
        {[&] { KorvelManager::ProgressionCompleted("w", "s", 1, 42); },
         "progression_completed",
         {{"world", "w"}, {"stage", "s"}, {"seq", 1}, {"duration", 42}}},
        {[&] { KorvelManager::ProgressionFailed("w", odd, 2); },
         "progression_failed",
         {{"world", "w"}, {"stage", odd}, {"seq", 2}}},
        {[&] { KorvelManager::SendEventPromoShow(odd, "menu"); }, "promo_show", {{"promo_target_app_name", odd}}},
        {[&] { KorvelManager::SendEventPromoClick("App", "menu"); }, "promo_click", {{"promo_target_app_name", "App"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bridge_->calls.clear();
        c.send();
        const std::vector<Sent> sent = SentEvents();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.name);
        const nlohmann::json record = nlohmann::json::parse(sent[0].json);
        const std::string context = record["context"];
        EXPECT_EQ(nlohmann::json::parse(context), c.context) << context;
    }
    KorvelManager::SendEventPromoShow("App", "menu");
    EXPECT_EQ(nlohmann::json::parse(SentEvents().back().json)["placement"], "menu");
}

}  // namespace
