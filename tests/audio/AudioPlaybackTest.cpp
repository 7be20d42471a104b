/*
 * Sends play requests through the playback engine and checks which of them sound, when, and with
 * what volume and pitch. A request may be refused by a pause, a disabled effect, the distance, the
 * minimum delay or a bad clip index; otherwise it gets a pooled source that is tracked under its
 * effect, or waits in that effect's queue. Stops, fades and multipliers then find their sources by
 * effect, owner or caller. Queue spacing follows game time, while call delays follow real time, so
 * several tests stop the time scale to tell the two apart.
 */
#include "audio/Modules/Playback/AudioPlayback.h"

#include <cmath>
#include <set>

#include "audio/Modules/Core/Sounds.h"
#include "audio/Modules/Playback/SoundRoutineHelper.h"
#include "engine/core/Time.h"
#include "framework/utils/Random.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioSource;
using engine::Vector3;

class AudioPlaybackTest : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        // Turned on because the first test reads the rendered samples back.
        engine::AudioOutput::SetCapturing(true);
    }
};

TEST_F(AudioPlaybackTest, APlayed2DEffectSoundsAtItsVolumeAndIsTracked) {
    SoundEffect* effect = Effect("Chime", 0.5);
    effect->volume = 0.5f;
    // The effect's volume and the call's volume multiply: 0.5 * 0.5 = 0.25. The tracker keeps the
    // same figure as the base volume.
    AudioSource* source = Playback().Play2D(effect, 0.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    EXPECT_FLOAT_EQ(Engine().tracker().GetBaseVolume(source), 0.25f);
    // Leaves only the samples of the next render in the buffer, whose middle is then tested for
    // sound.
    engine::AudioOutput::ClearCaptured();
    engine::AudioOutput::Render(4800);
    const auto& out = engine::AudioOutput::captured();
    ASSERT_FALSE(out.empty());
    EXPECT_GT(std::abs(out[out.size() / 2]), 0.01f) << "the clip is heard";
}

TEST_F(AudioPlaybackTest, MissingEffectsPlayNothingAndSayWhereTheyCameFrom) {
    EXPECT_EQ(Playback().Play2D(nullptr), nullptr);
    EXPECT_EQ(Playback().Play3D(nullptr, Vector3(0)), nullptr);
    // The cast selects the overload taking a transform, which reports under a name of its own.
    EXPECT_EQ(Playback().Play3D(nullptr, static_cast<engine::Transform*>(nullptr)), nullptr);
    EXPECT_EQ(Logged("Play2D called with null SoundEffect."), 1);
    EXPECT_EQ(Logged("Play3D called with null SoundEffect."), 1);
    EXPECT_EQ(Logged("Play3DTransform called with null SoundEffect."), 1);
    engine::Transform* crate = Point("Crate", Vector3(0));
    // The static helpers report through the engine log instead. Only the two 3D calls warn there;
    // the 2D one adds nothing, so the count is two.
    SoundEffect::Play3D(nullptr, crate);
    SoundEffect::Play3D(nullptr, nullptr);
    SoundEffect::Play2D(nullptr);
    const auto warnings = EngineFixture::Logged(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "[SoundEffect] Attempted to play a null SoundEffect. Transform: Crate. Method: Play3D()");
    EXPECT_EQ(warnings[1], "[SoundEffect] Attempted to play a null SoundEffect. Transform: None. Method: Play3D()");
    EXPECT_EQ(Engine().pool2D().inUseCount() + Engine().pool3D().inUseCount(), 0);
}

TEST_F(AudioPlaybackTest, TheConveniencesPlayFollowAndStopThroughTheSingleton) {
    SoundEffect* effect = Effect("Roar");
    // The fade lasts 3 frames, and the 6 frames after the stop leave room for it to finish.
    effect->fadeOutDuration = 0.05f;
    engine::Transform* beast = Point("Beast", Vector3(0, 0, 1));
    SoundEffect::Play3D(effect, beast);
    SoundEffect::Play2D(effect);
    ASSERT_EQ(Playing(effect), 2);
    // Moving the followed transform must not cost the 3D sound its source.
    beast->SetPosition(Vector3(0, 0, 2));
    Tick();
    EXPECT_TRUE(Engine().pool3D().inUseCount() == 1);
    SoundEffect::Stop(effect);
    Frames(6);
    EXPECT_EQ(Playing(effect), 0);
}

TEST_F(AudioPlaybackTest, NothingStartsWhileTheAudioIsPausedOrTheEffectIsDisabled) {
    SoundEffect* effect = Effect();
    pauses_->PauseAllAudio();
    EXPECT_EQ(Playback().Play2D(effect), nullptr);
    // Resuming before the effect is disabled makes each refusal stand on its own cause.
    pauses_->ResumeAllAudio(false);
    effect->enabled = false;
    EXPECT_EQ(Playback().Play2D(effect), nullptr);
    effect->enabled = true;
    EXPECT_NE(Playback().Play2D(effect), nullptr);
}

TEST_F(AudioPlaybackTest, TheDistanceGateMeasuresFromTheListenerAndStillCountsTheStartForTheMinimumDelay) {
    SoundEffect* effect = Effect("Far");
    // The gate applies only with this flag off.
    effect->ignoreDistanceCheck = false;
    EXPECT_NE(Playback().Play3D(effect, Vector3(5, 0, 0)), nullptr) << "exactly at the default range of 5";
    EXPECT_EQ(Playback().Play3D(effect, Vector3(5.01f, 0, 0)), nullptr);
    EXPECT_EQ(Logged("Sound effect 'Far' is too far from the listener"), 1);
    // The point at 24 is now 4 units away, although it would have been out of range from the old
    // position.
    listener_->transform().SetPosition(Vector3(20, 0, 0));
    EXPECT_NE(Playback().Play3D(effect, Vector3(24, 0, 0)), nullptr) << "the listener moved";

    SoundEffect* limited = Effect("Limited");
    limited->ignoreDistanceCheck = false;
    limited->minimumTimeBetweenCalls = 0.1f;
    // Refused for distance, being 80 units from the moved listener, yet it starts the 0.1 s wait.
    // The next call is right at the listener and fails on that wait alone.
    EXPECT_EQ(Playback().Play3D(limited, Vector3(100, 0, 0)), nullptr);
    EXPECT_EQ(Playback().Play3D(limited, Vector3(20, 0, 0)), nullptr) << "the refused start still counts";
    Tick(0.11);
    EXPECT_NE(Playback().Play3D(limited, Vector3(20, 0, 0)), nullptr);
}

TEST_F(AudioPlaybackTest, ALoopingEffectIgnoresTheMinimumTimeAndTheConcurrencyLimit) {
    SoundEffect* effect = Effect("Fire");
    effect->loop = true;
    // Either this delay or the limit of one below would refuse the second call if looping did not
    // exempt the effect.
    effect->minimumTimeBetweenCalls = 10.0f;
    effect->MaxConcurrentSounds = 1;
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(Playback().Play2D(effect), nullptr) << i;
    EXPECT_EQ(Playing(effect), 3);
}

TEST_F(AudioPlaybackTest, AFullQueueDropsItsOldestAndStartsTheRestOneSpacingApartOnGameTime) {
    // Even at the highest pitch used, 2.1, a 5 s clip lasts about 2.4 s, so every sound that
    // started is still playing when the last count is taken.
    SoundEffect* effect = Effect("Coin", 5.0);
    effect->QueueThisSound = true;
    // Zero sets no limit here: all eleven sounds end up playing at once, and only the spacing
    // holds them back.
    effect->MaxConcurrentSounds = 0;
    effect->minimumTimeBetweenQueuedSoundsOfThisType = 0.05f;
    std::vector<engine::AudioSource*> started;
    // The pitch marks each call with its index, from 1.0 for the first to 2.1 for the twelfth. A
    // queued call returns null even when its sound starts at once.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Playback().Play2D(effect, 1.0f, true, 0, nullptr, nullptr, 1.0f + 0.1f * i), nullptr);
    EXPECT_EQ(Playing(effect), 1) << "the first starts during its own call";
    EXPECT_EQ(Engine().queuedCount(effect), 10) << "the 2nd was displaced by the 12th";
    auto pitches = [&] {
        std::set<int> seen;
        for (AudioSource* s : Engine().tracker().GetAllAudioSourcesForEffect(effect))
            seen.insert(static_cast<int>(std::lround((s->pitch - 1.0f) * 10.0f)));
        return seen;
    };
    EXPECT_EQ(pitches(), (std::set<int>{0}));
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(Playing(effect), 1) << "the queue waits on game time";
    engine::Time::SetTimeScale(1.0f);
    Frames(4);  // 0.067 s: one more
    EXPECT_EQ(Playing(effect), 2);
    // Nine sounds still wait. At 0.05 s apart they need 0.45 s, and 30 frames give 0.5 s.
    Frames(30);
    EXPECT_EQ(pitches(), (std::set<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "all but the displaced 2nd";
    EXPECT_EQ(Engine().queuedCount(effect), 0);
}

TEST_F(AudioPlaybackTest, QueueCapacityRoundsHalvesToEven) {
    struct Case {
        float size;
        int held;
    };
    // The two halves go opposite ways: 2.5 holds 2 and 3.5 holds 4. Rounding halves up would hold
    // 3 in the first case, and cutting off the fraction would hold 3 in the second.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.4f, 2}, Case{2.6f, 3}}) {
        SoundEffect* effect = Effect("Queued");
        effect->QueueThisSound = true;
        effect->maxQueueSize = c.size;
        effect->MaxConcurrentSounds = 0;
        // One of the eight calls starts at once and seven are left to compete for places, more
        // than any of these capacities.
        for (int i = 0; i < 8; ++i)
            Playback().Play2D(effect);
        EXPECT_EQ(Engine().queuedCount(effect), c.held) << c.size;
    }
}

TEST_F(AudioPlaybackTest, TwoEffectsOfOneNameKeepTheirOwnQueues) {
    // The names are equal on purpose, so queues kept by name instead of by effect would mix the
    // two.
    SoundEffect* fast = Effect("Tick");
    SoundEffect* slow = Effect("Tick");
    for (SoundEffect* e : {fast, slow}) {
        e->QueueThisSound = true;
        e->MaxConcurrentSounds = 0;
        e->maxQueueSize = 3.0f;
    }
    fast->minimumTimeBetweenQueuedSoundsOfThisType = 0.01f;
    slow->minimumTimeBetweenQueuedSoundsOfThisType = 10.0f;
    // Four calls each make one sound that plays and three that fill the queue exactly.
    for (int i = 0; i < 4; ++i) {
        Playback().Play2D(fast);
        Playback().Play2D(slow);
    }
    EXPECT_EQ(Engine().queuedCount(fast), 3);
    EXPECT_EQ(Engine().queuedCount(slow), 3);
    // 10 frames are 0.167 s, ample for three spacings of 0.01 s and nowhere near the 10 s of the
    // slow effect.
    Frames(10);
    EXPECT_EQ(Playing(fast), 4) << "the fast one's spacing is its own";
    EXPECT_EQ(Playing(slow), 1);
}

TEST_F(AudioPlaybackTest, RandomButNoRepeatNeverPlaysOneClipTwiceInARow) {
    SoundEffect* effect = Effect("Step");
    // With just two clips, never repeating means strictly alternating, so any repeat in the 50
    // picks is a failure.
    effect->clips.push_back(Clip(1.0));
    effect->mode = SoundEffect::Mode::RandomButNoRepeat;
    effect->MaxConcurrentSounds = 0;
    std::vector<int> picks;
    // Asks for the index directly, without starting sounds.
    for (int i = 0; i < 50; ++i)
        picks.push_back(Engine().ChooseClipIndex(effect, false, 0));
    EXPECT_EQ(picks.front(), 1) << "the first play avoids clip 0";
    for (size_t i = 1; i < picks.size(); ++i)
        EXPECT_NE(picks[i], picks[i - 1]) << i;
}

TEST_F(AudioPlaybackTest, AForcedIndexOutsideTheClipsPlaysNothingAndKeepsTheReservations) {
    SoundEffect* effect = Effect("One");
    effect->MaxConcurrentSounds = 2;
    // The effect has a single clip, so index 1 is the first one out of range. The concurrency
    // reservation is released within the call, while the source itself goes back later.
    EXPECT_EQ(Playback().Play2D(effect, 1.0f, true, 1), nullptr);
    EXPECT_EQ(Logged("Invalid clip index 1 for 'One'."), 1);
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(effect), 0);
    EXPECT_EQ(Engine().pool2D().inUseCount(), 1) << "given back at the next pass";
    Tick();
    EXPECT_EQ(Engine().pool2D().inUseCount(), 0);
    // An empty clip list is a separate case with its own message, even when no index is forced.
    effect->clips.clear();
    EXPECT_EQ(Playback().Play2D(effect), nullptr);
    EXPECT_EQ(Logged("No clips assigned to sound effect 'One'."), 1);
}

TEST_F(AudioPlaybackTest, AFadeInIsCutToFitAShortClip) {
    SoundEffect* effect = Effect("Swish", 0.2);
    effect->enableFadeIn = true;
    // The fade is longer than the whole clip. Uncut, it would still be well short of full volume
    // when the clip ends at 0.2 s.
    effect->fadeInDuration = 0.5f;
    AudioSource* source = Playback().Play2D(effect);
    ASSERT_NE(source, nullptr);
    Frames(10);  // 0.167 s
    EXPECT_LT(source->volume, 1.0f);
    Frames(2);  // 0.2 s: past 0.19 s
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(AudioPlaybackTest, MultipliersScaleFromTheStartingValuesAndAnInfinitePitchIsIgnored) {
    SoundEffect* effect = Effect("Motor");
    effect->volume = 0.8f;
    engine::SceneObject* caller = engine::SceneObject::Create("Caller");
    // The caller is passed here so that the pitch change below can single out this sound; its
    // starting pitch is 1.5.
    AudioSource* mine = Playback().Play2D(effect, 1.0f, false, 0, caller, nullptr, 1.5f);
    AudioSource* other = Playback().Play2D(effect);
    ASSERT_NE(mine, nullptr);
    Playback().MultiplyVolume(effect, 0.5f);
    // Repeating the call does not compound: both times the result is 0.8 * 0.5 = 0.4, never 0.2.
    Playback().MultiplyVolume(effect, 0.5f);
    EXPECT_FLOAT_EQ(mine->volume, 0.4f);
    EXPECT_FLOAT_EQ(other->volume, 0.4f);
    // Scales from the starting pitch as well, 1.5 * 2 = 3, and only for sounds started by this
    // caller.
    Playback().MultiplyPitch(effect, 2.0f, nullptr, caller);
    EXPECT_FLOAT_EQ(mine->pitch, 3.0f);
    EXPECT_FLOAT_EQ(other->pitch, 1.0f) << "another caller's sound";
    // Neither infinity nor NaN may reach a source, so the pitch stays at 3.
    Playback().MultiplyPitch(effect, INFINITY);
    Playback().MultiplyPitch(effect, NAN);
    EXPECT_FLOAT_EQ(mine->pitch, 3.0f);
}

TEST_F(AudioPlaybackTest, StoppingAnEffectFadesItOnlyWhenItsFadeOutIsOn) {
    SoundEffect* fading = Effect("Fading");
    SoundEffect* abrupt = Effect("Abrupt");
    abrupt->enableFadeOut = false;
    AudioSource* a = Playback().Play2D(fading);
    AudioSource* b = Playback().Play2D(abrupt);
    // Without a fade the source is silent as soon as the call returns, with no frame in between.
    Playback().StopAllSoundEffects(abrupt);
    EXPECT_FALSE(b->isPlaying());
    Playback().StopAllSoundEffects(fading);
    EXPECT_TRUE(a->isPlaying()) << "fading over 0.0125 s";
    // The fade is shorter than one frame of 0.0167 s, but it still needs frames to run.
    Frames(2);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(AudioPlaybackTest, AnOwnersSoundsFadeOutTogetherAndOthersPlayOn) {
    SoundEffect* growl = Effect("Growl");
    SoundEffect* step = Effect("Step");
    engine::Transform* wolf = Point("Wolf", Vector3(0));
    // The three sounds overlap in pairs: g and s share the owner, g and the unowned one share the
    // effect. A stop that matched on one of the two alone would hit the wrong sound.
    AudioSource* g = Playback().Play2D(growl, 1.0f, false, 0, nullptr, wolf);
    AudioSource* s = Playback().Play2D(step, 1.0f, false, 0, nullptr, wolf);
    AudioSource* unowned = Playback().Play2D(growl);
    Playback().FadeoutStopAllEffectForOwner(step, wolf);
    Frames(5);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(g->isPlaying());
    // Matches on the owner whatever the effect, so the other growl, which has no owner, keeps
    // playing.
    Playback().FadeoutStopAllOwnerSounds(wolf);
    Frames(5);
    EXPECT_FALSE(g->isPlaying());
    EXPECT_TRUE(unowned->isPlaying());
}

TEST_F(AudioPlaybackTest, ExtraEntriesAreRequestedEvenWhenTheMainSoundIsRefused) {
    SoundEffect* main = Effect("Main");
    SoundEffect* extra = Effect("Extra");
    // The 0.5 in the entry scales the volume of the extra sound, which is why it is found playing
    // at 0.5.
    main->ExtraSoundEffectsEntries.push_back({extra, 0.5f, 1.0f, 0.0f});
    main->enabled = false;
    EXPECT_EQ(Playback().Play2D(main), nullptr);
    ASSERT_EQ(Playing(extra), 1);
    EXPECT_FLOAT_EQ(Engine().tracker().GetAllAudioSourcesForEffect(extra)[0]->volume, 0.5f);
}

TEST_F(AudioPlaybackTest, ACallDelayStartsTheSoundLaterOnRealTime) {
    SoundEffect* effect = Effect("Later");
    // With game time stopped, the sound can start only if its delay counts real time.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(Playback().Play2D(effect, 1.0f, false, 0, nullptr, nullptr, 1.0f, 0.1f), nullptr);
    EXPECT_EQ(Playing(effect), 0);
    // 8 frames are 0.133 s, past the delay of 0.1 s.
    Frames(8);
    EXPECT_EQ(Playing(effect), 1);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioPlaybackTest, APlayDelayedEffectIsTrackedOnceItsStartArrives) {
    SoundEffect* effect = Effect("Thunder", 0.5);
    effect->playDelayed = true;
    // Equal ends of the range fix the delay at 0.2 s, which makes the frame counts below
    // predictable.
    effect->playDelayedSlider = {0.2f, 0.2f};
    AudioSource* source = Playback().Play2D(effect);
    ASSERT_NE(source, nullptr);
    // The caller gets the source at once, but the tracker learns of it only when the sound begins.
    EXPECT_FALSE(Engine().tracker().IsTracked(source));
    // Halfway through the delay the source is neither heard nor tracked, and the pool must still
    // count it as in use rather than take it back.
    Frames(6);
    EXPECT_EQ(Engine().pool2D().inUseCount(), 1);
    // 14 frames in all are 0.233 s, past the start.
    Frames(8);
    EXPECT_TRUE(Engine().tracker().IsTracked(source));
    EXPECT_FLOAT_EQ(source->volume, 1.0f);
}

TEST_F(AudioPlaybackTest, TheSoundSetPlaysItsNamedSoundsAndSkipsUnknownOnes) {
    Sounds sounds;
    SoundEffect* click = Effect("Click");
    // Names and effects are two lists matched by position, so "Missing" is a known name with no
    // effect behind it.
    sounds.SetSoundDictionary({{"Click", "Missing"}, {click, nullptr}});
    engine::Transform* button = Point("Button", Vector3(0, 0, 1));
    sounds.Play2D("Click");
    sounds.Play3D("Click", button);
    sounds.Play2D("Missing");
    // One sound from the 2D call and one from the 3D call; the pool count below confirms that the
    // second used a 3D source.
    EXPECT_EQ(Playing(click), 2);
    EXPECT_EQ(Engine().pool3D().inUseCount(), 1);
    EXPECT_EQ(Logged("Play2D called with null SoundEffect."), 1) << "the missing one reaches no source";
}

TEST_F(AudioPlaybackTest, TheConfiguratorsDelayedCallWaitsOnRealTime) {
    int calls = 0;
    engine::Time::SetTimeScale(0.0f);
    SoundRoutineHelper::Instance().StartRoutine(Engine().configurator().DelayedCallRoutine(0.1f, [&] { ++calls; }));
    // 5 frames are 0.083 s, still short of the 0.1 s delay, and 7 frames are 0.117 s.
    Frames(5);
    EXPECT_EQ(calls, 0);
    Frames(2);
    EXPECT_EQ(calls, 1);
    // A null callback is accepted: the routine runs past its delay and ends with nothing to call.
    SoundRoutineHelper::Instance().StartRoutine(Engine().configurator().DelayedCallRoutine(0.1f, nullptr));
    Frames(8);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace vexa::test
