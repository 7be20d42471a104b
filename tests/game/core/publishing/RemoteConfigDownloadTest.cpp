// The game's own start-up against a configuration service on the loopback: a downloaded value changes what the game
// plays by, and later starts without the service play by the copy kept from that download.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/prefs/AtomicFile.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/publishing/KorvelConfig.h"
#include "game/core/publishing/KorvelPublisher.h"
#include "game/core/remote/Remote.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "game/core/save/CurrenciesSave.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using vexa::KorvelConfig;

class RemoteConfigDownloadTest : public vexa::test::KorvelFixture {
protected:
    void SetUp() override {
        KorvelFixture::SetUp();
        auto& s = server_.server();
        s.Get(R"(/configs/version/([^/]+)/([^/]+))", [this](const httplib::Request&, httplib::Response& res) {
            ++versionRequests_;
            res.set_content(R"({"version": "7", "url": ")" + server_.Url("/document") + "\"}", "application/json");
        });
        s.Get("/document", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.set_content(document_, "application/json");
        });
        server_.Start();
    }
    void TearDown() override {
        unsetenv(KorvelConfig::ConfigUrlSetting);
        vexa::Save::ResetSave();
        KorvelFixture::TearDown();
    }

    // One start of the game: the engine's start-up hook with the service at `url` (none when empty), to the end of
    // the SDK's start-up, and the wallet read from the store.
    void Start(const std::string& url) {
        if (url.empty()) {
            unsetenv(KorvelConfig::ConfigUrlSetting);
        } else {
            setenv(KorvelConfig::ConfigUrlSetting, url.c_str(), 1);
        }
        KorvelConfig::Init();
        AnswerConsent();
        ASSERT_TRUE(AwaitStartUp());
        vexa::Save::ResetSave();
        vexa::Currencies::Init(vexa::Save::Instance().GetData<vexa::CurrenciesSave>());
    }
    // The process ends and the game starts again on the same data folder.
    void Restart() {
        vexa::Save::ResetSave();
        KorvelFixture::TearDown();
        KorvelFixture::SetUp();
    }
    // What the game plays by: the energy cap a large gain stops at, and whether reminders may be scheduled.
    static int EnergyAfterALargeGain() {
        vexa::EnergyGenerator::ModifyEnergy(1000, "test");
        return vexa::EnergyGenerator::Energy();
    }
    bool NotificationsOn() const { return publisher_.IsLocalNotificationEnabled(); }

    void Serve(std::string document) {
        std::lock_guard lock(mutex_);
        document_ = std::move(document);
    }
    std::string KeptCopy() const {
        const auto cache = vexa::KorvelRemoteConfig::CachePath(KorvelConfig::gameId, engine::Application::version());
        return cache ? engine::ReadFile(*cache).value_or("") : "";
    }

    const int builtIn_ = vexa::RemoteGameConfig{}.maxEnergy;
    vexa::KorvelPublisher publisher_;
    std::atomic<int> versionRequests_{0};
    std::mutex mutex_;
    std::string document_ = R"({"game_config": {"maxEnergy": 45, "localNotificationsEnabled": 0}})";
    // Last, so it stops before the members its handlers use are gone.
    vexa::test::LoopbackHttpServer server_;
};

TEST_F(RemoteConfigDownloadTest, ADownloadedValueRulesThisRunAndLaterRunsWithoutTheService) {
    ASSERT_NE(builtIn_, 45);
    // Before any download the built-in values rule.
    Start("");
    EXPECT_EQ(EnergyAfterALargeGain(), builtIn_);
    EXPECT_TRUE(NotificationsOn());

    Restart();
    Start(server_.Url(""));
    EXPECT_EQ(versionRequests_.load(), 1);
    EXPECT_EQ(vexa::Remote::MaxEnergy(), 45);
    EXPECT_EQ(EnergyAfterALargeGain(), 45);
    EXPECT_FALSE(NotificationsOn());
    const auto cache = vexa::KorvelRemoteConfig::CachePath(KorvelConfig::gameId, engine::Application::version());
    ASSERT_TRUE(cache);
    EXPECT_TRUE(std::filesystem::exists(*cache));

    // Offline: no service set (the desktop default), then a service that cannot be reached.
    for (const std::string& offline : {std::string(), vexa::test::LoopbackHttpServer::RefusingUrl("")}) {
        Restart();
        ASSERT_EQ(vexa::Remote::MaxEnergy(), builtIn_) << "a new process starts from the built-in values";
        Start(offline);
        EXPECT_EQ(EnergyAfterALargeGain(), 45) << (offline.empty() ? "no service" : "unreachable service");
        EXPECT_FALSE(NotificationsOn());
    }
    EXPECT_EQ(versionRequests_.load(), 1);
}

// A downloaded document with a value no tuning can mean still applies its good values for this run, but the copy a
// later offline start plays by stays the last good one.
TEST_F(RemoteConfigDownloadTest, ADocumentWithARefusedValueNeverReplacesTheKeptCopy) {
    Start(server_.Url(""));
    const std::string good = KeptCopy();
    ASSERT_NE(good.find("45"), std::string::npos);
    for (const char* bad : {R"("lots")", "[50]", "1e20", "-5"}) {
        SCOPED_TRACE(bad);
        Serve(std::string(R"({"game_config": {"maxEnergy": )") + bad + R"(, "localNotificationsEnabled": 1}})");
        Restart();
        ClearLog();
        Start(server_.Url(""));
        EXPECT_EQ(EnergyAfterALargeGain(), 45) << "the value kept from the last good download stays in force";
        EXPECT_TRUE(NotificationsOn()) << "the document's good values still apply";
        bool named = false;
        for (const std::string& line : Logged(engine::LogType::Warning))
            named = named || line.find("game_config.maxEnergy") != std::string::npos;
        EXPECT_TRUE(named);
        EXPECT_EQ(KeptCopy(), good);

        Restart();
        Start("");
        EXPECT_EQ(EnergyAfterALargeGain(), 45) << "an offline start plays by the good copy";
        EXPECT_FALSE(NotificationsOn());
    }
}

}  // namespace
