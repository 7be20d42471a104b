// The real executable plays the base road with --audio-out; the file it leaves is read back and listened to.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "tests/app/VexaProcess.h"
#include "tests/engine/audio/SoundLevels.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using vexa::test::RunVexa;

// Loud stretches of `windowSeconds` above `level` (by peak), counted once per burst: a new one starts only after a
// quiet window.
int Bursts(const vexa::test::SoundLevels& sound, double from, double to, double level, double windowSeconds) {
    int bursts = 0;
    bool inBurst = false;
    for (double t = from; t + windowSeconds <= to; t += windowSeconds) {
        const bool loud = sound.Peak(t, t + windowSeconds) > level;
        if (loud && !inBurst) ++bursts;
        inBurst = loud;
    }
    return bursts;
}

// The middle of the peaks of `windowSeconds` stretches over [from, to): the level most of that time has.
double MedianPeak(const vexa::test::SoundLevels& sound, double from, double to, double windowSeconds) {
    std::vector<double> peaks;
    for (double t = from; t + windowSeconds <= to; t += windowSeconds)
        peaks.push_back(sound.Peak(t, t + windowSeconds));
    if (peaks.empty()) return 0.0;
    std::nth_element(peaks.begin(), peaks.begin() + static_cast<long>(peaks.size() / 2), peaks.end());
    return peaks[peaks.size() / 2];
}

TEST(AudioOutRunTest, TheBaseRoadsSoundHasItsMusicUnderTheInterfaceSounds) {
    vexa::test::TempFolder folder;
    const fs::path wav = folder / "road.wav";
    const vexa::test::VexaOutcome run =
        RunVexa("--input \"" VEXA_SOURCE_DIR "/content/input/base-road.txt\" --data-dir \"" +
                (folder / "data").string() + "\" --audio-out \"" + wav.string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("stopped after 570 frames"), std::string::npos) << run.output;

    auto clip = engine::AudioClip::Load(wav.string());
    ASSERT_TRUE(clip) << clip.error().message;
    EXPECT_EQ((*clip)->channels(), engine::AudioOutput::kChannels);
    EXPECT_EQ((*clip)->frequency(), engine::AudioOutput::kSampleRate);
    EXPECT_EQ((*clip)->samples(), 570 * engine::AudioOutput::kSampleRate / 60) << "every frame's sound, no more";
    const vexa::test::SoundLevels sound{(*clip)->data()};
    const double end = static_cast<double>(sound.frames()) / sound.rate;

    // The game scene's last seconds, after its panels came and went: the music's chord, well above the floor of
    // the ambience at a frequency outside it.
    const double bedFrom = end - 2.5;
    const double floor = sound.Tone(250.0, bedFrom, end);
    for (const double hz : {220.0, 277.18, 329.63}) {
        EXPECT_GT(sound.Tone(hz, bedFrom, end), 0.002) << hz << " Hz of the music is missing";
        EXPECT_GT(sound.Tone(hz, bedFrom, end), 5.0 * floor) << hz << " Hz does not stand out as music";
    }
    // Most of those seconds hold the music alone; the loot's icons landing in their counters and the next quest's
    // banner sound over part of them.
    const double bed = MedianPeak(sound, bedFrom, end, 0.1);
    EXPECT_LT(bed, 0.06) << "the music plays at its own low level";

    // The interface sounds stand out above it: the gameplay screen's panel when the game scene opens and the panels
    // swapped for the road's cut-scene.
    EXPECT_GE(Bursts(sound, 0.0, end, 2.0 * bed, 0.1), 2);
    EXPECT_GT(sound.Peak(0.0, end), 0.08);
    // The blows on the crate and its crash as it breaks, a moment after the player lets go at 5 s, are the loudest of
    // the run.
    EXPECT_GT(sound.Peak(5.0, 6.6), 0.25);
    EXPECT_GT(sound.Peak(5.0, 6.6), 3.0 * sound.Peak(0.0, 5.0));
}

TEST(AudioOutRunTest, APlaceThatCannotTakeTheFileEndsWithTwoBeforeTheGameStarts) {
    vexa::test::TempFolder folder;
    const vexa::test::VexaOutcome run =
        RunVexa("--frames 30 --data-dir \"" + (folder / "data").string() + "\" --audio-out \"" +
                (folder / "no-such-folder" / "x.wav").string() + "\"");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--audio-out: Could not write"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("No such file or directory"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("scene __StartupScene loaded"), std::string::npos) << "the game must not have run";
    EXPECT_FALSE(fs::exists(folder / "data" / "preferences.db"));
}

}  // namespace
