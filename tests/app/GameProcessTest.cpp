// The real executable as a player runs it beside another copy of itself and stops it with a signal: a second copy on
// a data folder in use is refused without touching it, and an interrupt ends the run in order and says so.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/app/VexaChild.h"
#include "tests/app/VexaProcess.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using vexa::test::RecordValue;
using vexa::test::RunVexa;
using vexa::test::VexaChild;
using vexa::test::VexaOutcome;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

VexaOutcome Dump(const fs::path& data) {
    return vexa::test::DumpRecords(data.string());
}

// A run without --seconds or --frames plays in real time until it is stopped; once it has printed a second's status
// line it holds its data folder and has played.
constexpr const char* kPlayedASecond = "vexa: 1.0 s, frame 60,";

TEST(GameProcessTest, ASecondCopyOnAFolderInUseWaitsThenExitsWithOneAndChangesNothing) {
    vexa::test::TempFolder folder;
    const fs::path data = folder / "data";
    VexaChild first({"--data-dir", data.string()});
    ASSERT_TRUE(first.WaitFor(kPlayedASecond)) << first.output();

    const auto started = std::chrono::steady_clock::now();
    const VexaOutcome second = RunVexa("--frames 30 --data-dir " + Quoted(data));
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_TRUE(Has(second.output, "is in use by another copy of the game; nothing was changed")) << second.output;
    EXPECT_FALSE(Has(second.output, "scene __StartupScene loaded")) << "the second copy must not have played";
    EXPECT_GE(waited, std::chrono::milliseconds(2900)) << "it waits for the other copy to let go first";
    // Nor does a print of the records read a store that is being played on.
    const VexaOutcome during = Dump(data);
    EXPECT_EQ(during.exitCode, 1) << during.output;
    EXPECT_TRUE(Has(during.output, "is in use by another copy of the game")) << during.output;

    first.Signal(SIGTERM);
    const VexaOutcome ended = first.Wait();
    EXPECT_EQ(ended.exitCode, 128 + SIGTERM) << ended.output;
    // Only the first copy started the game: had the second played, it would have counted a start of its own.
    const VexaOutcome after = Dump(data);
    ASSERT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(RecordValue(after.output, "korvel_game_start_count"), "1") << after.output;

    // Once the first has let go, the folder is anyone's.
    const VexaOutcome next = RunVexa("--frames 30 --data-dir " + Quoted(data));
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(RecordValue(Dump(data).output, "korvel_game_start_count"), "2");
}

TEST(GameProcessTest, CtrlCEndsTheRunInOrderSaysSoAndExitsWith130) {
    vexa::test::TempFolder folder;
    const fs::path data = folder / "data";
    const fs::path wav = folder / "run.wav";
    VexaChild game({"--data-dir", data.string(), "--audio-out", wav.string()});
    ASSERT_TRUE(game.WaitFor(kPlayedASecond)) << game.output();
    game.Signal(SIGINT);
    const VexaOutcome run = game.Wait();
    EXPECT_EQ(run.exitCode, 130) << run.output;
    EXPECT_TRUE(Has(run.output, "vexa: interrupted by SIGINT after ")) << run.output;
    EXPECT_TRUE(Has(run.output, "the run ended in order and the progress was saved")) << run.output;
    EXPECT_FALSE(Has(run.output, "stopped after")) << run.output;
    // The orderly end wrote the store and the sound file.
    EXPECT_EQ(RecordValue(Dump(data).output, "korvel_game_start_count"), "1");
    EXPECT_GT(fs::file_size(wav), 44u);
}

// A player sees the status lines and real problems; the SDK's event lines and the note that no configuration service
// is set (the normal desktop case) are debug lines, printed with --verbose only.
TEST(GameProcessTest, ARunPrintsDebugLinesOnlyWhenVerbose) {
    vexa::test::TempFolder folder;
    const std::string walk = "--input \"" VEXA_SOURCE_DIR "/content/input/walk.txt\"";
    const VexaOutcome quiet = RunVexa(walk + " --data-dir " + Quoted(folder / "quiet"));
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_FALSE(Has(quiet.output, "[Debug]")) << quiet.output;
    EXPECT_FALSE(Has(quiet.output, "no configuration service is set")) << quiet.output;
    EXPECT_FALSE(Has(quiet.output, "[Korvel] event")) << quiet.output;
    EXPECT_TRUE(Has(quiet.output, "vexa: stopped after 600 frames")) << quiet.output;

    const VexaOutcome verbose = RunVexa(walk + " --verbose --data-dir " + Quoted(folder / "verbose"));
    ASSERT_EQ(verbose.exitCode, 0) << verbose.output;
    EXPECT_TRUE(Has(verbose.output, "[Debug] [Korvel] event app_start")) << verbose.output;
    EXPECT_TRUE(Has(verbose.output, "[Debug] [REMOTECONFIG] no configuration service is set")) << verbose.output;
}

// Names the run would read forever from or rename its sound file over are refused as bad arguments, before the game
// starts, and left as they were.
TEST(GameProcessTest, NamesThatAreNotRegularFilesAreRefusedWithTwoAndLeftAlone) {
    vexa::test::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_directories(folder / "a-folder");
    struct Case {
        std::string arguments;
        const char* says;
    } cases[] = {
        {"--input " + Quoted(folder / "a-folder"), "a-folder: cannot be read: not a regular file"},
        {"--audio-out /dev/null", "--audio-out: Could not write /dev/null: it is there and is not a regular file"},
        {"--audio-out " + Quoted(folder / "fifo"), "fifo: it is there and is not a regular file"},
        {"--audio-out " + Quoted(folder / "a-folder"), "a-folder: it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const VexaOutcome run = RunVexa(c.arguments + " --frames 30 --data-dir " + Quoted(folder / "data"));
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(Has(run.output, c.says)) << run.output;
        EXPECT_FALSE(fs::exists(folder / "data")) << "the game must not have started";
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    EXPECT_TRUE(fs::is_empty(folder / "a-folder"));
}

}  // namespace
