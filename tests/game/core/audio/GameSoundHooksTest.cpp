/*
 * Checks the small game components that steer audio: encounter events that change the music, an
 * object that mutes it while active, a toy car whose loop follows its speed, and the hook that
 * resets audio after a rewarded ad. A shared fixture puts a mixer control and a music player on
 * the audio object, and the car and ad fixtures build on it. Each test acts on a component, lets
 * frames pass, and then reads mixer values, audio sources or subscriber counts.
 */
#include <cmath>
#include <string>

#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "framework/save/Save.h"
#include "game/core/audio/EncounterMusicSwitcher.h"
#include "game/core/audio/MiniCarSound.h"
#include "game/core/audio/MusicMuteActivationObject.h"
#include "game/core/audio/PauseManager.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/SettingsSave.h"
#include "publishing/AdsController.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

class GameSoundHooksTest : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        // Each name serves as both the group and its exposed volume parameter, so Mixer can read a
        // bus by the same string.
        for (const char* bus : {"SfxBusVol", "MusicBusVol", MusicMuteActivationObject::kParameter})
            mixerAsset_.ExposeParameter(bus, mixerAsset_.AddGroup(bus), engine::AudioMixerParameterKind::Volume);
        mixer_ = audio_->sceneObject().AddComponent<AudioMixerControl>();
        mixer_->SetMixer(&mixerAsset_);
        audio_->SetMixerControlModule(mixer_);
        music_ = audio_->sceneObject().AddComponent<MusicPlayer>();
        // Each clip is named after its state, which lets a test tell from the playing clip which
        // theme it hears.
        for (const char* state : {"Boss", "FarmBoss", "Farm"})
            music_->_ClipMap.Set(state, Clip(8.0, 0.2f, state));
        audio_->SetMusicPlayerModule(music_);
    }
    float Mixer(const char* parameter) const {
        // Starts at a value no test expects, as the levels compared are 0 and -80.
        float value = 1.0f;
        EXPECT_TRUE(mixerAsset_.GetFloat(parameter, value)) << parameter;
        return value;
    }
    // Gives null both for no source and for more than one, so a doubled loop is not mistaken for a
    // single one.
    engine::AudioSource* OnlySource(const SoundEffect* effect) {
        const auto sources = Engine().tracker().GetAllAudioSourcesForEffect(effect);
        return sources.size() == 1 ? sources.front() : nullptr;
    }

    // The mixer control is handed this member's address, so it has to live as long as the fixture
    // does.
    engine::AudioMixer mixerAsset_;
    AudioMixerControl* mixer_ = nullptr;
    MusicPlayer* music_ = nullptr;
};

TEST_F(GameSoundHooksTest, EachEncounterEventSwitchesToItsMusicAndARepeatChangesNothing) {
    auto* switcher = engine::SceneObject::Create("Encounter")->AddComponent<EncounterMusicSwitcher>();
    struct Case {
        void (EncounterMusicSwitcher::*event)();
        const char* state;
    } cases[] = {{&EncounterMusicSwitcher::ToRaid01BossMusic, "Boss"},
                 {&EncounterMusicSwitcher::ToRaid02BossMusic, "FarmBoss"},
                 {&EncounterMusicSwitcher::ToFarmMusic, "Farm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        (switcher->*c.event)();
        EXPECT_EQ(music_->currentState(), c.state);
        // Past the two-second fade-out of the old theme.
        Frames(150);
        ASSERT_NE(music_->legacy().active()->clip(), nullptr);
        EXPECT_EQ(music_->legacy().active()->clip()->name(), c.state);
        EXPECT_TRUE(music_->legacy().active()->isPlaying());
    }
    // Farm was the last case, so the call below asks for the state already playing; an unchanged
    // source shows that no crossfade began.
    engine::AudioSource* playing = music_->legacy().active();
    switcher->ToFarmMusic();
    Frames(30);
    EXPECT_EQ(music_->legacy().active(), playing) << "the same state again is ignored, not crossfaded";
    EXPECT_TRUE(playing->isPlaying());
}

TEST_F(GameSoundHooksTest, TheMusicMuteObjectSilencesMusicWhileEnabledEvenWhenTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    engine::SceneObject* object = engine::SceneObject::Create("MuteObject");
    object->AddComponent<MusicMuteActivationObject>();
    // Nine frames are 0.15 s, just past the tenth of a second the fade takes. With the time scale
    // at 0 a fade on game time would not have moved.
    Frames(9);
    EXPECT_FLOAT_EQ(Mixer(MusicMuteActivationObject::kParameter), -80.0f) << "a tenth of a second on real time";
    object->SetActive(false);
    // The way back to 0 must run to its end although the object that started it is now inactive.
    Frames(9);
    EXPECT_FLOAT_EQ(Mixer(MusicMuteActivationObject::kParameter), 0.0f);
}

class MiniCarSoundTest : public GameSoundHooksTest {
protected:
    void SetUp() override {
        GameSoundHooksTest::SetUp();
        engine_ = Effect("Engine", 2.0);
        engine_->loop = true;
        // Created inactive so that the loop sound is assigned before the component is first
        // enabled.
        car_ = engine::SceneObject::Create("ToyCar", nullptr, false);
        sound_ = car_->AddComponent<MiniCarSound>();
        sound_->_carLoopSound = engine_;
        car_->SetActive(true);
    }
    // Drives at `speed` units per second of game time for `frames` frames.
    void Drive(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step follows the time scale: at speed 3 the car moves 0.05 units a frame, and
            // while the game is paused it does not move at all.
            const float dt = engine::Time::timeScale() / 60.0f;
            car_->transform().SetPosition(car_->transform().position() + engine::Vector3(speed * dt, 0.0f, 0.0f));
            Tick();
        }
    }
    float Pitch() {
        engine::AudioSource* source = OnlySource(engine_);
        // NaN fails every EXPECT_NEAR, so a missing or doubled loop cannot pass as some pitch.
        return source != nullptr ? source->pitch : NAN;
    }

    SoundEffect* engine_ = nullptr;
    engine::SceneObject* car_ = nullptr;
    MiniCarSound* sound_ = nullptr;
};

TEST_F(MiniCarSoundTest, TheLoopsPitchSettlesWithTheCarsSpeed) {
    // The pitch stays at 0.5 up to speed 1 and at 2 from speed 3 on, and is linear between: speed
    // 2 is halfway, giving 0.5 + 0.5 * 1.5 = 1.25.
    struct Case {
        float speed;
        float pitch;
    } cases[] = {{0.0f, 0.5f}, {1.0f, 0.5f}, {2.0f, 1.25f}, {3.0f, 2.0f}, {9.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Four seconds for the smoothed speed to settle, as each case starts from the speed of the
        // one before.
        Drive(c.speed, 240);
        EXPECT_NEAR(Pitch(), c.pitch, 0.01f);
    }
    EXPECT_EQ(Playing(engine_), 1) << "one loop for the whole drive";
}

TEST_F(MiniCarSoundTest, APausedFrameLeavesThePitchWhereItWasAndItFollowsAgainAfter) {
    Drive(3.0f, 240);
    engine::Time::SetTimeScale(0.0f);
    // On these frames both the distance and the game time are zero, so dividing one by the other
    // would give NaN, which smoothing would then carry into every later frame.
    Drive(3.0f, 5);
    EXPECT_TRUE(std::isfinite(sound_->smoothedSpeed()));
    EXPECT_NEAR(Pitch(), 2.0f, 0.01f);
    engine::Time::SetTimeScale(1.0f);
    Drive(0.0f, 240);
    EXPECT_NEAR(Pitch(), 0.5f, 0.01f) << "the pitch still follows the car";
}

// Both cars play the same effect asset, so stopping by effect would silence the other car too.
TEST_F(MiniCarSoundTest, DisablingTheCarFadesOutOnlyItsOwnLoop) {
    engine::SceneObject* other = engine::SceneObject::Create("OtherCar", nullptr, false);
    other->AddComponent<MiniCarSound>()->_carLoopSound = engine_;
    other->SetActive(true);
    Tick();
    ASSERT_EQ(Playing(engine_), 2);
    car_->SetActive(false);
    Frames(10);
    EXPECT_EQ(Playing(engine_), 1);
    car_->SetActive(true);
    Tick();
    EXPECT_EQ(Playing(engine_), 2) << "enabled again, the car starts its loop again";
}

class AdResetTest : public GameSoundHooksTest {
protected:
    void TearDown() override {
        // The remote configuration is shared between tests, so a rule switched on here must not
        // reach the next one.
        Remote::ResetForTests();
        GameSoundHooksTest::TearDown();
    }
    PauseManager* Hook() { return engine::SceneObject::Create("PauseManager")->AddComponent<PauseManager>(); }
};

TEST_F(AdResetTest, TheSubscriptionFollowsTheRuleFromTheNextFrame) {
    // The hook is subscribed when either flag is set. The steps also swap one flag for the other
    // while subscribed, where the count must stay one above the rest and not grow.
    struct Step {
        bool remote;
        bool playbackFlag;
        bool subscribed;
    } steps[] = {{false, false, false}, {true, false, true},   {true, true, true},
                 {false, true, true},   {false, false, false}, {true, false, true}};
    PauseManager* hook = Hook();
    const int others = AdsController::AfterRewarded.Count();
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.remote << s.playbackFlag);
        Remote::Config().doAudioResetAfterAd = s.remote ? 1 : 0;
        Playback().SetResetAfterAd(s.playbackFlag);
        Tick();
        EXPECT_EQ(hook->isSubscribed, s.subscribed);
        EXPECT_EQ(AdsController::AfterRewarded.Count(), others + (s.subscribed ? 1 : 0));
    }
    // The last step leaves the hook subscribed, so its destruction has to remove the handler.
    engine::Object::Destroy(&hook->sceneObject());
    Tick();
    EXPECT_EQ(AdsController::AfterRewarded.Count(), others) << "a destroyed hook hears no more ads";
}

TEST_F(AdResetTest, ARewardedAdResetsTheOutputAndPutsBackThePlayersSwitches) {
    Remote::Config().doAudioResetAfterAd = 1;
    SettingsSave* settings = Save::Instance().GetData<SettingsSave>();
    ASSERT_NE(settings, nullptr);
    settings->SetSounds(false);
    settings->SetMusic(true);
    Hook();
    SoundEffect* hum = Effect("Hum", 5.0);
    hum->loop = true;
    Playback().Play2D(hum);
    // The hook subscribes during a frame, so one must pass before the ad is raised.
    Tick();
    ASSERT_EQ(Playing(hum), 1);

    AdsController::AfterRewarded.Raise();
    EXPECT_FALSE(pauses_->IsPaused());
    Frames(70);
    EXPECT_EQ(Playing(hum), 1) << "a sound playing before the ad plays after the reset";
    EXPECT_FLOAT_EQ(Mixer("SfxBusVol"), -80.0f);
    EXPECT_FLOAT_EQ(Mixer("MusicBusVol"), 0.0f);
    EXPECT_TRUE(mixer_->IsSoundMutedInMixer());
}

TEST_F(AdResetTest, WithoutTheRuleAnAdLeavesTheMixerAlone) {
    Save::Instance().GetData<SettingsSave>()->SetSounds(false);
    Hook();
    Tick();
    AdsController::AfterRewarded.Raise();
    Frames(70);
    // The saved switch says sounds are off, so a reset would have brought this bus to -80; 0 shows
    // that none ran.
    EXPECT_FLOAT_EQ(Mixer("SfxBusVol"), 0.0f);
}

TEST_F(AdResetTest, TheRuleCountsAMissingAudioObjectAsOff) {
    engine::Object::Destroy(&audio_->sceneObject());
    Tick();
    EXPECT_FALSE(PauseManager::ShouldResetAudioAfterAd());
    PauseManager* hook = Hook();
    Tick();
    EXPECT_FALSE(hook->isSubscribed);
    // The remote flag alone is enough to subscribe without an audio object. Nothing is expected
    // after the ad is raised: the handler only has to get through it.
    Remote::Config().doAudioResetAfterAd = 1;
    Tick();
    ASSERT_TRUE(hook->isSubscribed);
    AdsController::AfterRewarded.Raise();
    Tick();
}

}  // namespace
}  // namespace vexa::test
