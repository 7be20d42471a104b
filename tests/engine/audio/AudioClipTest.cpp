/*
 * Decodes small sound files written on the spot, and clips made from samples in code, then checks
 * what they hold, how they play or why they are refused. Integer and float WAV writers feed the
 * loader through a folder named after the running test, which is removed at the end. Loading and
 * creating both return either a clip or an error with a message, so a test checks the result
 * before it uses the clip.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <filesystem>
#include <limits>

#include "tests/engine/audio/AudioFixture.h"

namespace vexa::test {
namespace {

using engine::AudioClip;

class AudioClipTest : public AudioFixture {
protected:
    void TearDown() override {
        // Tests that wrote no file have no folder, which remove_all accepts.
        std::filesystem::remove_all(dir_);
        AudioFixture::TearDown();
    }
    std::string WriteWav(const std::string& name, const std::vector<short>& frames, int channels, int rate) {
        std::filesystem::create_directories(dir_);
        const std::string path = (dir_ / name).string();
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = rate;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr);
        // The vector holds interleaved samples, but libsndfile counts frames here, so six samples
        // in stereo are three frames.
        sf_writef_short(file, frames.data(), static_cast<sf_count_t>(frames.size()) / channels);
        sf_close(file);
        return path;
    }
    // A 32-bit float WAV, which unlike PCM can hold any value at all.
    std::string WriteFloatWav(const std::string& name, const std::vector<float>& samples, int channels = 1) {
        std::filesystem::create_directories(dir_);
        const std::string path = (dir_ / name).string();
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = 48000;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(file, nullptr);
        // Written as they stand: libsndfile would otherwise clip or rescale what it is given.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_FALSE);
        sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
        sf_close(file);
        return path;
    }
    // The test's name is already known when the fixture is built, so tests with different names
    // get different folders.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("vexa-clip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(AudioClipTest, AWavFileDecodesToItsSamplesRateAndLength) {
    // 16-bit samples are scaled by 32768: 16384 becomes 0.5 and -8192 becomes -0.25.
    const std::string path = WriteWav("step_grass.wav", {16384, -16384, 8192, -8192, 0, 32767}, 2, 22050);
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip.has_value()) << clip.error().message;
    const AudioClip& c = **clip;
    EXPECT_EQ(c.name(), "step_grass");
    EXPECT_EQ(c.channels(), 2);
    EXPECT_EQ(c.frequency(), 22050);
    // Counts frames and not single values: six values over two channels make 3, and the length in
    // seconds is based on that.
    EXPECT_EQ(c.samples(), 3);
    EXPECT_FLOAT_EQ(c.length(), 3.0f / 22050.0f);
    EXPECT_FLOAT_EQ(c.data()[0], 0.5f);
    // The data stays interleaved, so index 3 is the right channel of the second frame.
    EXPECT_FLOAT_EQ(c.data()[3], -0.25f);
}

TEST_F(AudioClipTest, ADecodedClipPlaysAtTheOutputsRateWhateverItsOwn) {
    // Half the output's rate: each clip sample lasts two output samples.
    const std::string path = WriteWav("tone.wav", std::vector<short>(2400, 16384), 1, 24000);
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip.has_value());
    engine::AudioSource* source = Source(clip->get());
    source->Play();
    engine::AudioOutput::Render(6000);
    EXPECT_EQ(FirstSound(), 0);
    // 2400 samples stretch to 4800 output frames, the last at index 4799. The margin allows for
    // resampling at the clip's end.
    EXPECT_NEAR(static_cast<double>(LastSound()), 4799.0, 2.0);
}

TEST_F(AudioClipTest, WhatCannotBePlayedIsRefusedWithAReason) {
    auto missing = AudioClip::Load((dir_ / "absent.wav").string());
    ASSERT_FALSE(missing.has_value());
    EXPECT_NE(missing.error().message.find("absent.wav"), std::string::npos);

    std::filesystem::create_directories(dir_);
    // It starts like a WAV file but has no valid content, so the loader has to notice more than
    // the first four letters.
    const std::string junk = (dir_ / "junk.wav").string();
    FILE* f = std::fopen(junk.c_str(), "wb");
    std::fputs("RIFF not really", f);
    std::fclose(f);
    EXPECT_FALSE(AudioClip::Load(junk).has_value());

    // Six channels, a rate of zero, and three samples that cannot fill whole stereo frames are
    // each refused.
    EXPECT_FALSE(AudioClip::Create("surround", std::vector<float>(12), 6, 48000).has_value());
    EXPECT_FALSE(AudioClip::Create("rateless", std::vector<float>(12), 1, 0).has_value());
    EXPECT_FALSE(AudioClip::Create("half frame", std::vector<float>(3), 2, 48000).has_value());
}

// A sample no sound holds, anywhere in the file, refuses the whole clip with the file's name and what is wrong,
// whether it was read from a file or made in code.
TEST_F(AudioClipTest, ASampleThatIsNotFiniteOrFarBeyondFullScaleIsABrokenClip) {
    struct Case {
        const char* file;
        float bad;
        const char* reason;
    };
    // NaN and the infinities need their own reasons, while large finite values share one. The
    // negative entry shows that the limit applies to the size of a sample, whatever its sign.
    const Case cases[] = {
        {"nan.wav", std::numeric_limits<float>::quiet_NaN(), "not a number"},
        {"inf.wav", std::numeric_limits<float>::infinity(), "infinite"},
        {"minus-inf.wav", -std::numeric_limits<float>::infinity(), "infinite"},
        {"huge.wav", 1.0e30f, "far beyond full scale"},
        {"over.wav", -4.01f, "far beyond full scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Stereo, the bad sample on the right channel of the third frame.
        std::vector<float> samples = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, c.bad, 0.0f, 0.0f};
        const std::string path = WriteFloatWav(c.file, samples, 2);
        auto loaded = AudioClip::Load(path);
        ASSERT_FALSE(loaded.has_value());
        EXPECT_NE(loaded.error().message.find(path), std::string::npos) << loaded.error().message;
        EXPECT_NE(loaded.error().message.find(c.reason), std::string::npos) << loaded.error().message;
        // Frames are counted from zero: the bad sample has index 5, and 5 / 2 channels is frame 2.
        EXPECT_NE(loaded.error().message.find("frame 2"), std::string::npos) << loaded.error().message;

        // The same samples made in code have no file to name, so just the reason is looked for.
        auto made = AudioClip::Create("made", samples, 2, 48000);
        ASSERT_FALSE(made.has_value());
        EXPECT_NE(made.error().message.find(c.reason), std::string::npos) << made.error().message;
    }
}

TEST_F(AudioClipTest, AFloatFileLouderThanFullScaleButWithinReachStillPlays) {
    // Both ends of the allowed range are included, and loading keeps values above 1 instead of
    // clipping them to full scale.
    const std::string path = WriteFloatWav("hot.wav", {1.5f, -AudioClip::kMaxSample, AudioClip::kMaxSample, 0.0f});
    auto clip = AudioClip::Load(path);
    ASSERT_TRUE(clip.has_value()) << clip.error().message;
    EXPECT_EQ((*clip)->samples(), 4);
    EXPECT_FLOAT_EQ((*clip)->data()[0], 1.5f);
    EXPECT_FLOAT_EQ((*clip)->data()[2], AudioClip::kMaxSample);
}

TEST_F(AudioClipTest, AnEmptyClipPlaysNothingAndEndsAtOnce) {
    // No samples at all is a valid clip and not an error.
    auto empty = AudioClip::Create("empty", {}, 1, 48000);
    ASSERT_TRUE(empty.has_value());
    engine::AudioSource* source = Source(empty->get());
    source->Play();
    engine::AudioOutput::Render(100);
    EXPECT_FALSE(source->isPlaying());
    // -1 means that no sound was found in the captured output.
    EXPECT_EQ(FirstSound(), -1);
}

}  // namespace
}  // namespace vexa::test
