// Headless runs that leave a picture of their last frame (--screenshot): drawn off screen without a display, the
// same timeline giving the same picture, the player where the camera frames him, and a file that cannot be made or
// written refused the way the sound file is.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/gl/OffscreenContext.h"
#include "engine/gl/PngFile.h"
#include "tests/app/VexaProcess.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using vexa::test::RunVexa;

// A file that cannot be opened gives an empty string, not an error, so callers need another check
// that the file was there.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The escaped quotes keep a path with spaces in one argument. VEXA_SOURCE_DIR is a string literal
// that the compiler joins to its neighbours.
std::string RoadRun(const fs::path& data, const fs::path& picture) {
    return "--input \"" VEXA_SOURCE_DIR "/content/input/base-road.txt\" --data-dir \"" + data.string() +
           "\" --screenshot \"" + picture.string() + "\"";
}

// Half a second of the game in this process, on a fresh engine, its data in `folder`.
vexa::CommandLine ShortRun(const vexa::test::TempFolder& folder) {
    engine::ProcessState::ResetAll();
    engine::Log::SetConsole(false);
    vexa::CommandLine options;
    // At 60 frames a second, 30 frames are the half second.
    options.frames = 30;
    options.dataDir = folder / "data";
    return options;
}

TEST(ScreenshotRunTest, TheSameTimelineGivesTheSamePictureWithThePlayerInTheMiddle) {
    vexa::test::TempFolder folder;
    // Each run has its own data folder, so the second does not start from progress the first one
    // saved.
    const vexa::test::VexaOutcome first = RunVexa(RoadRun(folder / "a", folder / "a.png"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const vexa::test::VexaOutcome second = RunVexa(RoadRun(folder / "b", folder / "b.png"));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // Two missing pictures would compare equal as empty strings; reading a.png below rules that
    // out.
    EXPECT_EQ(Bytes(folder / "a.png"), Bytes(folder / "b.png"));

    auto picture = engine::PngFile::Read(folder / "a.png");
    ASSERT_TRUE(picture) << picture.error().message;
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    // The player's side shows blue, and the camera keeps him in the middle third of the screen.
    int blue = 0;
    // The middle third each way: rows 640 to 1279 of 1920 and columns 360 to 719 of 1080, which is
    // 230,400 pixels.
    for (int y = 640; y < 1280; ++y) {
        for (int x = 360; x < 720; ++x) {
            // Rows follow one another with four bytes a pixel: x = 360, y = 640 starts at byte
            // (640 * 1080 + 360) * 4 = 2,766,240.
            const std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(y) * 1080 + x) * 4];
            // Blue has to lead red by more than 60 and green by more than 20: (40, 90, 120)
            // counts, while the greyer (100, 100, 130) does not. The bytes are promoted to int, so
            // adding 60 to 250 gives 310 and does not wrap.
            if (p[2] > p[0] + 60 && p[2] > p[1] + 20) ++blue;
        }
    }
    EXPECT_GT(blue, 2000);
}

TEST(ScreenshotRunTest, APictureThatCannotBeMadeThereIsRefusedBeforeTheGameStarts) {
    vexa::test::TempFolder folder;
    fs::create_directories(folder / "taken.png");
    struct Case {
        fs::path picture;
        const char* why;
    };
    // One path is taken by an existing folder, the other lies in a folder that does not exist.
    const Case cases[] = {{folder / "taken.png", "it is a folder"}, {folder / "none" / "a.png", "no such folder"}};
    for (const Case& c : cases) {
        const vexa::test::VexaOutcome run = RunVexa("--frames 30 --data-dir \"" + (folder / "data").string() +
                                                    "\" --screenshot \"" + c.picture.string() + "\"");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("stopped after"), std::string::npos) << run.output;
    }
    EXPECT_TRUE(fs::is_directory(folder / "taken.png"));
    // The data folder is named on the command line but not made by the test, so its absence shows
    // that the refusal came before anything was stored.
    EXPECT_FALSE(fs::exists(folder / "data")) << "nothing was played";
}

TEST(ScreenshotRunTest, AWriteThatFailsEndsWithOneAndLeavesTheOlderPicture) {
    vexa::test::TempFolder folder;
    vexa::CommandLine options = ShortRun(folder);
    options.screenshot = folder / "shot.png";
    {
        std::ostringstream out, err;
        // The first run has to succeed, since its picture is the older one that the failed write
        // must leave in place.
        ASSERT_EQ(vexa::HeadlessRunner(options, out, err).Run(), 0) << err.str();
    }
    const std::string before = Bytes(folder / "shot.png");
    ASSERT_FALSE(before.empty());
    // Both runs share this process, so the engine's state is reset between them. The failure is
    // armed just before the second run and meets that run's picture.
    engine::ProcessState::ResetAll();
    engine::PngFile::FailNextWriteForTests();
    std::ostringstream out, err;
    EXPECT_EQ(vexa::HeadlessRunner(options, out, err).Run(), 1);
    EXPECT_NE(err.str().find("the run's picture could not be saved: Could not write"), std::string::npos) << err.str();
    EXPECT_EQ(out.str().find("stopped after"), std::string::npos) << out.str();
    EXPECT_EQ(Bytes(folder / "shot.png"), before);
    // A failed write must not leave a temporary file beside the picture either.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    engine::ProcessState::ResetAll();
}

TEST(ScreenshotRunTest, OnlyARunThatTakesAPictureMakesAnOpenGLContext) {
    vexa::test::TempFolder folder;
    vexa::CommandLine options = ShortRun(folder);
    // The count belongs to the process and other tests here may already have made contexts, so the
    // checks compare with this starting value and not with zero.
    const int before = engine::OffscreenContext::createdCount();
    {
        std::ostringstream out, err;
        ASSERT_EQ(vexa::HeadlessRunner(options, out, err).Run(), 0) << err.str();
    }
    EXPECT_EQ(engine::OffscreenContext::createdCount(), before);
    engine::ProcessState::ResetAll();
    options.screenshot = folder / "shot.png";
    {
        std::ostringstream out, err;
        ASSERT_EQ(vexa::HeadlessRunner(options, out, err).Run(), 0) << err.str();
    }
    // One more than at the start, over both runs: the first added none and the second exactly one.
    EXPECT_EQ(engine::OffscreenContext::createdCount(), before + 1);
    EXPECT_TRUE(fs::exists(folder / "shot.png"));
    engine::ProcessState::ResetAll();
}

}  // namespace
