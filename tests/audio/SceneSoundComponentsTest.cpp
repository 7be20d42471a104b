/*
 * Checks the small components that scene objects carry to make sound: triggers, pause
 * registration, idle props, cinematic objects, event, particle and animation sounds. The fixture
 * adds mixer control and music modules to the shared Audio object, since some components act on
 * those instead of playing an effect. Most tests create an object inactive, fill in the
 * component's fields and then activate it, because enabling is what starts the behaviour. Results
 * are read as counts of playing effects, source state, or module state after frames of 1/60 s.
 */
#include <memory>
#include <string>
#include <vector>

#include "audio/Components/AnimationSound.h"
#include "audio/Components/AudioLoadingMuteObject.h"
#include "audio/Components/AudioSourceHelper.h"
#include "audio/Components/AudioSourcePauseable.h"
#include "audio/Components/CinematicAudioStateActivation.h"
#include "audio/Components/CinematicMusicClip.h"
#include "audio/Components/CinematicMusicClips.h"
#include "audio/Components/PropIdleSoundTrigger.h"
#include "audio/Components/SimpleSoundTrigger.h"
#include "audio/Components/SoundForEvent.h"
#include "audio/Components/SoundOnEnableDisable.h"
#include "audio/Components/SoundOnParticlePlay.h"
#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioMixer.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioSource;

class SceneSoundComponentsTest : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        mixer_ = audio_->sceneObject().AddComponent<AudioMixerControl>();
        music_ = audio_->sceneObject().AddComponent<MusicPlayer>();
        // The control gets its mixer before Audio gets the control, so the asset is in place by
        // the time the module is used.
        mixer_->SetMixer(&mixerAsset_);
        audio_->SetMixerControlModule(mixer_);
        audio_->SetMusicPlayerModule(music_);
    }
    // A trigger on a new object, set up before the object wakes.
    SimpleSoundTrigger* Trigger(const char* name, SoundEffect* onEnable, SoundEffect* onDisable) {
        engine::SceneObject* object = engine::SceneObject::Create(name, nullptr, false);
        auto* trigger = object->AddComponent<SimpleSoundTrigger>();
        trigger->loopSound = true;
        trigger->playSoundOnDisable = true;
        trigger->soundToPlayOnEnable = onEnable;
        trigger->soundToPlayOnDisable = onDisable;
        object->SetActive(true);
        return trigger;
    }

    // Held by value and passed on by address, so it has to live as long as the mixer control uses
    // it.
    engine::AudioMixer mixerAsset_;
    AudioMixerControl* mixer_ = nullptr;
    MusicPlayer* music_ = nullptr;
};

TEST_F(SceneSoundComponentsTest, DisablingALoopingTriggerStopsItsOwnLoopAndPlaysItsDisableSound) {
    SoundEffect* hum = Effect("Hum", 5.0);
    hum->loop = true;
    SoundEffect* click = Effect("Click", 0.5);
    SimpleSoundTrigger* first = Trigger("First", hum, click);
    // Both triggers play the same effect, so stopping by effect instead of by the trigger's own
    // sound would silence this one too.
    Trigger("Second", hum, click);
    Tick();
    ASSERT_EQ(Playing(hum), 2);
    first->sceneObject().SetActive(false);
    // Ten frames are about 0.17 s, so the half-second click is still playing when it is counted.
    Frames(10);
    EXPECT_EQ(Playing(hum), 1) << "the other trigger's loop goes on";
    EXPECT_EQ(Playing(click), 1) << "the disable sound is heard";
}

TEST_F(SceneSoundComponentsTest, APauseRegistrationComesBackWhenTheObjectIsEnabledAgain) {
    struct Case {
        const char* component;
        bool pauseable;
    };
    for (const Case& c : {Case{"helper", false}, Case{"pauseable", true}}) {
        SCOPED_TRACE(c.component);
        // Read anew for each case, because the object of the previous case ends active and still
        // registered.
        const int before = pauses_->registeredCount();
        engine::SceneObject* object = engine::SceneObject::Create(c.component);
        AudioSource* source = nullptr;
        if (c.pauseable) {
            // This component provides a source on its own object, while the helper in the other
            // branch has to be given one.
            source = object->AddComponent<AudioSourcePauseable>()->_audioSource.Get();
            ASSERT_NE(source, nullptr) << "the object's own source is added";
        } else {
            source = object->AddComponent<AudioSource>();
            object->AddComponent<AudioSourceHelper>()->_audioSource = source;
        }
        source->SetClip(Clip(4.0));
        source->loop = true;
        // The helper received its source only after it was added to an active object, so a frame
        // runs before the registration is counted.
        Tick();
        EXPECT_EQ(pauses_->registeredCount(), before + 1);
        // Disabling takes the source out of the pause manager at once, and enabling puts it back
        // without a frame in between.
        object->SetActive(false);
        EXPECT_EQ(pauses_->registeredCount(), before);
        object->SetActive(true);
        EXPECT_EQ(pauses_->registeredCount(), before + 1);
        source->Play();
        pauses_->PauseAllAudio();
        // A saved state exists only for sources the pause manager has reached, so this shows that
        // the renewed registration works and is not merely counted.
        EXPECT_NE(pauses_->SavedState(source), nullptr) << "the ad-time pause reaches it";
        pauses_->ResumeAllAudio();
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST_F(SceneSoundComponentsTest, APropIdleSoundNeedsClipsButNot3DSettings) {
    struct Case {
        const char* effect;
        bool clips;
        bool settings;
        bool plays;
    };
    for (const Case& c : {Case{"full", true, true, true}, Case{"no 3D settings", true, false, true},
                          Case{"no clips", false, true, false}}) {
        SCOPED_TRACE(c.effect);
        SoundEffect* effect = Effect(c.effect, 3.0);
        if (!c.clips) effect->clips.clear();
        if (c.settings) {
            effect->soundSettings3D = Settings3D();
            effect->soundSettings3D->maxDistance = 40.0f;
        }
        // Each case counts its own warnings, so messages from earlier cases must not remain.
        audioLog_.clear();
        engine::SceneObject* object = engine::SceneObject::Create(c.effect, nullptr, false);
        auto* prop = object->AddComponent<PropIdleSoundTrigger>();
        prop->soundToPlay = effect;
        prop->howFarAwayMultiplier = 0.5f;
        object->SetActive(true);
        Tick();
        AudioSource* source = prop->movingAudioSource();
        // Covers both ways of not playing, a missing source and a silent one; the branches below
        // then check what goes with each.
        EXPECT_EQ(source != nullptr && source->isPlaying(), c.plays);
        if (source != nullptr) {
            // The effect itself is not set to loop, so the looping comes from the prop.
            EXPECT_TRUE(source->loop);
            // The multiplier scales the effect's range: 40 × 0.5 = 20. Without 3D settings a range
            // of 250 is expected.
            EXPECT_FLOAT_EQ(source->maxDistance, c.settings ? 20.0f : 250.0f);
        } else {
            EXPECT_EQ(Logged("has no clips"), 1);
        }
    }
}

TEST_F(SceneSoundComponentsTest, APropFadesOutWhenDisabledAndStaysSilentUnlessItPlaysOnEnable) {
    SoundEffect* effect = Effect("Fan", 3.0);
    effect->enableFadeOut = true;
    effect->fadeOutDuration = 0.5f;
    engine::SceneObject* object = engine::SceneObject::Create("Fan", nullptr, false);
    auto* prop = object->AddComponent<PropIdleSoundTrigger>();
    prop->soundToPlay = effect;
    object->SetActive(true);
    // The first sound comes without playOnEnable being set; that flag matters when the prop is
    // enabled again later.
    Tick();
    AudioSource* source = prop->movingAudioSource();
    ASSERT_TRUE(source->isPlaying());
    EXPECT_EQ(pauses_->SavedState(source), nullptr);
    object->SetActive(false);
    Frames(15);  // a quarter second: fading on the shared host while the prop is inactive
    EXPECT_LT(source->volume, 1.0f);
    EXPECT_GT(source->volume, 0.0f);
    // Together with the frames above this makes 0.75 s, past the 0.5 s fade, so the source is
    // silent and stopped.
    Frames(30);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    Tick();
    // Being enabled again is not enough: with playOnEnable still unset the prop stays quiet.
    EXPECT_FALSE(source->isPlaying());
    prop->playOnEnable = true;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // The fade left the source at 0, so playing again has to restore the volume or the prop would
    // run unheard.
    EXPECT_FLOAT_EQ(source->volume, 1.0f) << "heard again, not left at the volume the fade ended on";
}

TEST_F(SceneSoundComponentsTest, LoadingAndCinematicObjectsDriveTheMixerStatesAndTheCinematicMusic) {
    engine::SceneObject* overlay = engine::SceneObject::Create("Overlay", nullptr, false);
    overlay->AddComponent<AudioLoadingMuteObject>();
    overlay->SetActive(true);
    EXPECT_TRUE(mixer_->MixerInLoadingState());
    overlay->SetActive(false);
    // Leaving the loading state takes time, so two seconds pass before the mixer is asked again.
    Frames(120);
    EXPECT_FALSE(mixer_->MixerInLoadingState());

    // Created active, unlike the overlay, so this first activation happens while the scene is
    // being set up and is taken back on the next frame.
    engine::SceneObject* cinematic = engine::SceneObject::Create("Cinematic");
    cinematic->AddComponent<CinematicAudioStateActivation>();
    EXPECT_TRUE(mixer_->MixerInCinematicState());
    Tick();
    EXPECT_FALSE(cinematic->activeSelf()) << "it switches itself off on its first frame";
    Frames(120);
    EXPECT_FALSE(mixer_->MixerInCinematicState());
    // The second activation stands for the cinematic really starting; it has to survive a full
    // second of frames.
    cinematic->SetActive(true);
    Frames(60);
    EXPECT_TRUE(cinematic->activeSelf()) << "a cinematic's activation lasts";
    EXPECT_TRUE(mixer_->MixerInCinematicState());

    engine::SceneObject* holder = engine::SceneObject::Create("Clips", nullptr, false);
    engine::SceneObject* clipObject = engine::SceneObject::Create("Theme");
    auto* theme = clipObject->AddComponent<CinematicMusicClip>();
    theme->clip = Clip(2.0);
    theme->vol = 0.4f;
    clipObject->SetActive(false);
    holder->AddComponent<CinematicMusicClips>()->cinematicMusicClip.emplace_back(clipObject);
    // The clip object is switched on before its holder, so that the holder's activation visibly
    // turns it off again.
    clipObject->SetActive(true);
    holder->SetActive(true);
    EXPECT_FALSE(clipObject->activeSelf()) << "the clip objects wait for their cinematic";
    // Enabling the clip object now is what starts the music, with the clip and volume set on its
    // component.
    clipObject->SetActive(true);
    EXPECT_EQ(music_->cinematicSource()->clip(), theme->clip.Get());
    EXPECT_FLOAT_EQ(music_->cinematicSource()->volume, 0.4f);
    EXPECT_TRUE(music_->cinematicSource()->isPlaying());
}

TEST_F(SceneSoundComponentsTest, ASoundForAnEventPlaysIn2DOr3DAndNothingWithoutASound) {
    SoundEffect* chime = Effect("Chime", 1.0);
    auto* event = engine::SceneObject::Create("Event")->AddComponent<SoundForEvent>();
    // With no sound assigned both calls must return without playing, and the same component has to
    // work once it gets one.
    event->Play();
    event->Play3D();
    Tick();
    EXPECT_EQ(Playing(chime), 0);
    event->soundToPlay = chime;
    event->Play();
    event->Play3D();
    // One from the 2D call and one from the 3D call; neither replaces the other.
    EXPECT_EQ(Playing(chime), 2);
}

TEST_F(SceneSoundComponentsTest, AnEnableSoundFadesOutOnlyOnItsOwnObjectWhenItIsDisabled) {
    SoundEffect* hum = Effect("Hum", 5.0);
    hum->loop = true;
    SoundEffect* thud = Effect("Thud", 1.0);
    std::vector<engine::SceneObject*> objects;
    for (const char* name : {"Door", "OtherDoor"}) {
        engine::SceneObject* object = engine::SceneObject::Create(name, nullptr, false);
        auto* sounds = object->AddComponent<SoundOnEnableDisable>();
        sounds->onEnable = hum;
        sounds->onDisable = thud;
        sounds->fadeTimeOnStop = 0.25f;
        object->SetActive(true);
        objects.push_back(object);
    }
    // Counted without running a frame, so enabling the object starts the sound directly.
    ASSERT_EQ(Playing(hum), 2);
    objects[0]->SetActive(false);
    EXPECT_EQ(Playing(thud), 1);
    // Six frames are 0.1 s of the 0.25 s fade, and a fading sound still counts as playing.
    // Eighteen frames, 0.3 s, are past its end.
    Frames(6);
    EXPECT_EQ(Playing(hum), 2) << "still fading";
    Frames(12);
    // The remaining one belongs to OtherDoor, which shares the effect but was not disabled.
    EXPECT_EQ(Playing(hum), 1);
}

TEST_F(SceneSoundComponentsTest, ALoopingParticleEffectSoundsAtEachWrapAndWhenItStartsAndStops) {
    // Clips of 30 s outlast the test, so each sound once started stays countable unless something
    // stops it.
    SoundEffect* start = Effect("Start", 30.0);
    SoundEffect* wrap = Effect("Wrap", 30.0);
    SoundEffect* stop = Effect("Stop", 30.0);
    engine::SceneObject* object = engine::SceneObject::Create("Sparks", nullptr, false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.duration = 2.0f;
    particles->main.loop = true;
    auto* sounds = object->AddComponent<SoundOnParticlePlay>();
    sounds->particleSystem = particles;
    sounds->onPlaySound = start;
    sounds->onEachLoopStartSound = wrap;
    sounds->onStopSound = stop;
    object->SetActive(true);
    Tick();
    EXPECT_EQ(Playing(start), 1);
    // About one second in, still inside the first two-second cycle, so no wrap has happened.
    Frames(60);
    EXPECT_EQ(Playing(wrap), 0) << "not on the first cycle";
    // After about five seconds the effect has wrapped at 2 s and at 4 s, which gives two wrap
    // sounds.
    Frames(240);
    EXPECT_EQ(Playing(wrap), 2) << "one per wrap in five seconds";
    particles->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    Frames(10);
    EXPECT_EQ(Playing(stop), 1);
    // The clip is far from its end, so the start sound was cut when the particles stopped.
    EXPECT_EQ(Playing(start), 0);
}

TEST_F(SceneSoundComponentsTest, AnimationSoundsPlayByKeyAndFadeOverTheGivenOrTheEffectsOwnTime) {
    SoundEffect* roar = Effect("Roar", 10.0);
    roar->fadeOutDuration = 1.0f;
    auto* sounds = engine::SceneObject::Create("Beast")->AddComponent<AnimationSound>();
    // Keys and values are matched by position, so the two lists must have the same order and
    // length.
    sounds->AnimSoundPair.keys = {"roar"};
    sounds->AnimSoundPair.values = {roar};
    sounds->PlaySound("growl");
    EXPECT_EQ(Playing(roar), 0);
    // Clears whatever the 2D call wrote, so the single warning below comes from PlaySound3D.
    ClearLog();
    sounds->PlaySound3D("growl");
    const std::vector<std::string> warnings = EngineFixture::Logged();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "No sound effect found for argument: growl");
    struct Case {
        float time;
        double silentAfter;
    };
    // A time of 0 falls back to the effect's own 1.0 s, while 2.0 is used as given.
    for (const Case& c : {Case{0.0f, 1.0}, Case{2.0f, 2.0}}) {
        SCOPED_TRACE(c.time);
        sounds->PlaySound("roar");
        sounds->PlaySound3D("roar");
        ASSERT_EQ(Playing(roar), 2);
        sounds->FadeOutSfx(roar, c.time);
        // Checks at 80 percent of the fade that both sounds still play: 48 frames for one second,
        // 96 for two.
        Frames(static_cast<int>(c.silentAfter * 60.0 * 0.8));
        EXPECT_EQ(Playing(roar), 2);
        // Goes on to about 110 percent, 68 frames in all for the one-second case; the extra two
        // make up for the fraction lost in the conversion.
        Frames(static_cast<int>(c.silentAfter * 60.0 * 0.3) + 2);
        EXPECT_EQ(Playing(roar), 0);
    }
}

}  // namespace
}  // namespace vexa::test
