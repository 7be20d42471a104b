/*
 * Builds a small content tree on disk, loads a scene from it and checks that the audio players
 * come up with what the JSON authored. One WAV file sits at the root of the chain: a clip asset
 * names it, and the music layers, the sound effect and the clip maps all refer to that clip. The
 * scene puts Audio and its players on a single object, so one load has to resolve both asset
 * references and component references. The checks then reach each player through Audio and cast to
 * the concrete class to read the state behind the interface.
 */
#include <sndfile.h>

#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Players/AmbienceSourcePlayer.h"
#include "audio/Modules/Players/AmbientPresetPlayer.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/MusicState.h"
#include "audio/Scriptables/MusicSubState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class AudioPlayersContentTest : public ContentFixture {
protected:
    // Writes one second of constant-level mono audio, 22050 frames at 22050 Hz. The ASSERT inside
    // returns from this helper only, so a calling test carries on after a failure here.
    void WriteTone(const std::string& contentPath) {
        // sf_open creates a file but no missing directories, so the path has to exist before it is
        // called.
        Write(contentPath, "");
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 22050;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open((root_ / contentPath).string().c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        const std::vector<short> tone(22050, 8000);
        // The count is in frames; with one channel a frame is one sample, so the vector's size can
        // be passed as it is.
        sf_writef_short(file, tone.data(), static_cast<sf_count_t>(tone.size()));
        sf_close(file);
    }
};

TEST_F(AudioPlayersContentTest, AuthoredMusicAndAmbiencePlayersLoadTheirTablesStatesAndPresets) {
    WriteTone("sounds/tone.wav");
    Write("assets/audio/tone.json", R"({"type": "AudioClip", "fields": {"file": "sounds/tone.wav"}})");
    Write("assets/audio/explore.json", R"({"type": "MusicSubState", "fields": {"subStateName": "Explore",
        "clip": {"asset": "assets/audio/tone.json"}, "volume": 0.5}})");
    Write("assets/audio/fight.json", R"({"type": "MusicSubState", "fields": {"subStateName": "Fight",
        "clip": {"asset": "assets/audio/tone.json"}}})");
    Write("assets/audio/raid.json", R"({"type": "MusicState", "fields": {"stateName": "Raid",
        "subStates": [{"asset": "assets/audio/explore.json"}, {"asset": "assets/audio/fight.json"}]}})");
    Write("assets/audio/chirp.json",
          R"({"type": "SoundEffect", "fields": {"clips": [{"asset": "assets/audio/tone.json"}]}})");
    Write("assets/audio/forest.json", R"({"type": "AmbientSoundPreset", "fields": {
        "soundLayers": [{"soundEffects": [{"asset": "assets/audio/chirp.json"}], "minTimeBetweenPlays": 2,
                         "maxTimeBetweenPlays": 3, "stopFadeDuration": 0.25}],
        "SwitchMusic": true, "MusicKey": "Raid", "SubStateKey": "Fight", "Preset": "Generic"}})");
    // The Audio component names object 1, its own object, and components that come later in the
    // same list, so references can only be resolved once the whole object has been built.
    LoadScene("Start", R"({"objects": [{"id": 1, "name": "Audio", "components": [
        {"type": "Audio", "fields": {
            "_musicPlayerModule": {"object": 1, "component": "MusicPlayer"},
            "_ambientSourcePlayerModule": {"object": 1, "component": "AmbienceSourcePlayer"},
            "_ambientPresetPlayerModule": {"object": 1, "component": "AmbientPresetPlayer"}}},
        {"type": "MusicPlayer", "fields": {"_finalMusicVol": 0.1,
            "_ClipMap": {"keys": ["Farm"], "values": [{"asset": "assets/audio/tone.json"}]},
            "_musicStates": [{"asset": "assets/audio/raid.json"}]}},
        {"type": "AmbienceSourcePlayer", "fields": {"_finalAmbientVol": 0.2,
            "_ClipMap": {"keys": ["Default"], "values": [{"asset": "assets/audio/tone.json"}]}}},
        {"type": "AmbientPresetPlayer", "fields": {
            "scenePresetMappings": [{"sceneName": "start", "preset": {"asset": "assets/audio/forest.json"}}],
            "exceptionScenes": ["Loading"]}}]}]})");
    Audio* audio = Audio::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Warning).empty());

    ASSERT_NE(audio->MusicPlayer(), nullptr);
    auto* music = dynamic_cast<MusicPlayer*>(audio->MusicPlayer());
    ASSERT_EQ(music->_musicStates.size(), 1u);
    ASSERT_EQ(music->ActiveBank().size(), 2u);
    audio->MusicPlayer()->ApplyMusic("Raid", 0.2f, 0.2f, 0.0f, true);
    // The volume is compared at its settled level, so the fade asked for above has to run out
    // first.
    for (int i = 0; i < 30; ++i)
        Tick();
    // Layer 0 is Explore: its authored volume 0.5 times _finalMusicVol 0.1 gives 0.05.
    EXPECT_FLOAT_EQ(music->ActiveBank()[0].source()->volume, 0.5f * 0.1f);
    EXPECT_NE(music->ActiveBank()[0].source()->clip(), nullptr);
    // "Farm" is a key of _ClipMap and not a state name, so it plays on the legacy sources. Its
    // clip pointer equals the layer's because both refer to tone.json, which must be loaded once
    // and shared.
    audio->MusicPlayer()->ApplyMusic("Farm", 0.2f, 0.2f, 0.0f, true);
    EXPECT_EQ(music->legacy().sourceB()->clip(), music->ActiveBank()[0].source()->clip());

    audio->AmbienceSourcePlayer()->ApplyAmbience("Default", 0.2f, 0.2f);
    auto* beds = dynamic_cast<AmbienceSourcePlayer*>(audio->AmbienceSourcePlayer());
    EXPECT_TRUE(beds->sourceB()->isPlaying());

    ASSERT_NE(audio->AmbientPresetPlayer(), nullptr);
    auto* presets = dynamic_cast<AmbientPresetPlayer*>(audio->AmbientPresetPlayer());
    // The scene authors only "Loading"; the other two names are added to the authored list, after
    // its entries.
    EXPECT_EQ(presets->exceptionScenes, (std::vector<std::string>{"Loading", "PersistentScene", "GameLoadingScene"}));
    presets->LoadPresetForScene("Start");
    const AmbientSoundPreset* forest = presets->currentPreset();
    ASSERT_NE(forest, nullptr) << "the mapping matches the scene ignoring case";
    ASSERT_EQ(forest->soundLayers.size(), 1u);
    EXPECT_FLOAT_EQ(forest->soundLayers[0].maxTimeBetweenPlays, 3.0f);
    EXPECT_FLOAT_EQ(forest->soundLayers[0].stopFadeDuration, 0.25f);
    EXPECT_NE(forest->soundLayers[0].soundEffects[0].Get(), nullptr);
    EXPECT_TRUE(forest->SwitchMusic);
    EXPECT_EQ(forest->SubStateKey, "Fight");
    EXPECT_EQ(forest->Preset, engine::AudioReverbPreset::Generic);
    // forest.json sets no MaxDistance, so this is the default that an unauthored field keeps.
    EXPECT_FLOAT_EQ(forest->MaxDistance, 50.0f);
}

}  // namespace
}  // namespace vexa::test
