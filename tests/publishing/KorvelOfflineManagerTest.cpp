/*
 * Covers the request for the server's time and the bookkeeping of outages built on it. A loopback
 * server plays the time service, and its atomic switches let a test change the status or hold the
 * answer between requests. Some tests feed OfflineTimeTracker directly with a made-up clock and
 * either -1 for no answer or a real time; another lets the tracking loop do the probing. Booked
 * seconds live in a preference, so they outlast a reset of the tracker, and reports are read back
 * from the events recorded by the native bridge.
 */
#include "publishing/KorvelOfflineManager.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/Preferences.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "publishing/KorvelServerManager.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace {

using engine::Preferences;
using vexa::KorvelManager;
using vexa::KorvelOfflineManager;
using vexa::KorvelServerManager;
using vexa::test::Poll;
using vexa::test::PollUntil;
using Keys = vexa::KorvelPrefKeys;

// Expected in the Authorization header and searched for in the debug log, where it must not turn
// up.
constexpr const char* kToken = "6b1f0a8e-3c2d-4e5f-9a7b-112233445566";

class KorvelOfflineManagerTest : public vexa::test::KorvelFixture {
protected:
    void SetUp() override {
        KorvelFixture::SetUp();
        // Runs on a server thread: the header is stored under the lock, and the status and the
        // hold switch are atomics that the test thread can flip at any moment.
        server_.server().Get("/info", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                auth_ = req.get_header_value("Authorization");
            }
            ++requests_;
            // Parks the request here, so the client sees a service that accepted the request and
            // stays silent until Release().
            if (hold_) server_.HoldRequest();
            res.status = status_;
            res.set_content(body_, "application/json");
        });
        server_.Start();
        settings_.timeBaseUrl = server_.Url("");
        settings_.appToken = kToken;
    }

    // Asks the time service and runs frames until the answer is in; -2 when none came.
    std::int64_t AskServerTime() {
        // An optional keeps "no answer yet" apart from -1, which is itself an answer and means
        // that the time could not be had.
        std::optional<std::int64_t> got;
        KorvelServerManager::GetServerTimeAsync([&got](std::int64_t time) { got = time; });
        // Even a quick answer has to be delivered by a later frame, so that callers may rely on
        // the callback not running inside their own call.
        EXPECT_FALSE(got) << "the answer never comes inside the call";
        EXPECT_TRUE(PollUntil(
            "the server time answered", [&got] { return got.has_value(); }, Poll::RealTime()));
        return got.value_or(-2);
    }

    // Start-up events are recorded on the same bridge, so both the member and the event name are
    // checked. What is returned is the context of each report, the booked seconds as a whole
    // number in text form.
    std::vector<std::string> OfflineReports() const {
        std::vector<std::string> out;
        for (const auto& call : bridge_->calls) {
            if (call.member != "SendEvent" || std::get<std::string>(call.args.at(0)) != "offline_time") continue;
            out.push_back(nlohmann::json::parse(std::get<std::string>(call.args.at(1)))["context"]);
        }
        return out;
    }

    std::mutex mutex_;
    std::string auth_;
    std::atomic<int> requests_{0};
    std::atomic<int> status_{200};
    std::atomic<bool> hold_{false};
    // Read by the handler without the lock, so change it just between requests, as the table test
    // does.
    std::string body_ = R"({"ts_int": 4102444800})";
    // Being the last member it is destroyed first, before the state its handler reads.
    vexa::test::LoopbackHttpServer server_;
};

TEST_F(KorvelOfflineManagerTest, OnlyAReadable200AnswerGivesTheTime) {
    StartUp();
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::int64_t expected;
        int errors;
    };
    // A status other than 200 gives -1 without an error in the log, even with a readable body as
    // in the 500 case. A 200 answer that cannot be read gives -1 and logs one error.
    const std::vector<Case> cases = {
        {"after 2038", 200, R"({"ts_int": 4102444800})", 4102444800, 0},
        {"no content", 204, "", -1, 0},
        {"server error", 500, R"({"ts_int": 1})", -1, 0},
        {"not JSON", 200, "<html>", -1, 1},
        {"wrong kind", 200, R"({"ts_int": "soon"})", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected number of errors is per case, so lines of the case before must go.
        ClearLog();
        status_ = c.status;
        body_ = c.body;
        EXPECT_EQ(AskServerTime(), c.expected);
        EXPECT_EQ(CountLogged(engine::LogType::Error), c.errors);
    }
    std::lock_guard lock(mutex_);
    // Holds the header of the latest request; the earlier ones have been overwritten.
    EXPECT_EQ(auth_, std::string("Bearer ") + kToken);
    for (const std::string& line : Logged(engine::LogType::Debug)) {
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
    }
}

TEST_F(KorvelOfflineManagerTest, ASilentTimeServiceHoldsNoFrameAndGivesMinusOneAfterItsTimeLimit) {
    StartUp();
    hold_ = true;
    settings_.timeRequestTimeoutSeconds = 0.3;
    KorvelManager::ResetForTests();  // to take the shorter limit
    KorvelManager::Init("game-1", nullptr, settings_);
    std::optional<std::int64_t> got;
    KorvelServerManager::GetServerTimeAsync([&got](std::int64_t time) { got = time; });
    // Waits until the server has really parked the request; otherwise the frames below might run
    // before it was even sent.
    ASSERT_TRUE(server_.WaitUntilHeld(1));
    // The service has the request and says nothing: frames go on meanwhile.
    Frames(3);
    EXPECT_FALSE(got);
    EXPECT_TRUE(PollUntil(
        "the silent service's time limit answered", [&got] { return got.has_value(); }, Poll::RealTime()));
    EXPECT_EQ(got, std::optional<std::int64_t>(-1));
    // The switch goes off before the release, so that a later request is not parked in turn.
    hold_ = false;
    server_.Release();
}

TEST_F(KorvelOfflineManagerTest, OutagesAreBookedInSlicesOfTenSecondsAndReportedWhenTheBackendAnswers) {
    StartUp();
    struct Case {
        const char* name;
        float alreadyBooked;
        int outageSeconds;
        std::vector<std::string> reports;
        float bookedAfterOutage;
    };
    // The last two cases book no outage of their own and show that halves round to the even
    // number: 14.5 is reported as 14 and 15.5 as 16. The 8 s outage stays under the first slice
    // and is neither booked nor reported.
    const std::vector<Case> cases = {
        // Ticks a second apart: booked at 10 and 20 s, and the last 5 s once the backend answers again.
        {"25 s", 0, 25, {"25"}, 20},
        {"8 s", 0, 8, {}, 0},
        {"30 s from an earlier run", 30, 0, {"30"}, 30},
        {"14.5 s rounds down", 14.5f, 0, {"14"}, 14.5f},
        {"15.5 s rounds up", 15.5f, 0, {"16"}, 15.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the outage of the case before. The preference is not part of that state and is
        // set separately.
        KorvelOfflineManager::ResetForTests();
        bridge_->calls.clear();
        Preferences::SetFloat(Keys::OfflineTime, c.alreadyBooked);
        double now = 100;
        // For 25 s the failed ticks run from 100 to 125, with slices booked at 110 and 120. The
        // answer then comes at 126, yet 25 is reported, so the rest is measured up to the last
        // failed tick: 125 - 120 = 5. With 0 seconds the loop does not run at all.
        for (int i = 0; i <= c.outageSeconds && c.outageSeconds > 0; ++i, now += 1)
            KorvelOfflineManager::OfflineTimeTracker(now, -1);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), c.bookedAfterOutage);
        EXPECT_TRUE(OfflineReports().empty());
        // A time other than -1 means the backend answered: this ends the outage, sends the report
        // and sets the booked time back to zero.
        KorvelOfflineManager::OfflineTimeTracker(now, 1'700'000'000);
        EXPECT_EQ(OfflineReports(), c.reports);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 0);
    }
}

TEST_F(KorvelOfflineManagerTest, AShortOutageIsClosedSoTheNextIsMeasuredFromItsOwnStart) {
    StartUp();
    // Failed ticks from 0 to 7 s, ended by an answer at 8 s before a slice was full. Were the
    // start at 0 kept, the first tick at 50 s would already book time.
    for (int t = 0; t < 8; ++t)
        KorvelOfflineManager::OfflineTimeTracker(t, -1);
    KorvelOfflineManager::OfflineTimeTracker(8, 1);
    // A new outage at 50 s: 9 s later nothing is booked yet.
    for (int t = 50; t <= 59; ++t)
        KorvelOfflineManager::OfflineTimeTracker(t, -1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 0);
    // Ten seconds after the start at 50, the first slice is complete.
    KorvelOfflineManager::OfflineTimeTracker(60, -1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 10);
}

// The game closed in the middle of an outage: the part after the last slice is booked too, and the next run
// reports all of it; a blip under the threshold still books nothing.
TEST_F(KorvelOfflineManagerTest, AnOutageStillOpenAtQuitIsBookedWhole) {
    StartUp();
    // The slice at 110 books 10 s, and the 4 s up to 114 are still open.
    for (int t = 100; t <= 114; ++t)
        KorvelOfflineManager::OfflineTimeTracker(t, -1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 10);
    // Quitting books the open rest, 114 - 110 = 4, which makes 14.
    engine::Engine::Instance().Quit();
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 14);

    // Stands for the next run: the tracker starts afresh while the 14 s stay in the preferences.
    KorvelOfflineManager::ResetForTests();
    for (int t = 200; t <= 205; ++t)
        KorvelOfflineManager::OfflineTimeTracker(t, -1);
    // The stretch from 200 to 205 lasts 5 s, less than one slice, so closing it leaves the 14 s as
    // they are.
    KorvelOfflineManager::CloseStretch();
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 14);
    KorvelOfflineManager::OfflineTimeTracker(300, 1'700'000'000);
    EXPECT_EQ(OfflineReports(), std::vector<std::string>{"14"});
}

TEST_F(KorvelOfflineManagerTest, TheTrackingLoopProbesTheServiceAndReportsOnceItAnswersAgain) {
    StartUp();
    // Set before tracking starts, so that the very first probe fails.
    status_ = 503;
    Preferences::SetFloat(Keys::OfflineTime, 0);
    KorvelOfflineManager::StartTracking();
    ASSERT_TRUE(KorvelOfflineManager::tracking());
    // Seconds of game time pass between the frames while the service is down.
    EXPECT_TRUE(PollUntil(
        "ten seconds offline booked", [] { return Preferences::GetFloat(Keys::OfflineTime) >= 10; },
        Poll::RealTime(0.5)));
    EXPECT_GE(Preferences::GetFloat(Keys::OfflineTime), 10);
    EXPECT_TRUE(KorvelOfflineManager::isServerOffline());
    status_ = 200;
    EXPECT_TRUE(PollUntil(
        "the outage reported", [this] { return !OfflineReports().empty(); }, Poll::RealTime(0.5)));
    ASSERT_EQ(OfflineReports().size(), 1u);
    // How much beyond ten seconds is booked depends on when the probes were answered, so just the
    // lower bound is fixed.
    EXPECT_GE(std::stoi(OfflineReports()[0]), 10);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(Keys::OfflineTime), 0);

    // Cancelling needs the switch on; then the loop stops probing.
    KorvelOfflineManager::CancelOfflineTask();
    EXPECT_TRUE(KorvelOfflineManager::tracking());
    // The getter hands out the live configuration, so this assignment takes effect at once for the
    // next cancel.
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.offline_time_enabled = true;
    KorvelOfflineManager::CancelOfflineTask();
    EXPECT_FALSE(KorvelOfflineManager::tracking());
}

// The switch is on here, so it is the missing loop, not the switch, that makes the call do
// nothing.
TEST_F(KorvelOfflineManagerTest, CancellingTrackingThatNeverStartedDoesNothing) {
    vexa::KorvelRemoteConfig::remoteJsonConfig().internals.offline_time_enabled = true;
    KorvelOfflineManager::CancelOfflineTask();
    EXPECT_FALSE(KorvelOfflineManager::tracking());
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
