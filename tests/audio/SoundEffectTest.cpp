/*
 * Checks the values that effects, groups and 3D settings start with, and that an effect written as
 * JSON loads with its references resolved. The loading test builds a small content tree under the
 * fixture's root, then asks for the top effect alone. Loading that one asset must bring in its
 * clips, group, settings and extra effect.
 */
#include "audio/Scriptables/SoundEffect.h"

#include <sndfile.h>

#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class SoundEffectTest : public ContentFixture {
protected:
    // Writes a silent mono 16-bit file. The empty Write comes first so that the path exists before
    // sf_open, which creates no directories. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    void WriteWav(const std::string& contentPath, int frames) {
        Write(contentPath, "");
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 44100;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open((root_ / contentPath).string().c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        const std::vector<short> silence(static_cast<size_t>(frames), 0);
        // The count is in frames, not single samples; with one channel the two are equal.
        sf_writef_short(file, silence.data(), frames);
        sf_close(file);
    }
};

TEST_F(SoundEffectTest, ANewEffectAndGroupHaveTheAuthoringDefaults) {
    const SoundEffect effect;
    EXPECT_TRUE(effect.enabled);
    EXPECT_TRUE(effect.enableFadeOut);
    EXPECT_TRUE(effect.ignoreDistanceCheck);
    EXPECT_EQ(effect.MaxConcurrentSounds, 10);
    EXPECT_EQ(effect.priority, 127);
    EXPECT_FLOAT_EQ(effect.maxQueueSize, 10.0f);
    EXPECT_FLOAT_EQ(effect.fadeOutDuration, 0.0125f);
    EXPECT_FLOAT_EQ(effect.minimumTimeBetweenQueuedSoundsOfThisType, 0.015f);
    EXPECT_EQ(effect.mode, SoundEffect::Mode::Random);
    EXPECT_EQ(effect.instanceLimitMode, SoundEffect::InstanceLimitMode::Global);
    const PolyGroup group;
    EXPECT_EQ(group.MaxConcurrentSoundsForGroup, 15);
    EXPECT_TRUE(group.UseSoundEffectMinimumTime);
    // On a straight fall from 1 to 0, a quarter of the way out gives 1 - 0.25 = 0.75.
    const SoundSettings3D settings;
    EXPECT_EQ(settings.rolloffMode, engine::AudioRolloffMode::Linear);
    // Both default curves fall from 1 at the source to 0 at the maximum distance.
    EXPECT_FLOAT_EQ(settings.volumeCurve.Evaluate(0.25f), 0.75f);
    EXPECT_FLOAT_EQ(settings.blendCurve.Evaluate(0.25f), 0.75f);
}

TEST_F(SoundEffectTest, AnAuthoredEffectLoadsItsClipsGroupSettingsAndExtras) {
    // 441 frames at 44100 Hz make 10 ms, and the same 441 is expected back from the loaded clip.
    WriteWav("sounds/bite.wav", 441);
    Write("assets/audio/clips/bite.json", R"({"type": "AudioClip", "fields": {"file": "sounds/bite.wav"}})");
    // This clip asset exists but the sound file it names is never written, so the reference
    // resolves while the audio cannot load.
    Write("assets/audio/clips/gone.json", R"({"type": "AudioClip", "fields": {"file": "sounds/gone.wav"}})");
    Write("assets/audio/groups/hits.json",
          R"({"type": "PolyGroup", "fields": {"MaxConcurrentSoundsForGroup": 4, "UseSoundEffectMinimumTime": false}})");
    Write("assets/audio/settings/near.json",
          R"({"type": "SoundSettings3D", "fields": {"maxDistance": 30, "rolloffMode": "Logarithmic"}})");
    Write("assets/audio/tail.json", R"({"type": "SoundEffect"})");
    Write("assets/audio/bite.json", R"({"type": "SoundEffect", "fields": {
        "mode": "RandomButNoRepeat", "instanceLimitMode": "PerVector3", "pitchSlider": {"x": 0.9, "y": 1.1},
        "clips": [{"asset": "assets/audio/clips/bite.json"}, {"asset": "assets/audio/clips/gone.json"}, null],
        "PolyGroup": {"asset": "assets/audio/groups/hits.json"},
        "soundSettings3D": {"asset": "assets/audio/settings/near.json"},
        "ExtraSoundEffectsEntries": [{"soundEffect": {"asset": "assets/audio/tail.json"}, "delayPlayCall": 0.2}]}})");
    auto loaded = engine::Assets::Load<SoundEffect>("assets/audio/bite.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    const SoundEffect& bite = **loaded;
    EXPECT_EQ(bite.mode, SoundEffect::Mode::RandomButNoRepeat);
    EXPECT_EQ(bite.instanceLimitMode, SoundEffect::InstanceLimitMode::PerVector3);
    EXPECT_FLOAT_EQ(bite.pitchSlider.y, 1.1f);
    // The list keeps its length and order: a loaded clip, an empty clip and a null. Neither the
    // missing file nor the null entry is dropped, so code that walks the clips must expect both.
    ASSERT_EQ(bite.clips.size(), 3u);
    ASSERT_NE(bite.clips[0].Get(), nullptr);
    EXPECT_EQ(bite.clips[0]->samples(), 441);
    EXPECT_EQ(bite.clips[0]->frequency(), 44100);
    ASSERT_NE(bite.clips[1].Get(), nullptr);
    EXPECT_EQ(bite.clips[1]->samples(), 0) << "a clip whose file is missing is empty and plays nothing";
    EXPECT_EQ(bite.clips[2].Get(), nullptr);
    EXPECT_EQ(bite.PolyGroup->MaxConcurrentSoundsForGroup, 4);
    EXPECT_EQ(bite.soundSettings3D->rolloffMode, engine::AudioRolloffMode::Logarithmic);
    ASSERT_EQ(bite.ExtraSoundEffectsEntries.size(), 1u);
    EXPECT_EQ(bite.ExtraSoundEffectsEntries[0].soundEffect->path(), "assets/audio/tail.json");
    // The JSON entry sets no volume multiplier, so this is the default, while the delay beside it
    // comes from the file.
    EXPECT_FLOAT_EQ(bite.ExtraSoundEffectsEntries[0].volumeMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(bite.ExtraSoundEffectsEntries[0].delayPlayCall, 0.2f);
    // Exactly one error also means that the null clip and the fields left out of the JSON are
    // accepted without one.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1) << "the missing sound file is reported";
}

}  // namespace
}  // namespace vexa::test
