#include <sndfile.h>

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
    Write("sounds/wind.wav", "");
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = 48000;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open((root_ / "sounds/wind.wav").string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    const std::vector<short> hum(4800, 8192);
    sf_writef_short(file, hum.data(), static_cast<sf_count_t>(hum.size()));
    sf_close(file);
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
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_NE(roots[0]->GetComponent<engine::AudioListener>(), nullptr);
    auto* wind = roots[1]->GetComponent<engine::AudioSource>();
    ASSERT_NE(wind, nullptr);
    ASSERT_NE(wind->clip(), nullptr);
    EXPECT_EQ(wind->clip()->samples(), 4800);
    EXPECT_FLOAT_EQ(wind->volume, 0.5f);
    EXPECT_EQ(wind->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_TRUE(wind->isPlaying()) << "play on awake";
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<engine::AudioLowPassFilter>()->cutoffFrequency, 800.0f);
    auto* cave = roots[2]->GetComponent<engine::AudioReverbZone>();
    EXPECT_EQ(cave->reverbPreset, engine::AudioReverbPreset::User);
    EXPECT_FLOAT_EQ(cave->decayTime, 3.5f);
    EXPECT_EQ(cave->room, -500);
}

}  // namespace
}  // namespace vexa::test
