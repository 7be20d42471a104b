/*
 * Runs the mixer control module against an engine mixer and reads the exposed parameters back
 * after simulated frames. Most tests call the module through the Audio component, let time pass,
 * and then compare the parameter with its target, because changes arrive as tweens and not as
 * jumps. Filter ownership, the cinematic and loading flags, and captured values live in the module
 * between calls, so the order of calls within a test is what is being tested. Parameters rest at 0
 * dB for volumes and 22000 for cutoffs unless a test moves them.
 */
#include "audio/Modules/Core/AudioMixerControl.h"

#include "audio/Components/Muffle.h"
#include "audio/Modules/Core/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::AudioMixerParameterKind;

class AudioMixerControlTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Messages sent through DebugAudio are collected here. They are separate from the engine
        // log that CountLogged and Logged read.
        DebugAudio::SetSink([this](DebugAudio::Level, std::string_view m) { audioLog_.emplace_back(m); });
        // Each parameter gets a group of its own under the same name, so moving one bus cannot
        // show up in the reading of another.
        for (const char* volume : {"SfxBusVol", "MusicBusVol", "GameVol", "GameMusicVol", "CinematicsVol",
                                   "CinematicsMusicVol", "AmbVol", "MusicVolAdjuster"}) {
            mixer_.ExposeParameter(volume, mixer_.AddGroup(volume), AudioMixerParameterKind::Volume);
        }
        for (const char* cutoff : {"GameSoundsFilter", "GameMusicFilter", "SoundsMuffle"}) {
            mixer_.ExposeParameter(cutoff, mixer_.AddGroup(cutoff), AudioMixerParameterKind::Cutoff);
        }
        engine::SceneObject* object = engine::SceneObject::Create("Audio");
        audio_ = object->AddComponent<Audio>();
        audio_->debugShowWarnings = true;
        control_ = object->AddComponent<AudioMixerControl>();
        // The module keeps only the pointer, and the fixture owns the mixer. Tests that swap the
        // mixer do it through this same call.
        control_->SetMixer(&mixer_);
        audio_->SetMixerControlModule(control_);
    }
    void TearDown() override {
        // The volume tests stop game time; without this reset the stopped clock would reach the
        // base teardown.
        engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }

    // The usual way to the module. The test of a module that has not started calls control_
    // directly instead.
    IAudioMixerControl& Control() { return *audio_->MixerControl(); }
    float Param(const std::string& name) const {
        // A start value no parameter can plausibly have, so a failed read is not mistaken for a
        // real level such as 0 dB.
        float value = 12345.0f;
        EXPECT_TRUE(mixer_.GetFloat(name, value)) << name;
        return value;
    }
    // Converts to frames of 1/60 s, so 0.85 s is 51 frames. Rounding keeps a product that falls
    // just under a whole number from losing a frame.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

    engine::AudioMixer mixer_;
    Audio* audio_ = nullptr;
    AudioMixerControl* control_ = nullptr;
    std::vector<std::string> audioLog_;
};

// One volume setting and its expected outcome: input is what the caller passes, stored is that
// value clamped to 0..1, and db is where the bus must end.
struct VolumeSet {
    const char* name;
    float input;
    float stored;
    float db;
    bool muted;
};

// Faint separates quiet from muted: 20 * log10(0.001) = -60 dB is still audible to the module, and
// only a stored volume of zero counts as muted.
const VolumeSet kVolumes[] = {
    {"AboveOne", 1.7f, 1.0f, 0.0f, false}, {"Negative", -0.3f, 0.0f, -80.0f, true},
    {"Zero", 0.0f, 0.0f, -80.0f, true},    {"Faint", 0.001f, 0.001f, -60.0f, false},
    {"One", 1.0f, 1.0f, 0.0f, false},
};

class AudioMixerControlVolumeTest : public AudioMixerControlTest, public ::testing::WithParamInterface<VolumeSet> {};

TEST_P(AudioMixerControlVolumeTest, AVolumeIsClampedStoredAnnouncedAndReachesItsBusOverASecond) {
    const VolumeSet& v = GetParam();
    std::vector<float> soundEvents;
    std::vector<float> musicEvents;
    auto s = Control().OnSoundVolumeChanged().Subscribe([&](float x) { soundEvents.push_back(x); });
    auto m = Control().OnMusicVolumeChanged().Subscribe([&](float x) { musicEvents.push_back(x); });
    // -30 dB is none of the expected targets, so a bus that never moves fails in every row.
    mixer_.SetFloat("SfxBusVol", -30.0f);
    mixer_.SetFloat("MusicBusVol", -30.0f);
    engine::Time::SetTimeScale(0.0f);  // the game is paused on the settings screen; the mixer still moves

    Control().SetSoundVolume(v.input);
    // Music is set twice and sound once, so the event lists show that an unchanged value is
    // announced again.
    Control().SetMusicVolume(v.input);
    Control().SetMusicVolume(v.input);
    EXPECT_FLOAT_EQ(Control().SoundVolume(), v.stored);
    EXPECT_FLOAT_EQ(Control().MusicVolume(), v.stored);
    EXPECT_EQ(Control().IsSoundMutedInMixer(), v.muted);
    EXPECT_EQ(Control().IsMusicMutedInMixer(), v.muted);
    EXPECT_EQ(soundEvents, std::vector<float>{v.stored});
    EXPECT_EQ(musicEvents, (std::vector<float>{v.stored, v.stored})) << "raised on every set";
    EXPECT_FLOAT_EQ(Param("SfxBusVol"), -30.0f) << "a tween, not a jump";
    // Halfway through the one second tween the bus must not have arrived. The next 0.6 s bring the
    // total to 1.1 s, just past its end.
    Seconds(0.5);
    EXPECT_NE(Param("SfxBusVol"), v.db);
    Seconds(0.6);
    EXPECT_NEAR(Param("SfxBusVol"), v.db, 1e-3f);
    EXPECT_NEAR(Param("MusicBusVol"), v.db, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, AudioMixerControlVolumeTest, ::testing::ValuesIn(kVolumes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioMixerControlTest, BeforeItStartsTheModuleStoresAndAnnouncesButMovesNothing) {
    int events = 0;
    auto s = control_->OnSoundVolumeChanged().Subscribe([&](float) { ++events; });
    // These calls go past the Audio accessor. A running module would send the effects bus and the
    // game bus to -80 dB.
    control_->SetSoundVolume(0.0f);
    control_->AdjustAnyMixerParam("GameVol", -80.0f);
    control_->CinematicStart();
    // Longer than the 7.1 s after which a started cinematic has the game bus at its floor, so a
    // slow tween would be noticed too.
    Seconds(8.0);
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(control_->SoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(Param("SfxBusVol"), 0.0f);
    EXPECT_FLOAT_EQ(Param("GameVol"), 0.0f);
    EXPECT_FLOAT_EQ(Param("CinematicsVol"), 0.0f);
}

TEST_F(AudioMixerControlTest, OnlyTheOwnerOfAFilterMovesOrReleasesIt) {
    const auto* a = engine::SceneObject::Create("A");
    const auto* b = engine::SceneObject::Create("B");
    Control().MuffleMusic(1500.0f, a, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameMusicFilter"), 1500.0f, 1e-2f);
    // While a holds the filter, b can neither retune it to 500 nor open it, whether it releases
    // the music filter alone or all filters.
    Control().MuffleMusic(500.0f, b, 0.1f);
    Control().UnMuffleMusic(b, 0.1f);
    Control().UnMuffleAll(b, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameMusicFilter"), 1500.0f, 1e-2f);
    // The refused request of b is not remembered: when a lets go the filter opens to 22000 rather
    // than falling to 500, and b has to ask again.
    Control().UnMuffleMusic(a, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameMusicFilter"), 22000.0f, 1e-2f);
    Control().MuffleMusic(700.0f, b, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameMusicFilter"), 700.0f, 1e-2f);
    EXPECT_NEAR(Param("GameSoundsFilter"), 22000.0f, 1e-2f) << "the sound filter has its own owner";
}

TEST_F(AudioMixerControlTest, OfSeveralActiveMufflesTheFirstHoldsUntilItGoes) {
    // The muffles below are handed no module, so the test first makes sure the Audio singleton is
    // there.
    ASSERT_NE(Audio::Instance(), nullptr);
    auto* first = engine::SceneObject::Create("First")->AddComponent<Muffle>();
    auto* second = engine::SceneObject::Create("Second");
    auto* secondMuffle = second->AddComponent<Muffle>();
    // A value unlike the 1500 the first muffle uses by default, so the reading tells which of the
    // two holds the filter.
    secondMuffle->freq = 400.0f;
    Seconds(1.1);
    EXPECT_NEAR(Param("GameSoundsFilter"), 1500.0f, 1e-2f);
    second->SetActive(false);
    Seconds(1.1);
    EXPECT_NEAR(Param("GameSoundsFilter"), 1500.0f, 1e-2f) << "the second never held the filter";
    // The second muffle is already inactive, so nothing is left to take over and the filter opens
    // fully.
    first->sceneObject().SetActive(false);
    Seconds(1.1);
    EXPECT_NEAR(Param("GameSoundsFilter"), 22000.0f, 1e-2f);
    EXPECT_NEAR(Param("GameMusicFilter"), 22000.0f, 1e-2f);
}

TEST_F(AudioMixerControlTest, ADestroyedOwnerNoLongerHoldsItsFilter) {
    auto* owner = engine::SceneObject::Create("Owner");
    Control().MuffleSounds(900.0f, owner, 0.1f);
    // The owner goes away without releasing its filter. The frame that follows lets the
    // destruction take effect before the next caller asks, and 600 is reached only if the dead
    // owner no longer counts.
    engine::Object::Destroy(owner);
    Tick();
    const auto* next = engine::SceneObject::Create("Next");
    Control().MuffleSounds(600.0f, next, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameSoundsFilter"), 600.0f, 1e-2f);
}

TEST_F(AudioMixerControlTest, ACinematicStartCancelsTheRiseOfTheLastEndAndKeepsItsFlag) {
    Control().CinematicStart();
    Seconds(7.1);
    EXPECT_NEAR(Param("GameVol"), -80.0f, 1e-3f);
    EXPECT_NEAR(Param("CinematicsVol"), 0.0f, 1e-3f);
    Control().CinematicEnd();
    // Catches the game bus partway through its rise. By now the cinematics bus is already back at
    // -80 dB.
    Seconds(0.5);
    const float risen = Param("GameVol");
    EXPECT_GT(risen, -80.0f);
    EXPECT_NEAR(Param("CinematicsVol"), -80.0f, 1e-3f);
    Control().CinematicStart(0.5f);
    // One frame is enough to see the direction. If the old rise were still running, the bus would
    // be above the recorded level.
    Tick();
    EXPECT_LT(Param("GameVol"), risen) << "the game bus sinks from where the rise left it";
    Seconds(2.0);
    EXPECT_TRUE(Control().MixerInCinematicState()) << "the last end's delayed clear must not end this cinematic";
    // The argument delays the clearing of the flag: after 1.9 s it is still set, and at 2.1 s it
    // is gone.
    Control().CinematicEnd(2.0f);
    Seconds(1.9);
    EXPECT_TRUE(Control().MixerInCinematicState());
    Seconds(0.2);
    EXPECT_FALSE(Control().MixerInCinematicState());
    EXPECT_NEAR(Param("GameVol"), 0.0f, 1e-3f);
}

TEST_F(AudioMixerControlTest, ALoadingScreenEndRightAfterItsStartBringsTheAmbienceBackAndKeepsTheFlagASecond) {
    Control().LoadingScreenStart();
    EXPECT_TRUE(Control().MixerInLoadingState());
    // A frame of only 5 ms, so the end arrives while the start has barely begun to lower the
    // ambience.
    Tick(0.005);
    Control().LoadingScreenEnd();
    // The ambience returns to -12 dB, not to 0. It is still below that after 0.1 s and has arrived
    // after 0.2 s.
    Seconds(0.1);
    EXPECT_LT(Param("AmbVol"), -12.0f);
    Seconds(0.1);
    EXPECT_NEAR(Param("AmbVol"), -12.0f, 1e-3f);
    EXPECT_TRUE(Control().MixerInLoadingState());
    // Brings the time since the end to 1.05 s, just past the second for which the flag is held.
    Seconds(0.85);
    EXPECT_FALSE(Control().MixerInLoadingState());
    EXPECT_NEAR(Param("GameVol"), 0.0f, 1e-3f);

    // Here the end comes first. Its clearing of the flag would fall half a second into the new
    // loading screen, and the check waits until 1.5 s after that end to show that the start
    // cancelled it.
    Control().LoadingScreenEnd();
    Seconds(0.5);
    Control().LoadingScreenStart();
    Seconds(1.0);
    EXPECT_TRUE(Control().MixerInLoadingState()) << "a new loading screen keeps its flag";
    EXPECT_NEAR(Param("AmbVol"), -80.0f, 1e-3f);
}

TEST_F(AudioMixerControlTest, ARepeatedTaggedAdjustmentReplacesItsOwnTween) {
    // The first tween would run for 10 s. When the reading is taken 3.5 s in, it would still be
    // pulling towards -80 dB had the second call with the same tag not replaced it.
    Control().AdjustAnyMixerParam("MusicVolAdjuster", -80.0f, "", "X", 10.0f);
    Seconds(0.5);
    Control().AdjustAnyMixerParam("MusicVolAdjuster", 0.0f, "", "X", 0.5f);
    Seconds(3.0);
    EXPECT_NEAR(Param("MusicVolAdjuster"), 0.0f, 1e-3f);
    // The same call also drives a cutoff parameter, where the target is a frequency and not a
    // level.
    Control().AdjustAnyMixerParam("SoundsMuffle", 1500.0f, "", "", 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("SoundsMuffle"), 1500.0f, 1e-2f);
}

TEST_F(AudioMixerControlTest, CaptureSkipsWhatItCannotReadAndRestoreTweensBack) {
    Control().RestoreMixerState(0.1f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Param("GameVol"), 0.0f) << "nothing captured: nothing restored";

    // Exposes a single parameter, so the capture meets one it can read and several it cannot.
    engine::AudioMixer partial;
    partial.ExposeParameter("GameVol", partial.AddGroup("Game"), AudioMixerParameterKind::Volume);
    control_->SetMixer(&partial);
    partial.SetFloat("GameVol", -20.0f);
    // Drops earlier messages so that the count covers the capture alone, with one message for each
    // parameter it could not read.
    audioLog_.clear();
    Control().CaptureMixerState();
    EXPECT_EQ(audioLog_.size(), 8u);
    EXPECT_NE(std::find(audioLog_.begin(), audioLog_.end(), "Could not read mixer param 'AmbVol'"), audioLog_.end());
    // Moves the level away from the captured -20 dB, so that the restore has something to undo.
    partial.SetFloat("GameVol", -70.0f);
    Control().RestoreMixerState(0.5f);
    Seconds(0.6);
    // Param reads the fixture's mixer, so the value is fetched from the local one directly.
    float value = 0.0f;
    partial.GetFloat("GameVol", value);
    EXPECT_NEAR(value, -20.0f, 1e-3f);
    // The local mixer is destroyed when the test returns, and the module must not be left pointing
    // at it.
    control_->SetMixer(&mixer_);
}

TEST_F(AudioMixerControlTest, WithoutAMixerEveryOperationIsSkippedWithOneClearWarning) {
    control_->SetMixer(nullptr);
    IAudioMixerControl& c = Control();
    // The volume is stored even though no bus can follow, as the check further down shows.
    c.SetSoundVolume(0.0f);
    c.MuffleAll(1500.0f, control_);
    c.CinematicStart();
    c.CinematicEnd(0.5f);
    c.AdjustAnyMixerParam("GameVol", -80.0f, "a", "b");
    c.CaptureMixerState();
    c.RestoreMixerState();
    c.MixerSnap();
    c.LoadingScreenStart();
    EXPECT_FALSE(c.MixerInLoadingState()) << "a loading screen without a mixer changes no flag";
    // Also outlasts the 0.5 s given to CinematicEnd, so delayed work has its chance to add a
    // second warning.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(c.SoundVolume(), 0.0f);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    ASSERT_FALSE(Logged().empty());
    EXPECT_NE(Logged()[0].find("no mixer assigned"), std::string::npos);
}

TEST_F(AudioMixerControlTest, AMuffleAskedWhileNoMixerIsAssignedHoldsNoFilterOnceOneIs) {
    const auto* early = engine::SceneObject::Create("Early");
    const auto* later = engine::SceneObject::Create("Later");
    // Taking the mixer away puts the early request in the state where nothing can be moved.
    control_->SetMixer(nullptr);
    Control().MuffleAll(1500.0f, early, 0.1f);
    Seconds(0.2);
    control_->SetMixer(&mixer_);
    // Had the early muffle kept its filters, nobody else could muffle until it went away.
    Control().MuffleAll(700.0f, later, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameMusicFilter"), 700.0f, 1e-2f);
    EXPECT_NEAR(Param("GameSoundsFilter"), 700.0f, 1e-2f);
    Control().UnMuffleAll(early, 0.1f);
    Seconds(0.2);
    EXPECT_NEAR(Param("GameMusicFilter"), 700.0f, 1e-2f) << "the early caller cannot release what it never held";
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace vexa::test
