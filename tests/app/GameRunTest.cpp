// The scripted walk played twice on one data folder: the first run reaches the game scene, shows the player and
// saves on quit; the second run goes straight to the game and carries on from what the first saved.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/StoredJson.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

using vexa::CommandLine;
using vexa::HeadlessRunner;

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        engine::Log::SetConsole(false);
        dir_ = std::filesystem::temp_directory_path() / ("vexa-game-run-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previousRoot_ = engine::ContentRoot::path();
    }
    void TearDown() override {
        engine::ContentRoot::Set(previousRoot_);
        engine::ProcessState::ResetAll();
        engine::Log::SetConsole(true);
        std::filesystem::remove_all(dir_);
    }
    std::string Walk() {
        CommandLine options;
        options.dataDir = dir_;
        options.input = std::filesystem::path(VEXA_SOURCE_DIR) / "content" / "input" / "walk.txt";
        std::ostringstream out, err;
        const int listener =
            engine::Log::AddListener([this](std::string_view message, std::string_view, engine::LogType type) {
                if (type >= engine::LogType::Warning) warnings_.emplace_back(message);
            });
        EXPECT_EQ(HeadlessRunner(options, out, err).Run(), 0) << err.str();
        engine::Log::RemoveListener(listener);
        engine::ProcessState::ResetAll();
        return out.str();
    }
    // The stored text of a record, read from the data folder's store as the next run would.
    std::string Stored(const std::string& key) const {
        engine::SqlitePreferenceStore store(dir_ / engine::SqlitePreferenceStore::kFileName);
        auto entries = store.Load();
        if (!entries) return "";
        auto it = entries->find(key);
        return it != entries->end() ? std::get<std::string>(it->second) : "";
    }
    static long PlayTime(const std::string& generalSave) {
        std::smatch m;
        return std::regex_search(generalSave, m, std::regex("\"_playTime\":([0-9]+)")) ? std::stol(m[1]) : -1;
    }

    std::filesystem::path dir_;
    std::filesystem::path previousRoot_;
    // The warnings and errors of every walk so far.
    std::vector<std::string> warnings_;
};

TEST_F(GameRunTest, TheWalkReachesThePlayerSavesOnQuitAndTheNextRunGoesOnFromThere) {
    const std::string first = Walk();
    EXPECT_NE(first.find("vexa: scene __IntroCinematic loaded (single)"), std::string::npos) << first;
    EXPECT_NE(first.find("vexa: scene __GameManager loaded (single)"), std::string::npos) << first;
    EXPECT_NE(first.find("vexa: scene __VexaBase loaded (additive)"), std::string::npos) << first;
    // Once the level has made him, the player stands at the base spawn point (0, 0, -6) until the walk's stick, which
    // waits for the game scene, moves him away from the camera and to the right.
    EXPECT_TRUE(std::regex_search(
        first, std::regex("scene __GameManager, [0-9]+ objects, player at \\(0\\.0, 0\\.0, -6\\.0\\)")))
        << first;
    EXPECT_TRUE(std::regex_search(first, std::regex("player at \\([1-9][0-9.]*, 0\\.0, [0-9][0-9.]*\\), moving")))
        << first;
    // The level worked the raid index out (none earned) in memory only; the game manager's save wrote it.
    EXPECT_NE(Stored("GAME_PROGRESS_SAVE").find("\"_raidIndex\":-1"), std::string::npos)
        << Stored("GAME_PROGRESS_SAVE");
    // The level installs the currency-source lookup, so the quest chain's fail-safes can tell a source is there.
    for (const std::string& warning : warnings_)
        EXPECT_EQ(warning.find("currency-source lookup"), std::string::npos) << warning;
    const long firstPlayTime = PlayTime(Stored("GENERAL_SAVE"));
    EXPECT_GT(firstPlayTime, 0) << Stored("GENERAL_SAVE");

    const std::string second = Walk();
    EXPECT_EQ(second.find("__IntroCinematic"), std::string::npos) << second;
    EXPECT_TRUE(std::regex_search(second, std::regex("scene __GameManager, [0-9]+ objects, player at \\("))) << second;
    // The second run's play time adds to what the first one saved.
    EXPECT_GT(PlayTime(Stored("GENERAL_SAVE")), firstPlayTime) << Stored("GENERAL_SAVE");
}

}  // namespace
