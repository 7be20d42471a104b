#include "publishing/Korvel.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "publishing/KorvelDebug.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using vexa::Korvel;

class KorvelFacadeTest : public vexa::test::KorvelFixture {
protected:
    void StartUp() {
        Korvel::Init("game-1", nullptr, settings_);
        AnswerConsent();
        ASSERT_TRUE(AwaitStartUp());
        ASSERT_TRUE(Korvel::initialized());
        Tick(6.0);
        bridge_->calls.clear();
    }

    // The session's own pings left out.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : bridge_->calls)
            if (call.member == "SendEvent" && std::get<std::string>(call.args.at(0)) != "ping")
                names.push_back(std::get<std::string>(call.args.at(0)));
        return names;
    }
};

TEST_F(KorvelFacadeTest, TheCustomSwitchDropsOnlyTheGamesOwnEvents) {
    StartUp();
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom = true;
    Korvel::SendEvent("custom", "c");
    Korvel::SendEvent("custom", 1, 2, "c");
    Korvel::LogException("boom", "trace");
    Korvel::LevelStart(1, "");
    Korvel::HardIncome(5, 10, "shop");
    Korvel::ProgressionStart("w", "s", 1);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_start", "hard_income", "progression_start"}));

    bridge_->calls.clear();
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom = false;
    Korvel::SendEvent("custom", "c");
    Korvel::SendEvent("custom", 1, 2, "c");
    Tick(6.0);  // the next exception batch is due
    Korvel::LogException("boom", "trace");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"custom", "custom", vexa::KorvelDebug::ExceptionEventName}));
}

TEST_F(KorvelFacadeTest, ACustomEventBeforeStartUpHasFinishedIsLost) {
    Korvel::Init("game-1", nullptr, settings_);
    Korvel::SendEvent("first-frame", "c");
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(KorvelFacadeTest, InterstitialsAreNeverShownAndTheCloseCallbackRunsFirst) {
    std::vector<std::string> order;
    order.push_back(Korvel::ShowInterstitial("p", [&] { order.push_back("closed"); }) ? "shown" : "not shown");
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "not shown"}));
    EXPECT_FALSE(Korvel::ShowInterstitial("p"));
    EXPECT_FALSE(Korvel::ShowInterstitial("p", nullptr));
    EXPECT_FALSE(Korvel::InterstitialAvailable("p"));
}

TEST_F(KorvelFacadeTest, TheInfoViewReadsLiveAndAsksTheEventSequenceEveryTime) {
    bridge_->callResults["getSessionId"] = std::string("session-9");
    bridge_->callResults["getEventSeq"] = 41;
    StartUp();
    const vexa::KorvelInfo& info = Korvel::info();
    EXPECT_EQ(info.gameId(), "game-1");
    EXPECT_EQ(info.sessionId(), "session-9");
    EXPECT_EQ(info.deviceId(), vexa::KorvelManager::deviceId());
    EXPECT_EQ(info.gameVersion(), engine::Application::version());
    EXPECT_EQ(info.eventSeq(), 41);
    EXPECT_EQ(info.eventSeq(), 41);
    EXPECT_EQ(Calls("getEventSeq"), 2);
}

}  // namespace
