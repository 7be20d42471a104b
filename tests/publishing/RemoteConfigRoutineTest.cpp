/*
 * Runs the start-up routine of KorvelRemoteConfig against a loopback server that plays both of its
 * requests: the version route answers with flags and a url, and that url leads to the document
 * route, which serves the config. A test sets the answers, calls Run, then checks the static state
 * of KorvelRemoteConfig, the cache file and the captured log. Handlers run on the server's
 * threads, so what they record is kept under a mutex and the statuses they obey are atomic.
 */
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/AtomicFile.h"
#include "publishing/KorvelLocalization.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace {

using vexa::KorvelRemoteConfig;

// The tests look for this text in two places: the version request's header, where it has to be,
// and the log, where it must not be.
constexpr const char* kToken = "6b1f0a8e-3c2d-4e5f-9a7b-112233445566";

class RemoteConfigRoutineTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetDataPath(folder_.path());
        auto& s = server_.server();
        // Matches exactly two path segments without a slash in them. The header and query are
        // recorded before the status is looked at, so a refused request leaves its traces too.
        s.Get(R"(/configs/version/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                versionAuth_ = req.get_header_value("Authorization");
                versionQuery_ = req.get_param_value("device_id");
            }
            if (versionStatus_ != 200) {
                res.status = versionStatus_;
                return;
            }
            // An empty versionBody_ selects the default answer. Its url is built per request
            // because the port is known only once the server has started.
            res.set_content(versionBody_.empty() ? R"({"version": "x", "gdpr": true, "country": "de",
                               "country_code": "DE", "url": ")" +
                                                       server_.Url("/doc") + "\"}"
                                                 : versionBody_,
                            "application/json");
        });
        s.Get("/doc", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex_);
                documentAuth_ = req.has_header("Authorization");
            }
            // No test here calls Release, so a held request stays blocked until the server stops
            // and the client has only its own time limit to end the wait.
            if (holdDocument_) server_.HoldRequest();
            res.status = documentStatus_;
            res.set_content(kDocument, "application/json");
        });
        // The routes are in place before the server starts, and the base address is read after it
        // because Url needs the bound port.
        server_.Start();
        settings_.configBaseUrl = server_.Url("");
        settings_.appToken = kToken;
        settings_.requestTimeoutSeconds = 5;
        request_.gameId = "game-1";
        request_.version = "1.0.0";
        // Sent unescaped, this id would break the query apart: device_id would be "dev", followed
        // by a second parameter id with "1 2".
        request_.deviceId = "dev&id=1 2";
    }

    // Runs the routine to its end; the cap only keeps a broken routine from hanging the suite.
    void Run() {
        engine::Task<void> task = KorvelRemoteConfig::RemoteConfigRoutine(settings_, request_);
        ASSERT_TRUE(vexa::test::PollUntil(
            "the routine has ended", [&] { return task.IsCompleted(); }, vexa::test::Poll::RealTime()));
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_TRUE(KorvelRemoteConfig::initialized());
    }

    bool CacheExists() const { return std::filesystem::exists(*KorvelRemoteConfig::CachePath("game-1", "1.0.0")); }

    // Asks for Debug and up instead of the default Warning, so harmless-looking messages are
    // searched as well. The host is part of every address the server hands out, so finding it
    // means that an address was logged.
    void ExpectNoSettingLogged() {
        for (const std::string& line : Logged(engine::LogType::Debug)) {
            EXPECT_EQ(line.find(kToken), std::string::npos) << line;
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        }
    }

    // The tier "eu" lists DE, the country_code of the default version answer, so its after_start
    // of 12 should win. The cache is compared with this text as a whole, so even its line breaks
    // count.
    static constexpr const char* kDocument = R"({"version": "1.0.7", "internals": {"offline_time_enabled": true},
        "ad_config": {"additional_time_settings": {"countries": [{"id": "eu", "countries": ["DE"], "after_start": 12}]}},
        "game_settings": {"adjust_level_end_tokens": ["4:tok"]}})";

    vexa::test::TempFolder folder_;
    vexa::KorvelServiceSettings settings_;
    KorvelRemoteConfig::RemoteConfigRequest request_;
    std::mutex mutex_;
    std::string versionAuth_;
    std::string versionQuery_;
    // Starts as true, so a false value later proves that the document handler ran and saw no such
    // header.
    bool documentAuth_ = true;
    std::atomic<int> versionStatus_{200};
    std::atomic<int> documentStatus_{200};
    std::atomic<bool> holdDocument_{false};
    // A plain string without the mutex: tests change it only before Run, and the handler reads it
    // during the run.
    std::string versionBody_;
    // Last, so it stops (and releases held handlers) before the members its handlers use are gone.
    vexa::test::LoopbackHttpServer server_;
};

// Three versions are in play: the request's 1.0.0, the answer's "x" and the document's 1.0.7. The
// config reports the document's, while the cache path uses the request's.
TEST_F(RemoteConfigRoutineTest, TheDocumentIsAppliedWithTheAnswersFlagsAndCached) {
    Run();
    const auto& config = KorvelRemoteConfig::remoteJsonConfig();
    EXPECT_TRUE(config.internals.offline_time_enabled);
    EXPECT_EQ(config.version, "1.0.7");
    EXPECT_TRUE(KorvelRemoteConfig::gdpr());
    EXPECT_EQ(KorvelRemoteConfig::country(), "de");
    EXPECT_EQ(KorvelRemoteConfig::countryCode(), "DE");
    EXPECT_EQ(config.ad_config.after_start, 12);  // the country tier
    EXPECT_EQ(KorvelRemoteConfig::statusOfAdsTimeConfig(), "eu");
    ASSERT_EQ(KorvelRemoteConfig::GetParsedTokens().size(), 1u);
    EXPECT_TRUE(CacheExists());
    // The cache holds the document exactly as served, not a re-serialised form of the parsed
    // config.
    EXPECT_EQ(engine::ReadFile(*KorvelRemoteConfig::CachePath("game-1", "1.0.0")).value_or(""), kDocument);

    std::lock_guard lock(mutex_);
    EXPECT_EQ(versionAuth_, std::string("Bearer ") + kToken);
    EXPECT_FALSE(documentAuth_);             // the document's address gets no token
    EXPECT_EQ(versionQuery_, "dev&id=1 2");  // escaped on the way, so it arrives as one value
    EXPECT_TRUE(Logged().empty());
}

// The stored copy sets events_disable_custom and the served document sets offline_time_enabled, so
// the two flags show which one is in force after a run. The first three cases fail at the version
// request and the last two at the document.
TEST_F(RemoteConfigRoutineTest, EveryFailureEndsInitialisedOnTheStoredCopyWithoutACacheWrite) {
    struct Case {
        const char* name;
        int versionStatus;
        std::string versionBody;
        int documentStatus;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"version refused", 500, "", 200, "Problem with getting 1st remote config."},
        {"version not JSON", 200, "<html>", 200, "Problem with getting 1st remote config."},
        {"version without url", 200, R"({"country": "de"})", 200, "Problem with getting 1st remote config."},
        {"document missing", 200, "", 404, "Problem with getting 2nd remote config."},
        // Whatever the answer names, only http(s) is fetched: never a local file.
        {"document a file", 200, R"({"url": "file:///etc/hostname"})", 200, "Problem with getting 2nd remote config."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The config state is static and the log belongs to the whole test, so both are cleared
        // between cases; otherwise an earlier error would break the count of one below.
        KorvelRemoteConfig::ResetForTests();
        ClearLog();
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        // A copy from an earlier run.
        KorvelRemoteConfig::EmbedConfig(R"({"internals": {"events_disable_custom": true}})", "game-1", "0.9.0");
        // Moves the copy to the path that the request for 1.0.0 maps to. rename throws when its
        // source is missing, so a copy that was never written shows up here and not in the later
        // checks.
        std::filesystem::rename(*KorvelRemoteConfig::CachePath("game-1", "0.9.0"),
                                *KorvelRemoteConfig::CachePath("game-1", "1.0.0"));
        versionStatus_ = c.versionStatus;
        versionBody_ = c.versionBody;
        documentStatus_ = c.documentStatus;
        Run();
        EXPECT_TRUE(KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom);
        EXPECT_FALSE(KorvelRemoteConfig::remoteJsonConfig().internals.offline_time_enabled);
        // The same text as before the run shows that the failure did not replace the stored copy.
        EXPECT_EQ(engine::ReadFile(*KorvelRemoteConfig::CachePath("game-1", "1.0.0")).value_or(""),
                  R"({"internals": {"events_disable_custom": true}})");
        const std::vector<std::string> errors = Logged(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.problem);
        ExpectNoSettingLogged();
    }
}

// The version request is answered at once and only the document is held, so the error names the
// second request. The limit of 0.3 replaces the fixture's 5 and lies far below the cap in Run.
TEST_F(RemoteConfigRoutineTest, AStalledServiceCannotHoldStartUpPastTheTimeLimit) {
    holdDocument_ = true;
    settings_.requestTimeoutSeconds = 0.3;
    Run();
    EXPECT_FALSE(CacheExists());
    EXPECT_EQ(Logged(engine::LogType::Error), std::vector<std::string>{"Problem with getting 2nd remote config."});
    ExpectNoSettingLogged();
}

TEST_F(RemoteConfigRoutineTest, AnUnreachableServiceIsAFailureLikeAnyOther) {
    settings_.configBaseUrl = vexa::test::LoopbackHttpServer::RefusingUrl("");
    Run();
    EXPECT_EQ(Logged(engine::LogType::Error), std::vector<std::string>{"Problem with getting 1st remote config."});
    ExpectNoSettingLogged();
}

TEST_F(RemoteConfigRoutineTest, WithoutAServiceAddressTheStoredCopyIsInForceAndNothingIsAsked) {
    KorvelRemoteConfig::EmbedConfig(R"({"internals": {"events_disable_custom": true},
        "localization": [{"code": "gdpr_term_of_use_link", "en": "https://a.example/terms"}]})",
                                    "game-1", "1.0.0");
    settings_.configBaseUrl = "";
    // Run is not used here: the task must already be complete when the call returns, without a
    // single frame.
    engine::Task<void> task = KorvelRemoteConfig::RemoteConfigRoutine(settings_, request_);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(KorvelRemoteConfig::initialized());
    EXPECT_TRUE(KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_custom);
    EXPECT_EQ(vexa::KorvelLocalization::GetLocalizedText("gdpr_term_of_use_link"), "https://a.example/terms");
    std::lock_guard lock(mutex_);
    // Still empty, while a version request with the token would have left "Bearer " and the token
    // here.
    EXPECT_EQ(versionAuth_, "");
}

}  // namespace
