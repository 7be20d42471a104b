/*
 * Drives the manager's start-up with a fake native bridge in place of the plugins and a loopback
 * HTTP server in place of the configuration service. A test calls Init, answers the consent dialog
 * and runs frames until start-up ends; meanwhile the version request is answered with the address
 * of a document that the same server provides. The outcome is read from the calls the bridge
 * recorded, the manager's static getters, the preferences and the files. Restart() drops the
 * manager but keeps preferences and files, so a test can look at a later run. The file sweep and
 * the timestamp are tested alone, without Init.
 */
#include "publishing/KorvelManager.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "platform/AdMediation.h"
#include "platform/FakeAdMediation.h"
#include "platform/FakeNativeBridge.h"
#include "platform/NativeBridge.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace {

using engine::Preferences;
using vexa::KorvelManager;
using vexa::KorvelPlatformManager;
using Keys = vexa::KorvelPrefKeys;

// One recorded SendEvent call: the name is its first argument and the record is its second, parsed
// from JSON text.
struct SentEvent {
    std::string name;
    nlohmann::json record;
};

class KorvelManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetDataPath(folder_.path());
        platform::NativeBridge::Set(bridge_);
        // The ad network stays silent: these tests follow the SDK's own start-up.
        platform::AdMediation::Set(std::make_shared<platform::FakeAdMediation>());
        // The two captured path segments are the game id and the version, so any pair gets the
        // same answer. The handler runs on a thread of the server, not on the one that runs the
        // frames.
        server_.server().Get(
            R"(/configs/version/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
                {
                    // Server threads append while the test thread may read the list, so both sides
                    // take this lock.
                    std::lock_guard lock(mutex_);
                    initAppVersions_.push_back(req.get_param_value("init_app_ver"));
                }
                // The document's address is put together for each request from the server's own
                // URL, which keeps the second request on the loopback server too.
                res.set_content(R"({"country": "de", "country_code": "DE", "url": ")" + server_.Url("/doc") + "\"}",
                                "application/json");
            });
        server_.server().Get("/doc", [](const httplib::Request&, httplib::Response& res) {
            // "2.0" and "live-3" are the values the tests look for later to prove that the
            // document, and not some default, is in force.
            res.set_content(R"({"version": "2.0", "game_settings": {"live_version": "live-3"}})", "application/json");
        });
        server_.Start();
        settings_.configBaseUrl = server_.Url("");
        // Counted in game time: thirty frames of one second use it up, which the consent dialog
        // test relies on.
        settings_.consentTimeoutSeconds = 30;
        settings_.advertisingIdTimeoutSeconds = 5;
        settings_.requestTimeoutSeconds = 60;  // the guard over both requests stays far off under a busy machine
    }

    // Frames of `seconds` each until start-up has finished, while real time lets the requests' answers arrive.
    void RunStartUp(double seconds = 1.0 / 60.0) {
        // A failed ASSERT leaves this helper alone, so the extra frame is skipped while the
        // calling test goes on. Passing longer frames makes limits in game time run out after
        // fewer of them.
        ASSERT_TRUE(vexa::test::KorvelFixture::AwaitStartUp(vexa::test::Poll::RealTime(seconds)));
        Tick();  // the events that wait for the end of start-up go the frame after
    }

    static void AnswerConsent() { vexa::test::KorvelFixture::AnswerConsent(); }

    // Picks the SDK class's SendEvent calls out of everything recorded and keeps their order,
    // which the tests compare. An argument that is not a text, or a record that is not JSON,
    // throws and so fails the test.
    std::vector<SentEvent> Events() const {
        std::vector<SentEvent> out;
        for (const auto& call : bridge_->calls) {
            if (call.className != KorvelPlatformManager::SdkClass || call.member != "SendEvent") continue;
            out.push_back({std::get<std::string>(call.args.at(0)),
                           nlohmann::json::parse(std::get<std::string>(call.args.at(1)))});
        }
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const SentEvent& e : Events())
            names.push_back(e.name);
        return names;
    }
    // Matches the member name alone, whichever native class it was called on.
    int Calls(const std::string& member) const {
        int n = 0;
        for (const auto& call : bridge_->calls)
            n += call.member == member ? 1 : 0;
        return n;
    }

    // The process ends; the preferences and files stay.
    void Restart() {
        // There may be no live manager, hence the check. The object is destroyed and a frame run
        // before the static state is reset.
        if (KorvelManager* korvel = KorvelManager::Instance()) engine::Object::Destroy(&korvel->sceneObject());
        Tick();
        KorvelManager::ResetForTests();
        vexa::KorvelRemoteConfig::ResetForTests();
        // The next run's events and calls are then counted from zero. Answers set on the bridge
        // through callResults or SetStatic are not touched here.
        bridge_->calls.clear();
    }

    vexa::test::TempFolder folder_;
    std::shared_ptr<platform::FakeNativeBridge> bridge_ = std::make_shared<platform::FakeNativeBridge>();
    vexa::KorvelServiceSettings settings_;
    std::mutex mutex_;
    std::vector<std::string> initAppVersions_;
    // Declared last so that it is destroyed first: the mutex and the list its handler uses are
    // still there while it goes.
    vexa::test::LoopbackHttpServer server_;
};

TEST_F(KorvelManagerTest, StartUpSendsItsEventsOnceTheConfigurationIsInAndTheVersionFollowsTheDocument) {
    // The advertising id is read as a static field, while the store and the session id below are
    // answers to calls.
    bridge_->SetStatic(KorvelPlatformManager::SdkClass, "IDFA", std::string("idfa-7"));
    bridge_->callResults["getInstallStore"] = std::string("desktop");
    bridge_->callResults["getSessionId"] = std::string("session-1");
    KorvelManager::Init("game-1", nullptr, settings_);
    AnswerConsent();
    RunStartUp();

    // Compares the full list, so a missing, additional or reordered event fails the test.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"app_start", "app_store", "fcm_token", "ads_timing_config"}));
    const std::vector<SentEvent> events = Events();
    // The context has the form "14072025; Load time: <n>ms". rfind with position 0 is a prefix
    // test, and the last two characters are compared on their own, because the measured time
    // differs from run to run.
    const std::string appStart = events[0].record["context"];
    EXPECT_EQ(appStart.rfind("14072025; Load time: ", 0), 0u) << appStart;
    EXPECT_EQ(appStart.substr(appStart.size() - 2), "ms");
    EXPECT_EQ(events[1].record["context"], "desktop");
    // app_store is the one marked as not batched; app_start next to it is batched.
    EXPECT_FALSE(events[1].record["batch_mode"]);
    EXPECT_TRUE(events[0].record["batch_mode"]);
    // The document lists no country or campaign tiers, so the ad timing status keeps its "default"
    // name.
    EXPECT_EQ(events[3].record["context"], "default");
    for (const SentEvent& e : events) {
        // Even app_start, the first event, carries the document's version, which shows that
        // nothing was sent before the document had been read.
        EXPECT_EQ(e.record["app_ver"], "2.0");
        EXPECT_EQ(e.record["device_idfa"], "idfa-7");
        EXPECT_EQ(e.record["sdk_version"], "14072025");
    }
    EXPECT_EQ(KorvelManager::sessionId(), "session-1");
    EXPECT_EQ(KorvelManager::country(), "de");
    EXPECT_EQ(KorvelManager::liveVersion(), "live-3");
    // The cache keeps the application's version in its name, never the document's.
    EXPECT_TRUE(
        std::filesystem::exists(*vexa::KorvelRemoteConfig::CachePath("game-1", engine::Application::version())));
    EXPECT_EQ(Calls("ShowGoogleCMPPopup"), 1);
    EXPECT_EQ(Calls("Init"), 1);
}

TEST_F(KorvelManagerTest, AConsentDialogThatNeverAnswersHoldsStartUpOnlyUntilItsTimeLimit) {
    KorvelManager::Init("game-1", nullptr, settings_);
    // No answer to the dialog is given in this test. After 29 frames of one second the limit of 30
    // s is not yet reached, and the advertising id lookup, which comes after consent, must not
    // have begun.
    for (int i = 0; i < 29; ++i)
        Tick(1.0);
    EXPECT_FALSE(KorvelManager::initialized());
    EXPECT_EQ(Calls("determineAdvertisingInfo"), 0);
    // The thirtieth second reaches the limit, and the lookup starts within that same frame.
    Tick(1.0);
    EXPECT_EQ(Calls("determineAdvertisingInfo"), 1);
    RunStartUp();
    EXPECT_EQ(Logged(engine::LogType::Warning)[0],
              "[Korvel] the consent dialog did not answer in time; start-up goes on");
}

TEST_F(KorvelManagerTest, AnAdvertisingIdLookupThatNeverEndsFallsBackToTheZeroId) {
    // The flag stays true for the whole run, which is what keeps the lookup from ending.
    bridge_->SetStatic(KorvelPlatformManager::SdkClass, "CheckIdfa", true);
    KorvelManager::Init("game-1", nullptr, settings_);
    AnswerConsent();
    // Frames of one second get through the five-second lookup limit in a handful of frames instead
    // of hundreds.
    RunStartUp(1.0);
    EXPECT_EQ(KorvelManager::deviceIDFA(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(KorvelManagerTest, TheFirstInstallRecordsAreKeptAcrossLaterStarts) {
    wallClock_->Set(1'800'000'000);
    KorvelManager::Init("game-1", nullptr, settings_);
    AnswerConsent();
    RunStartUp();
    EXPECT_EQ(KorvelManager::gameStartCount(), 1);
    EXPECT_EQ(Preferences::GetInt(Keys::InitInstallTime), 1'800'000'000);
    // The first install has no version yet; once started it records the one in force.
    EXPECT_EQ(Preferences::GetString(Keys::InitAppVersion), "2.0");
    const std::string deviceId = KorvelManager::deviceId();
    EXPECT_FALSE(deviceId.empty());
    EXPECT_EQ(Preferences::GetString(Keys::DeviceId), deviceId);

    Restart();
    // The clock is moved on by 100'000'000 s, so the install time expected below can only come
    // from the stored record, not from the clock of the second run.
    wallClock_->Set(1'900'000'000);
    KorvelManager::Init("game-1", nullptr, settings_);
    AnswerConsent();
    RunStartUp();
    EXPECT_EQ(KorvelManager::gameStartCount(), 2);
    EXPECT_EQ(KorvelManager::firstGameInstallTime(), 1'800'000'000);
    EXPECT_EQ(KorvelManager::firstGameInstallAppVersion(), "2.0");
    EXPECT_EQ(KorvelManager::deviceId(), deviceId);
    std::lock_guard lock(mutex_);
    // One version request per run: the first is sent before a version was recorded and carries an
    // empty text, the second carries the "2.0" stored by the first run.
    EXPECT_EQ(initAppVersions_, (std::vector<std::string>{"", "2.0"}));
}

TEST_F(KorvelManagerTest, LegacyFirstInstallKeysMoveToTheSdksOwn) {
    Preferences::SetString(Keys::LegacyInstallVersion, "0.9");
    Preferences::SetInt(Keys::LegacyInstallTime, 1'600'000'000);
    // No frame runs after this call, so the move of the old keys has to be finished inside Init
    // itself.
    KorvelManager::Init("game-1", nullptr, settings_);
    EXPECT_FALSE(Preferences::HasKey(Keys::LegacyInstallVersion));
    EXPECT_FALSE(Preferences::HasKey(Keys::LegacyInstallTime));
    EXPECT_EQ(KorvelManager::firstGameInstallAppVersion(), "0.9");
    EXPECT_EQ(KorvelManager::firstGameInstallTime(), 1'600'000'000);
}

TEST_F(KorvelManagerTest, ASecondInitDoesNothing) {
    KorvelManager::Init("game-1", nullptr, settings_);
    // A different game id makes a repeated initialisation visible: gameId would change, the start
    // count would reach 2 and the dialog would be shown twice.
    KorvelManager::Init("game-2", nullptr, settings_);
    EXPECT_EQ(KorvelManager::gameId(), "game-1");
    EXPECT_EQ(KorvelManager::gameStartCount(), 1);
    EXPECT_EQ(Calls("ShowGoogleCMPPopup"), 1);
}

TEST_F(KorvelManagerTest, OnlyAReturnAfterTwoMinutesAwayStartsANewSession) {
    KorvelManager::Init("game-1", nullptr, settings_);
    AnswerConsent();
    RunStartUp();
    struct Case {
        const char* name;
        bool loseFocusFirst;
        std::int64_t away;
        bool renewed;
    };
    // The limit is inclusive: 119 s keeps the session and 120 s renews it. In the third case no
    // loss of focus marked the start of an absence, so even 500 s count for nothing.
    for (const Case& c : std::vector<Case>{
             {"119 s", true, 119, false}, {"120 s", true, 120, true}, {"no loss of focus before", false, 500, false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        KorvelManager::Init("game-1", nullptr, settings_);
        AnswerConsent();
        RunStartUp();
        // Start-up made its own native Init call and sent its own app_start; clearing them leaves
        // just what the return to the game causes.
        bridge_->calls.clear();
        if (c.loseFocusFirst) engine::Application::RaiseFocus(false);
        wallClock_->Advance(c.away);
        // The checks follow without a frame in between, so the new session must begin inside this
        // call.
        engine::Application::RaiseFocus(true);
        EXPECT_EQ(Calls("Init"), c.renewed ? 1 : 0);
        const std::vector<SentEvent> events = Events();
        // ASSERT rather than EXPECT, because events[0] is read next.
        ASSERT_EQ(events.size(), c.renewed ? 1u : 0u);
        if (c.renewed) {
            EXPECT_EQ(events[0].name, "app_start");
            // A renewed session sends app_start with an empty context, unlike the load time text
            // at start-up.
            EXPECT_EQ(events[0].record["context"], "");
        }
    }
}

TEST_F(KorvelManagerTest, TheSweepKeepsCachedCopiesWhosePathHoldsTheApplicationVersion) {
    const std::string version = engine::Application::version();
    const auto touch = [&](const std::string& name) { std::ofstream(folder_.path() / name) << "x"; };
    // The version may stand anywhere in the path: with version V, a name ending in V followed by
    // "0" still contains V and is kept. The last two names stay because they do not match the
    // pattern.
    const std::vector<std::string> kept = {"GameConfig_g_" + version, "GameConfig_g_" + version + "0",
                                           "KorvelSettings.json", "OtherConfig_g_0.0.1"};
    // The star also matches nothing, so the bare "GameConfig_" is swept as well.
    const std::vector<std::string> removed = {"GameConfig_g_0.0.1", "GameConfig_"};
    for (const auto& n : kept)
        touch(n);
    for (const auto& n : removed)
        touch(n);
    KorvelManager::RemoveUnusedFiles(folder_.path(), "GameConfig_*", false);
    for (const auto& n : kept)
        EXPECT_TRUE(std::filesystem::exists(folder_.path() / n)) << n;
    for (const auto& n : removed)
        EXPECT_FALSE(std::filesystem::exists(folder_.path() / n)) << n;

    // With the last argument true the version no longer protects a file, but the pattern still
    // limits what is removed.
    KorvelManager::RemoveUnusedFiles(folder_.path(), "GameConfig_*", true);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / kept[0]));
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "KorvelSettings.json"));
    EXPECT_TRUE(Logged().empty());
}

// A wall clock with fractions of a second.
class PreciseWallClock : public engine::IWallClock {
public:
    // The cast cuts the fraction off: 1'700'000'015.5 gives 1'700'000'015 here, while the test
    // below expects 1'700'000'016. A timestamp taken from the whole seconds would therefore fail.
    std::int64_t UnixSeconds() const override { return static_cast<std::int64_t>(now); }
    double UnixSecondsPrecise() const override { return now; }
    double now = 0;
};

TEST_F(KorvelManagerTest, TimestampsRoundHalvesToEvenAndHoldPast2038) {
    auto clock = std::make_shared<PreciseWallClock>();
    // Replaces the wall clock and keeps the fixture's frame clock. The test holds its own pointer
    // to the new clock so that it can set the time for each case.
    engine::Engine::Instance().Configure({clock_, clock});
    struct Case {
        double now;
        std::int64_t seconds;
    };
    // Both halves go to the even neighbour, ...014.5 down to 014 and ...015.5 up to 016, and a
    // double holds them exactly at this size. The last value is above 2'147'483'647, the largest
    // signed 32-bit number.
    for (const Case& c : std::vector<Case>{{1'700'000'014.5, 1'700'000'014},
                                           {1'700'000'015.5, 1'700'000'016},
                                           {1'700'000'015.4, 1'700'000'015},
                                           {4'102'444'800.0, 4'102'444'800}}) {
        clock->now = c.now;
        EXPECT_EQ(KorvelManager::CurrentTimestampInSeconds(), c.seconds) << c.now;
    }
}

}  // namespace
