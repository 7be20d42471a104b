/*
 * Follows sound from content on disk to the running engine. A JSON asset names a sound file, a
 * scene or a direct load brings in the asset, and an audio source plays the clip. One test checks
 * that a scene's audio components arrive with their fields set and that playback starts by itself.
 * The other checks that a file with impossible samples still loads, as an empty clip with a logged
 * error, and leaves the output silent.
 */
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class AudioContentTest : public ContentFixture {};

TEST_F(AudioContentTest, AScenesListenerSourcesAndEffectsLoadAndAPlayOnAwakeSourceStarts) {
    // libsndfile creates no folders, so an empty file is put in place first and then overwritten
    // with real sound.
    Write("sounds/wind.wav", "");
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = 48000;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open((root_ / "sounds/wind.wav").string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    // 4800 mono samples at a quarter of full scale, a tenth of a second at this rate.
    const std::vector<short> hum(4800, 8192);
    sf_writef_short(file, hum.data(), static_cast<sf_count_t>(hum.size()));
    sf_close(file);
    // The scene refers to this asset and not to the WAV itself; the path to the sound is kept here
    // alone.
    Write("assets/audio/wind.json", R"({"type": "AudioClip", "fields": {"file": "sounds/wind.wav"}})");

    auto op = LoadScene("Valley", R"({"objects": [
        {"id": 1, "name": "Ears", "components": [{"type": "AudioListener"}]},
        {"id": 2, "name": "Wind", "components": [
            {"type": "AudioSource", "fields": {"clip": {"asset": "assets/audio/wind.json"}, "volume": 0.5,
                "loop": true, "playOnAwake": true, "spatialBlend": 1, "rolloffMode": "Linear", "maxDistance": 40}},
            {"type": "AudioLowPassFilter", "fields": {"cutoffFrequency": 800}}]},
        {"id": 3, "name": "Cave", "components": [
            {"type": "AudioReverbZone", "fields": {"reverbPreset": "User", "decayTime": 3.5, "room": -500}}]}
    ]})");
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();
    const auto roots = op->scene()->GetRootObjects();
    // The root objects come in the order the scene lists them, and the indexes below depend on
    // that.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_NE(roots[0]->GetComponent<engine::AudioListener>(), nullptr);
    auto* wind = roots[1]->GetComponent<engine::AudioSource>();
    ASSERT_NE(wind, nullptr);
    ASSERT_NE(wind->clip(), nullptr);
    // Shows that the reference was followed all the way to the decoded file, not just to the
    // asset.
    EXPECT_EQ(wind->clip()->samples(), 4800);
    EXPECT_FLOAT_EQ(wind->volume, 0.5f);
    EXPECT_EQ(wind->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_TRUE(wind->isPlaying()) << "play on awake";
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<engine::AudioLowPassFilter>()->cutoffFrequency, 800.0f);
    auto* cave = roots[2]->GetComponent<engine::AudioReverbZone>();
    // Enum fields are written by name in the scene and arrive as their enum values.
    EXPECT_EQ(cave->reverbPreset, engine::AudioReverbPreset::User);
    EXPECT_FLOAT_EQ(cave->decayTime, 3.5f);
    EXPECT_EQ(cave->room, -500);
}

// A sound file holding NaNs, infinities or wild values is a broken clip like an unreadable one: the error names the
// file and the clip plays silence, where it used to drive the whole mix to full scale.
TEST_F(AudioContentTest, AClipWithSamplesNoSoundHoldsIsReportedAndPlaysSilence) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3.0e9f};
    // Rendered output can be read back only while capturing is on, so this comes before the first
    // render.
    engine::AudioOutput::SetCapturing(true);
    for (size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i]);
        // Log and capture are emptied for each case, because the checks below expect exactly one
        // error and exactly one render's worth of output.
        ClearLog();
        engine::AudioOutput::ClearCaptured();
        // Every case has its own file names, so no load can be answered with an earlier case's
        // clip.
        const std::string sound = "sounds/hum" + std::to_string(i) + ".wav";
        const std::string asset = "assets/audio/hum" + std::to_string(i) + ".json";
        Write(sound, "");
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 48000;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* file = sf_open((root_ / sound).string().c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        // Clipping is turned off so that the bad value reaches the file unchanged.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_FALSE);
        std::vector<float> hum(4800, 0.25f);
        // One bad sample among 4800 good ones is enough to discard the whole clip.
        hum[100] = bad[i];
        sf_writef_float(file, hum.data(), static_cast<sf_count_t>(hum.size()));
        sf_close(file);
        Write(asset, R"({"type": "AudioClip", "fields": {"file": ")" + sound + R"("}})");

        auto clip = engine::Assets::Load<engine::AudioClip>(asset);
        // The load itself succeeds, so whoever refers to the asset still gets a clip. The trouble
        // shows in its zero samples and in the log.
        ASSERT_TRUE(clip) << clip.error().message;
        EXPECT_EQ((*clip)->samples(), 0);
        const auto errors = Logged(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(sound), std::string::npos) << errors[0];

        auto* source = engine::SceneObject::Create("Hum")->AddComponent<engine::AudioSource>();
        source->SetClip(*clip);
        source->Play();
        engine::AudioOutput::Render(4800);
        const std::vector<float>& out = engine::AudioOutput::captured();
        // Output is interleaved stereo, so 4800 frames make 9600 values.
        ASSERT_EQ(out.size(), 4800u * 2);
        // A NaN fails this comparison too, so it could not slip through as silence.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return std::abs(s) < 1e-6f; }))
            << "the broken clip reached the mix";
    }
}

}  // namespace
}  // namespace vexa::test
