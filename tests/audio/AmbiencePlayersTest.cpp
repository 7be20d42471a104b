/*
 * Steps the ambience bed, the layered presets and the mixer control on the shared audio object,
 * one fixed frame at a time. A bed crossfade puts the requested clip on the idle one of two
 * sources, and the active source changes once the fade has run; a preset holds layers that play
 * again after a wait. The tests set up the concrete modules, make their calls mainly through the
 * interfaces the audio object hands out, and read the concrete modules for the outcome. A default
 * preset or scene mapping has to be set before the preset module is first fetched, because the
 * tests expect the choice to be made by then.
 */
#include <memory>
#include <string>
#include <vector>

#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/Players/AmbienceSourcePlayer.h"
#include "audio/Modules/Players/AmbientPresetPlayer.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/utils/Random.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioSource;

// Seconds per frame. It is half of the 0.1 s margins the tests leave around fade ends and layer
// times, so a run lands on the intended side of them.
constexpr double kFrame = 0.05;

class AmbiencePlayersTest : public PlaybackFixture {
protected:
    // The base set-up has to come first, since it provides the audio object the components are
    // added to. The clip map is filled before the modules are registered, so both keys exist by
    // the time a test can reach the bed.
    void SetUp() override {
        PlaybackFixture::SetUp();
        engine::SceneObject& object = audio_->sceneObject();
        beds_ = object.AddComponent<AmbienceSourcePlayer>();
        beds_->_ClipMap.Set("Default", Clip(30.0, 0.5f, "wind"));
        beds_->_ClipMap.Set("Cave", Clip(30.0, 0.5f, "drips"));
        presets_ = object.AddComponent<AmbientPresetPlayer>();
        mixer_ = object.AddComponent<AudioMixerControl>();
        audio_->SetAmbienceSourcePlayerModule(beds_);
        audio_->SetAmbientPresetPlayerModule(presets_);
        audio_->SetMixerControlModule(mixer_);
    }

    // Fetches the module through the audio object, the way a caller would, while beds_ stays the
    // concrete view for reading the two sources. The dereference relies on SetUp having registered
    // the module.
    IAmbienceSourcePlayer& Beds() { return *audio_->AmbienceSourcePlayer(); }
    // Some tests call this and drop the result: the fetch itself is what puts the default or
    // mapped preset in force.
    IAmbientPresetPlayer& Presets() { return *audio_->AmbientPresetPlayer(); }
    // Rounds to the nearest whole frame: 1.1 s gives 22 frames. Adding 0.5 before the cast keeps a
    // quotient such as 21.999 from losing a frame.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    // Builds a preset with one layer per effect. Equal minWait and maxWait make the wait fixed,
    // which the tests use when they need to know the moment of the next play; an empty effect list
    // gives a preset that serves as an identity to compare.
    AmbientSoundPreset* Preset(const char* name, std::vector<SoundEffect*> layerEffects, float minWait = 1.0f,
                               float maxWait = 5.0f) {
        // The vector owns the presets through unique_ptr, so the raw pointers handed to tests and
        // modules stay valid when it grows.
        presetAssets_.push_back(std::make_unique<AmbientSoundPreset>());
        AmbientSoundPreset* preset = presetAssets_.back().get();
        preset->SetName(name);
        for (SoundEffect* effect : layerEffects) {
            SoundLayer layer;
            layer.soundEffects.emplace_back(effect);
            layer.minTimeBetweenPlays = minWait;
            layer.maxTimeBetweenPlays = maxWait;
            preset->soundLayers.push_back(std::move(layer));
        }
        return preset;
    }

    // The scene object owns these three components; the pointers are plain views that each SetUp
    // fills anew.
    AmbienceSourcePlayer* beds_ = nullptr;
    AmbientPresetPlayer* presets_ = nullptr;
    AudioMixerControl* mixer_ = nullptr;
    std::vector<std::unique_ptr<AmbientSoundPreset>> presetAssets_;
};

TEST_F(AmbiencePlayersTest, TheBedStartsSilentWithTwoRegisteredLoopingSources) {
    // Called for its effect alone, so that the module has been fetched before its sources are
    // read.
    Beds();
    ASSERT_NE(beds_->sourceA(), nullptr);
    ASSERT_NE(beds_->sourceB(), nullptr);
    EXPECT_EQ(beds_->activeSource(), beds_->sourceA());
    for (AudioSource* s : {beds_->sourceA(), beds_->sourceB()}) {
        EXPECT_TRUE(s->loop);
        EXPECT_FLOAT_EQ(s->spatialBlend, 0.0f);
        // The sources are silent because they are not playing; their volume already stands at
        // 0.05, the level a finished fade-in comes back to.
        EXPECT_FLOAT_EQ(s->volume, 0.05f);
        EXPECT_FALSE(s->isPlaying());
    }
    // Both sources are known to the pause registry from the start, including the one that is idle.
    EXPECT_EQ(pauses_->registeredCount(), 2);
}

TEST_F(AmbiencePlayersTest, ApplyingThePlayingKeyRestartsItOnTheOtherSourceAndPausesTheOldOne) {
    // Source A is active at first, so the clip goes to B, and after 1.1 s the 1 s fade has ended
    // and B is the active one.
    Beds().ApplyAmbience("Default", 1.0f, 1.0f);
    Run(1.1);
    ASSERT_EQ(beds_->activeSource(), beds_->sourceB());
    // B has to have advanced, so that the next call is a restart on the other source and not a
    // first play.
    ASSERT_GT(beds_->sourceB()->timeSamples(), 0);

    Beds().ApplyAmbience("Default", 5.0f, 5.0f);
    EXPECT_EQ(beds_->sourceA()->clip()->name(), "wind");
    EXPECT_TRUE(beds_->sourceA()->isPlaying());
    // Halfway through the 5 s fade both sources sound, each somewhere between silence and its full
    // level.
    Run(2.5);
    EXPECT_GT(beds_->sourceA()->volume, 0.0f);
    EXPECT_LT(beds_->sourceA()->volume, 0.05f);
    EXPECT_GT(beds_->sourceB()->volume, 0.0f);
    EXPECT_TRUE(beds_->sourceB()->isPlaying());
    // This makes 5.1 s in all, one tenth past the end of the fade, when the old source has been
    // paused and the roles have changed.
    Run(2.6);
    EXPECT_TRUE(beds_->sourceB()->isPaused()) << "the old source is paused, not stopped";
    EXPECT_EQ(beds_->activeSource(), beds_->sourceA());
    EXPECT_FLOAT_EQ(beds_->sourceA()->volume, 0.05f);
}

TEST_F(AmbiencePlayersTest, ANewCrossfadeCancelsTheRunningOneAndItsSwap) {
    Beds().ApplyAmbience("Default", 0.5f, 0.5f);
    Run(1.0);
    ASSERT_EQ(beds_->activeSource(), beds_->sourceB());
    Beds().ApplyAmbience("Cave", 1.0f, 1.0f);
    // Only 0.2 s of the 1 s fade to the cave clip has passed, so its swap is still pending when
    // the next request arrives.
    Run(0.2);
    Beds().ApplyAmbience("Default", 1.0f, 1.0f);
    EXPECT_EQ(beds_->sourceA()->clip()->name(), "wind") << "the still-idle source takes the newer clip";
    // 1.1 s after the cave request but only 0.9 s after the newer one. If the first fade were
    // still alive its swap would have made A active by now.
    Run(0.9);  // past the first crossfade's swap
    EXPECT_EQ(beds_->activeSource(), beds_->sourceB());
    EXPECT_TRUE(beds_->sourceB()->isPlaying());
    EXPECT_GT(beds_->sourceB()->volume, 0.0f);
    // Now 1.1 s into the newer fade, so its own swap has run and B has reached zero and been
    // paused.
    Run(0.2);
    EXPECT_EQ(beds_->activeSource(), beds_->sourceA());
    EXPECT_TRUE(beds_->sourceB()->isPaused());
    EXPECT_FLOAT_EQ(beds_->sourceB()->volume, 0.0f);
    EXPECT_FLOAT_EQ(beds_->sourceA()->volume, 0.05f);
}

TEST_F(AmbiencePlayersTest, AKeyWithoutAClipOnlyWarnsAndStoppingSilencesBoth) {
    Beds().ApplyAmbience("Default", 0.5f, 0.5f);
    Run(1.0);
    // Empties the log so that the count below covers this one request.
    audioLog_.clear();
    // A key without a clip has to leave the running bed as it is: same active source, still
    // playing.
    Beds().ApplyAmbience("Swamp");
    EXPECT_EQ(Logged("Music Clip not found for state: Swamp"), 1);
    EXPECT_EQ(beds_->activeSource(), beds_->sourceB());
    EXPECT_TRUE(beds_->sourceB()->isPlaying());

    Beds().ApplyAmbience("Cave", 1.0f, 1.0f);
    // Stopping in mid-fade is the harder case, as both sources are sounding and a swap is pending.
    Run(0.3);
    Beds().StopAmbience();
    // 1.3 s after the cave request, later than its 1 s fade would have swapped, so an unchanged
    // active source shows that stopping cancelled the fade too.
    Run(1.0);
    EXPECT_FALSE(beds_->sourceA()->isPlaying());
    EXPECT_FALSE(beds_->sourceB()->isPlaying());
    EXPECT_EQ(beds_->activeSource(), beds_->sourceB()) << "the cancelled swap never ran";
}

TEST_F(AmbiencePlayersTest, ALayerPlaysOnItsFirstFrameThenAfterARandomWaitOfGameTime) {
    SoundEffect* chirp = Effect("Chirp", 0.2);
    AmbientSoundPreset* preset = Preset("Forest", {chirp}, 1.0f, 5.0f);
    // Has to precede the fetch below, after which the default is expected to be the current preset
    // with no frame run.
    presets_->defaultPreset = preset;
    Presets();
    ASSERT_EQ(presets_->currentPreset(), preset);
    Tick(kFrame);
    EXPECT_EQ(Playing(chirp), 1) << "the first frame with time plays";
    // Drawn when the layer played, so it is the wait until the next play. The test reads it
    // because the value differs from run to run.
    const float wait = preset->soundLayers[0].nextPlayTime;
    EXPECT_GE(wait, 1.0f);
    EXPECT_LE(wait, 5.0f);
    // Run can be off by half a frame, 0.025 s, which the 0.1 s margin covers. The 0.2 s chirp has
    // ended well before, since the wait is at least 1 s.
    Run(wait - 0.1);
    EXPECT_EQ(Playing(chirp), 0);
    // Lands about 0.1 s after the layer's time, while the 0.2 s chirp it started is still
    // sounding.
    Run(0.2);
    EXPECT_EQ(Playing(chirp), 1);

    engine::Time::SetTimeScale(0.0f);
    // Lets the chirp that was already sounding run out before the timer is read.
    Run(0.3);
    const float timer = preset->soundLayers[0].timer;
    // Longer than the longest possible wait of 5 s, so a layer counting real time would have moved
    // its timer and played.
    Run(6.0);
    EXPECT_FLOAT_EQ(preset->soundLayers[0].timer, timer) << "layers wait while the game is paused";
    EXPECT_EQ(Playing(chirp), 0);
    // The time scale is global state, so it is put back.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AmbiencePlayersTest, ScenesPickTheirPresetIgnoringCaseExceptTheKeptScenes) {
    AmbientSoundPreset* fallback = Preset("Fallback", {});
    AmbientSoundPreset* base = Preset("Base", {});
    AmbientSoundPreset* raid = Preset("Raid", {});
    presets_->defaultPreset = fallback;
    presets_->scenePresetMappings.push_back({"__VexaBase", base});
    presets_->scenePresetMappings.push_back({"__Raid_01", raid});
    Presets();
    EXPECT_EQ(presets_->currentPreset(), fallback) << "the active scene has no mapping";
    // The kept scenes are the module's own defaults; the test does not set them.
    EXPECT_EQ(presets_->exceptionScenes, (std::vector<std::string>{"PersistentScene", "GameLoadingScene"}));

    struct Case {
        const char* scene;
        AmbientSoundPreset* expected;
        bool warns;
    };
    // The order matters, because a kept scene leaves the preset of the row before it:
    // GameLoadingScene still expects the base preset and PersistentScene the raid one. Mappings
    // match in any case but kept scenes need their exact spelling, so the lower-case
    // gameloadingscene falls through to the default and warns.
    for (const Case& c : {Case{"__vexabase", base, false}, Case{"GameLoadingScene", base, false},
                          Case{"__RAID_01", raid, false}, Case{"PersistentScene", raid, false},
                          Case{"gameloadingscene", fallback, true}, Case{"__Raid_02", fallback, true}}) {
        SCOPED_TRACE(c.scene);
        audioLog_.clear();
        presets_->LoadPresetForScene(c.scene);
        EXPECT_EQ(presets_->currentPreset(), c.expected);
        EXPECT_EQ(Presets().initialScenePreset(), c.expected);
        EXPECT_EQ(Logged("No specific preset found for scene " + std::string(c.scene) +
                         ". Using default preset, if available."),
                  c.warns ? 1 : 0);
    }
}

TEST_F(AmbiencePlayersTest, EveryLoadedSceneRunsTheLookup) {
    AmbientSoundPreset* active = Preset("Active", {});
    presets_->scenePresetMappings.push_back({engine::SceneManager::GetActiveScene()->name(), active});
    Presets();
    // Clearing the preset first makes the lookup visible: the mapped preset can come back only
    // through the scene event raised below.
    presets_->UpdatePreset(nullptr);
    ASSERT_EQ(presets_->currentPreset(), nullptr);
    engine::SceneManager::sceneLoaded(engine::SceneManager::GetActiveScene(), engine::LoadSceneMode::Additive);
    EXPECT_EQ(presets_->currentPreset(), active);
    presets_->DestroyModule();
    // Cleared again after the module is destroyed, so that a listener left behind would show by
    // bringing the mapped preset back.
    presets_->UpdatePreset(nullptr);
    engine::SceneManager::sceneLoaded(engine::SceneManager::GetActiveScene(), engine::LoadSceneMode::Single);
    EXPECT_EQ(presets_->currentPreset(), nullptr) << "a destroyed module no longer listens";
}

TEST_F(AmbiencePlayersTest, AnotherPresetFadesTheOldLayersOverTheirStopFadeAndTheSameOneChangesNothing) {
    SoundEffect* chirp = Effect("Chirp", 5.0);
    SoundEffect* drip = Effect("Drip", 5.0);
    // A fixed wait of 10 s is longer than the whole test, so no layer plays a second time and the
    // counts change only through the preset switch.
    AmbientSoundPreset* forest = Preset("Forest", {chirp}, 10.0f, 10.0f);
    forest->soundLayers[0].stopFadeDuration = 0.5f;
    AmbientSoundPreset* cave = Preset("Cave", {drip}, 10.0f, 10.0f);
    presets_->defaultPreset = forest;
    Presets();
    Tick(kFrame);
    ASSERT_EQ(Playing(chirp), 1);

    // Handing over the preset already in force must not stop the running layer; a second later,
    // twice its stop fade, it still sounds.
    Presets().UpdatePreset(forest);
    Run(1.0);
    EXPECT_EQ(Playing(chirp), 1);

    Presets().UpdatePreset(cave);
    EXPECT_EQ(presets_->currentPreset(), cave);
    // 0.3 s into the forest layer's 0.5 s stop fade; the next run reaches 0.7 s, past its end.
    Run(0.3);
    EXPECT_EQ(Playing(chirp), 1) << "still fading";
    Run(0.4);
    EXPECT_EQ(Playing(chirp), 0);
    EXPECT_EQ(Playing(drip), 1);
}

TEST_F(AmbiencePlayersTest, ChangingTheSoundVolumeStopsTheLayersWhichPlayAgainAtTheirNextTime) {
    SoundEffect* chirp = Effect("Chirp", 5.0);
    // Without a fade-out the stop is complete after a single frame, which the check right after
    // the volume change needs.
    chirp->enableFadeOut = false;
    AmbientSoundPreset* forest = Preset("Forest", {chirp}, 1.0f, 1.0f);
    presets_->defaultPreset = forest;
    Presets();
    Tick(kFrame);
    ASSERT_EQ(Playing(chirp), 1);
    // Both directions count as a change. At volume 0 the effect is still expected to play again,
    // since Playing counts sources and not what can be heard.
    for (float volume : {0.0f, 1.0f}) {
        SCOPED_TRACE(volume);
        audio_->MixerControl()->SetSoundVolume(volume);
        Tick(kFrame);
        EXPECT_EQ(Playing(chirp), 0);
        // The stop leaves the layer's timer running, so the next play comes 1 s after the previous
        // one and not 1 s after the stop. With the frame before it, this run reaches 1.05 s.
        Run(1.0);
        EXPECT_EQ(Playing(chirp), 1) << "the layer keeps its timer";
    }
}

}  // namespace
}  // namespace vexa::test
