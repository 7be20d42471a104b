// The README's remote-configuration example as a player runs it: the real executable against a configuration
// service on the loopback, fast or slow, and later runs without the service playing by the copy it kept.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/core/publishing/KorvelConfig.h"
#include "tests/app/VexaProcess.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;

// The text the game stored under `key` in the data folder's store, as `vexa --dump-records` prints it; empty when
// there is none. The one place these runs read records.
std::string StoredRecord(const fs::path& dataDir, const std::string& key) {
    return vexa::test::RecordValue(vexa::test::DumpRecords(dataDir.string()).output, key).value_or("");
}

// The energy in the stored wallet (the energy currency is 1000); -1 without a wallet.
int StoredEnergy(const fs::path& dataDir) {
    const nlohmann::json wallet = nlohmann::json::parse(StoredRecord(dataDir, "CURRENCIES_SAVE"), nullptr, false);
    if (!wallet.is_object()) return -1;
    return wallet.value("_currencies", nlohmann::json::object()).value("1000", 0);
}

// The status lines of a run: what it played, frame by frame.
std::string StatusLines(const std::string& output) {
    std::istringstream lines(output);
    std::string line;
    std::string status;
    while (std::getline(lines, line))
        if (line.rfind("vexa: ", 0) == 0) status += line + "\n";
    return status;
}

class RemoteConfigRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Get(R"(/configs/version/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            Delay();
            if (req.matches[1] != vexa::KorvelConfig::gameId) {
                res.status = 404;
                return;
            }
            ++versionRequests_;
            res.set_content(R"({"url": ")" + server_.Url("/document.json") + "\"}", "application/json");
        });
        s.Get("/document.json", [this](const httplib::Request&, httplib::Response& res) {
            Delay();
            res.set_content(R"({"game_config": {"maxEnergy": 45}})", "application/json");
        });
        server_.Start();
    }
    void TearDown() override { unsetenv(vexa::KorvelConfig::ConfigUrlSetting); }

    void Delay() const { std::this_thread::sleep_for(std::chrono::milliseconds(answerDelayMs_.load())); }

    // The base road on `dataDir`, with the service set or not.
    vexa::test::VexaOutcome PlayTheRoad(const fs::path& dataDir, bool withService) {
        if (withService) {
            setenv(vexa::KorvelConfig::ConfigUrlSetting, server_.Url("").c_str(), 1);
        } else {
            unsetenv(vexa::KorvelConfig::ConfigUrlSetting);
        }
        return vexa::test::RunVexa("--input \"" VEXA_SOURCE_DIR "/content/input/base-road.txt\" --data-dir \"" +
                                   dataDir.string() + "\"");
    }

    vexa::test::TempFolder folder_;
    std::atomic<int> answerDelayMs_{1};
    std::atomic<int> versionRequests_{0};
    // Last, so it stops before the members its handlers use are gone.
    vexa::test::LoopbackHttpServer server_;
};

TEST_F(RemoteConfigRunTest, TheReadmeExampleRaisesTheCapAndLaterRunsPlayByTheKeptCopy) {
    const fs::path data = folder_ / "remote";
    const vexa::test::VexaOutcome first = PlayTheRoad(data, true);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(versionRequests_.load(), 1);
    // Start-up is left in time for the script: the player reaches the crate and breaks it.
    EXPECT_NE(first.output.find("PlayerBreakAction"), std::string::npos) << first.output;
    EXPECT_EQ(StoredEnergy(data), 45) << "a new wallet starts full at the downloaded cap";

    // The service gone, the progress deleted, the kept copy left in the data folder.
    for (const char* name : {"preferences.db", "preferences.db-wal", "preferences.db-shm"})
        fs::remove(data / name);
    const vexa::test::VexaOutcome offline = PlayTheRoad(data, false);
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_EQ(StoredEnergy(data), 45);

    const fs::path fresh = folder_ / "fresh";
    ASSERT_EQ(PlayTheRoad(fresh, false).exitCode, 0);
    EXPECT_EQ(StoredEnergy(fresh), 30) << "a new data folder plays by the built-in cap";
    EXPECT_EQ(versionRequests_.load(), 1);
}

// However long the service takes within its time limit, the run plays the same frames with the same results.
TEST_F(RemoteConfigRunTest, ASlowServiceGivesTheSameRunAsAFastOne) {
    const vexa::test::VexaOutcome fast = PlayTheRoad(folder_ / "fast", true);
    ASSERT_EQ(fast.exitCode, 0) << fast.output;
    answerDelayMs_ = 2000;
    const vexa::test::VexaOutcome slow = PlayTheRoad(folder_ / "slow", true);
    ASSERT_EQ(slow.exitCode, 0) << slow.output;

    EXPECT_NE(StatusLines(slow.output).find("scene __GameManager"), std::string::npos) << slow.output;
    EXPECT_EQ(StatusLines(slow.output), StatusLines(fast.output));
    EXPECT_EQ(StoredRecord(folder_ / "slow", "CURRENCIES_SAVE"), StoredRecord(folder_ / "fast", "CURRENCIES_SAVE"));
    EXPECT_EQ(StoredEnergy(folder_ / "slow"), 45);
}

}  // namespace
