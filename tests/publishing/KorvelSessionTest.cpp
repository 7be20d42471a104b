/*
 * Drives a KorvelManager session frame by frame and checks the analytics events that reach the
 * native bridge. Tests advance time with Seconds, call the static KorvelManager methods, then
 * rebuild the events from the calls recorded in bridge_. Events decodes the SendEvent calls, and
 * Pings narrows that list down to the periodic report. StartUp comes before any ticking or level
 * call, and progress is also checked in Preferences and in the saved settings.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "platform/NativeMessages.h"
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

// One decoded ping event; samples holds the frame-rate readings it carried, oldest first.
struct Ping {
    int level;
    int stage;
    std::vector<int> samples;
};

class KorvelSessionTest : public vexa::test::KorvelFixture {
protected:
    // One frame a second, so the ping ticks once a frame.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i)
            Tick(1.0);
    }

    std::vector<std::pair<std::string, nlohmann::json>> Events() const {
        std::vector<std::pair<std::string, nlohmann::json>> out;
        for (const auto& call : bridge_->calls) {
            // The bridge records every native call, so both the class and the member are compared.
            // SendEvent carries the event name, the record as JSON text and the samples as text,
            // in that order; at() and std::get throw if that shape changes.
            if (call.className != KorvelPlatformManager::SdkClass || call.member != "SendEvent") continue;
            nlohmann::json record = nlohmann::json::parse(std::get<std::string>(call.args.at(1)));
            record["fps"] = std::get<std::string>(call.args.at(2));
            out.emplace_back(std::get<std::string>(call.args.at(0)), record);
        }
        return out;
    }
    std::vector<Ping> Pings() const {
        std::vector<Ping> out;
        for (const auto& [name, record] : Events()) {
            if (name != "ping") continue;
            // A ping carries no context. EXPECT does not stop the helper, so a violation is
            // reported and the list is still completed.
            EXPECT_EQ(record["context"], "");
            out.push_back({record["level"], record["stage"],
                           nlohmann::json::parse(record["fps"].get<std::string>()).get<std::vector<int>>()});
        }
        return out;
    }
};

TEST_F(KorvelSessionTest, APingGoesOutEveryTwentyTicksWithTheSamplesSinceTheLastOne) {
    StartUp();
    Seconds(45);
    const std::vector<Ping> pings = Pings();
    // With 45 ticks, pings leave on ticks 20 and 40. The first covers ticks 1 to 19, the second
    // ticks 20 to 39, and later samples are still waiting when the test ends.
    ASSERT_EQ(pings.size(), 2u);
    // The sending tick's sample goes into the next report.
    EXPECT_EQ(pings[0].samples.size(), 19u);
    EXPECT_EQ(pings[1].samples.size(), 20u);
    EXPECT_EQ(pings[1].samples.back(), 1);  // one frame in each second
    EXPECT_EQ(pings[0].level, 0);
    EXPECT_EQ(Preferences::GetInt(Keys::PlayTime), 45);
}

TEST_F(KorvelSessionTest, ALevelStartAndEndEachSendAPingCoveringOnlyTheStateBefore) {
    StartUp();
    Seconds(5);
    // The stage is stored before LevelStart, yet the ping sent by that call still reports level 0
    // and stage 0. The new pair of 7 and 2 appears only in the ping sent at completion.
    Preferences::SetInt(Keys::Stage, 2);
    KorvelManager::LevelStart(7, "go");
    Seconds(4);
    KorvelManager::LevelComplete(7, "done");
    Seconds(3);
    const std::vector<Ping> pings = Pings();
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[0].level, 0);
    EXPECT_EQ(pings[0].stage, 0);
    EXPECT_EQ(pings[0].samples.size(), 5u);
    EXPECT_EQ(pings[1].level, 7);
    EXPECT_EQ(pings[1].stage, 2);
    // Four ticks while the level ran, less the one on which it started.
    EXPECT_EQ(pings[1].samples.size(), 3u);

    std::vector<std::string> levelEvents;
    for (const auto& [name, record] : Events())
        if (name != "ping")
            levelEvents.push_back(name + ":" + std::to_string(record["level"].get<int>()) + ":" +
                                  record["context"].get<std::string>());
    EXPECT_EQ(levelEvents, (std::vector<std::string>{"level_start:7:go", "level_complete:7:done"}));
    EXPECT_EQ(Preferences::GetInt(Keys::Level), 7);
    // The settings file follows the saved level.
    EXPECT_EQ(KorvelManager::korvelSavedSettings().level, 7);
}

TEST_F(KorvelSessionTest, ThePingKeepsGoingWhileTheGameIsPaused) {
    StartUp();
    // A scale of 0 stops scaled game time, so the ping and the play time must both count unscaled
    // time. 21 ticks are just enough for the one ping on tick 20.
    engine::Time::SetTimeScale(0);
    Seconds(21);
    EXPECT_EQ(Pings().size(), 1u);
    EXPECT_EQ(Preferences::GetInt(Keys::PlayTime), 21);
}

TEST_F(KorvelSessionTest, StageProgressCarriesItsLevelAndStage) {
    StartUp();
    KorvelManager::StageStart(3, 4, "a");
    KorvelManager::StageComplete(3, 4, "b");
    KorvelManager::StageFail(3, 5, "c");
    KorvelManager::LevelFail(3, "d");
    std::vector<std::string> seen;
    for (const auto& [name, record] : Events())
        seen.push_back(name + ":" + std::to_string(record["level"].get<int>()) + ":" +
                       std::to_string(record["stage"].get<int>()) + ":" + record["context"].get<std::string>());
    // LevelFail takes no stage and reports 0, although 4 is stored at that point.
    EXPECT_EQ(seen, (std::vector<std::string>{"stage_start:3:4:a", "stage_complete:3:4:b", "stage_fail:3:5:c",
                                              "level_fail:3:0:d"}));
    // Stage 5 was only failed, so the stored stage stays at 4, the one started and completed.
    EXPECT_EQ(Preferences::GetInt(Keys::Stage), 4);
    EXPECT_EQ(KorvelManager::korvelSavedSettings().stage, 4);
    EXPECT_FALSE(KorvelManager::levelStarted());
}

TEST_F(KorvelSessionTest, OnlyTheConfiguredPositiveLevelEndsNatively) {
    StartUp();
    struct Case {
        int configured;
        int level;
        bool native;
    };
    // Equality alone is not enough: -1 and 0 match their configured value and still must not make
    // the native call.
    for (const Case& c : std::vector<Case>{{5, 5, true}, {5, 4, false}, {-1, -1, false}, {0, 0, false}}) {
        SCOPED_TRACE(c.level);
        // Drops the calls recorded by earlier rows, so the count below belongs to this row alone.
        bridge_->calls.clear();
        // The accessor hands out the live config, so this assignment is what the next
        // LevelComplete sees.
        vexa::KorvelRemoteConfig::remoteJsonConfig().game_settings.firebase_level_end = c.configured;
        KorvelManager::LevelComplete(c.level, "");
        EXPECT_EQ(Calls("firebaseLevelEnd"), c.native ? 1 : 0);
    }
}

TEST_F(KorvelSessionTest, TheLoadTimeIsSentOncePerRunInItsExactForm) {
    // The wall clock and the reported start time are both in place before StartUp. Their
    // difference gives the expected load time: 1700000100 - 1700000088 = 12.
    wallClock_->Set(1'700'000'100);
    bridge_->callResults["getApplicationStartTimestamp"] = std::int64_t{1'700'000'088};
    StartUp();
    KorvelManager::LogGameLoadTime();
    KorvelManager::LogGameLoadTime();
    std::vector<std::string> contexts;
    for (const auto& [name, record] : Events())
        if (name == "game_start") contexts.push_back(record["context"]);
    // Compared as raw text, so spacing and the quotes around the numbers matter. The vector has
    // one element because the second call must send nothing.
    EXPECT_EQ(contexts, std::vector<std::string>{R"({"load_time": "12","session_nr": "1"})"});
}

}  // namespace
