// The README's cloud-save run as a player plays it: the real executable against the local game server, on two data
// folders that sign in with the same game-services identity. The first links the account and uploads; the second,
// with progress of its own, is asked which copy to keep and takes the cloud's.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/VexaProcess.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/DevServerProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kServerKey = "defaultkey";
constexpr const char* kPlayer = "cloud-run-player";
// The squad records' first minion, recruited; a new player's record has the type without a level.
constexpr const char* kRecruited = "\"100\":{\"_level\":1}";
constexpr const char* kNoneClaimed = "\"_claimed\":[]";

// Played against a fast server and a slow one: the game waits for each answer on its virtual clock, so both play
// the same frames to the same end.
class CloudRunTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        server_ = std::make_unique<vexa::test::DevServerProcess>(VEXA_DEVSERVER, kServerKey);
        ASSERT_TRUE(server_->ok());
        if (GetParam()) {
            for (const char* path : {"/info", "/v2/account/authenticate/device", "/v2/account/authenticate/google",
                                     "/v2/account", "/v2/account/link/google", "/v2/storage"})
                ASSERT_TRUE(server_->Delay(path, 250, 1000));
        }
        setenv("VEXA_SERVER", server_->BaseUrl().c_str(), 1);
        setenv("VEXA_SERVER_KEY", kServerKey, 1);
        // The local server answers the time service's question too, so the game counts as online.
        setenv("VEXA_KORVEL_TIME_URL", server_->BaseUrl().c_str(), 1);
        setenv("VEXA_SIGNIN_PLAYER", kPlayer, 1);
    }
    void TearDown() override {
        for (const char* setting : {"VEXA_SERVER", "VEXA_SERVER_KEY", "VEXA_KORVEL_TIME_URL", "VEXA_SIGNIN_PLAYER"})
            unsetenv(setting);
    }

    static vexa::test::VexaOutcome Play(const fs::path& dataDir) {
        return vexa::test::RunVexa("--verbose --input \"" VEXA_SOURCE_DIR "/content/input/cloud.txt\" --data-dir \"" +
                                   dataDir.string() + "\"");
    }
    static std::string Stored(const fs::path& dataDir, const std::string& key) {
        return vexa::test::RecordValue(vexa::test::DumpRecords(dataDir.string()).output, key).value_or("");
    }

    // The record the server keeps under `key` for the account of the game-services identity; empty when none.
    std::string CloudRecord(const std::string& key) const {
        httplib::Client client("127.0.0.1", server_->port());
        const httplib::Headers basic = {{"Authorization", "Basic ZGVmYXVsdGtleTo="}};
        auto session = client.Post("/v2/account/authenticate/google?create=false", basic,
                                   json{{"token", std::string("desktop:") + kPlayer}}.dump(), "application/json");
        if (!session || session->status != 200) return {};
        const std::string token = json::parse(session->body).value("token", "");
        const httplib::Headers bearer = {{"Authorization", "Bearer " + token}};
        auto account = client.Get("/v2/account", bearer);
        if (!account || account->status != 200) return {};
        const std::string userId = json::parse(account->body)["user"].value("id", "");
        const json ids{{"objectIds", {{{"collection", "Default"}, {"key", key}, {"userId", userId}}}}};
        auto read = client.Post("/v2/storage", bearer, ids.dump(), "application/json");
        if (!read || read->status != 200) return {};
        const json objects = json::parse(read->body).value("objects", json::array());
        return objects.empty() ? std::string() : objects[0].value("value", "");
    }

    std::unique_ptr<vexa::test::DevServerProcess> server_;
};

TEST_P(CloudRunTest, TheSecondFolderSignsInToTheSameAccountAndTakesTheCloudCopyWhenBothChanged) {
    vexa::test::TempFolder first;
    const vexa::test::VexaOutcome linked = Play(first.path());
    ASSERT_EQ(linked.exitCode, 0) << linked.output;
    // The first folder's sign-in linked the identity to its account and the start-up after it uploaded the records.
    const std::string uploaded = CloudRecord("GAME_PROGRESS_SAVE");
    ASSERT_FALSE(uploaded.empty()) << linked.output;
    EXPECT_FALSE(CloudRecord("QUEST_SAVE").empty());
    // No secret of the sign-in or the server reaches the output, debug lines included.
    for (const char* secret : {kServerKey, kPlayer, "desktop:"})
        EXPECT_EQ(linked.output.find(secret), std::string::npos) << secret;

    // The second folder has progress the cloud lacks (a squad, ten quests claimed): both copies changed.
    vexa::test::TempFolder second;
    const vexa::test::VexaOutcome loaded =
        vexa::test::RunVexa("--load-records \"" VEXA_SOURCE_DIR "/content/records/squad.txt\" --data-dir \"" +
                            second.path().string() + "\"");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
    ASSERT_EQ(Stored(second.path(), "QUEST_SAVE").find(kNoneClaimed), std::string::npos);
    ASSERT_NE(Stored(second.path(), "GAME_PROGRESS_SAVE").find(kRecruited), std::string::npos);

    const vexa::test::VexaOutcome taken = Play(second.path());
    ASSERT_EQ(taken.exitCode, 0) << taken.output;
    for (const char* secret : {kServerKey, kPlayer, "desktop:"})
        EXPECT_EQ(taken.output.find(secret), std::string::npos) << secret;
    // Its sign-in found the account, switched to it, showed the conflict, and the cloud's copy was chosen: the squad
    // and the claimed quests are gone, replaced by the first folder's progress.
    const std::string progress = Stored(second.path(), "GAME_PROGRESS_SAVE");
    EXPECT_EQ(progress.find(kRecruited), std::string::npos) << progress << "\n" << taken.output;
    EXPECT_NE(Stored(second.path(), "QUEST_SAVE").find(kNoneClaimed), std::string::npos) << taken.output;
    // The cloud keeps the first folder's copy: the second folder's own progress was never uploaded over it.
    EXPECT_NE(CloudRecord("QUEST_SAVE").find(kNoneClaimed), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Server, CloudRunTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Slow" : "Fast"; });

}  // namespace
