#include "publishing/KorvelDebug.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/json/PlainJson.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::LogType;
using vexa::KorvelDebug;
using vexa::KorvelManager;

class KorvelDebugTest : public vexa::test::KorvelFixture {
protected:
    void StartUp() { KorvelFixture::StartUp(6.0); }  // past the first batch window

    std::vector<nlohmann::json> Sent() const {
        std::vector<nlohmann::json> out;
        for (const auto& call : bridge_->calls) {
            if (call.member != "SendEvent" || std::get<std::string>(call.args.at(0)) != KorvelDebug::ExceptionEventName)
                continue;
            const nlohmann::json record = nlohmann::json::parse(std::get<std::string>(call.args.at(1)));
            out.push_back(nlohmann::json::parse(record["context"].get<std::string>()));
        }
        return out;
    }
};

TEST_F(KorvelDebugTest, AnExceptionEveryFrameGoesOutOnceEveryFiveSeconds) {
    StartUp();
    const std::string scene = engine::SceneManager::GetActiveScene()->name();
    for (int frame = 0; frame < 12 * 60; ++frame) {
        engine::Log::Write(LogType::Exception, "NullReference: boom");
        Tick();
    }
    // The first at once, then one after each 5 s.
    const std::vector<nlohmann::json> sent = Sent();
    EXPECT_EQ(sent.size(), 3u);
    for (const nlohmann::json& context : sent) {
        EXPECT_EQ(context["scene"], scene);
        EXPECT_EQ(context["exception"], "NullReference: boom");
    }
    // Keys in the record's order.
    const std::string raw = engine::PlainJson::ToJson(vexa::KorvelEngineException{"s", "e", "t"}).value_or("");
    EXPECT_LT(raw.find("\"scene\""), raw.find("\"exception\""));
    EXPECT_LT(raw.find("\"exception\""), raw.find("\"stackTrace\""));
}

TEST_F(KorvelDebugTest, ARecordIsCutToNineThousandCharactersTraceFirst) {
    StartUp();
    const std::size_t scene = engine::SceneManager::GetActiveScene()->name().size();
    struct Case {
        const char* name;
        std::string message;
        std::string trace;
        std::size_t messageKept;
        std::size_t traceKept;
    };
    const std::vector<Case> cases = {
        {"long trace", "boom", std::string(20000, 't'), 4, 9000 - scene - 4},
        {"long message", std::string(20000, 'm'), "trace", 9000 - scene, 0},
        {"fits", "boom", "trace", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KorvelDebug::ResetForTests();  // a fresh window, and it is past 5 s of game time
        KorvelDebug::LogCallback(c.message, c.trace, LogType::Exception);
        ASSERT_EQ(KorvelDebug::exceptionList().size(), 0u);  // sent at once: the first batch is due
    }
    const std::vector<nlohmann::json> sent = Sent();
    ASSERT_EQ(sent.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(sent[i]["exception"].get<std::string>().size(), cases[i].messageKept);
        EXPECT_EQ(sent[i]["stackTrace"].get<std::string>().size(), cases[i].traceKept);
    }
}

TEST_F(KorvelDebugTest, OnlyExceptionsAreTakenAndTheCustomSwitchDropsThem) {
    StartUp();
    engine::Log::Error("an error, not an exception");
    engine::Log::Warning("a warning");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(KorvelDebug::exceptionList().empty());
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom = true;
    engine::Log::Write(LogType::Exception, "dropped");
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(KorvelDebug::exceptionList().empty());  // not kept for later either
}

TEST_F(KorvelDebugTest, AnExceptionLoggedOffTheMainThreadJoinsTheListAtTheNextFrame) {
    StartUp();
    std::thread([] { engine::Log::Write(LogType::Exception, "from a worker"); }).join();
    EXPECT_TRUE(Sent().empty());
    Tick();
    const std::vector<nlohmann::json> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["exception"], "from a worker");
}

TEST_F(KorvelDebugTest, ExceptionsBeforeStartUpEndsAreListedThenLostNotResent) {
    KorvelManager::Init("game-1", nullptr, settings_);
    Tick(6.0);
    engine::Log::Write(LogType::Exception, "early");
    EXPECT_TRUE(KorvelDebug::exceptionList().empty());  // its batch went out, and the sender dropped it
    AnswerConsent();
    ASSERT_TRUE(AwaitStartUp());
    Tick(6.0);
    engine::Log::Write(LogType::Exception, "late");
    const std::vector<nlohmann::json> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["exception"], "late");
}

}  // namespace
