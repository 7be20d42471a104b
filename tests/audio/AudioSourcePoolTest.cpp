/*
 * Takes pooled audio sources through their whole life: handed out, played, following a target,
 * ended and given back. Some tests build a pool of their own and call UpdatePool by hand, which
 * isolates its bookkeeping; others play through Playback() and let frames update the engine's
 * pools and tracker. The pool counts and the tracker's entries have to agree at the end of a
 * sound, so several tests check both. Timing is counted in frames of about 1/60 s, which ties
 * frame counts to clip lengths.
 */
#include "audio/Modules/Playback/AudioSourcePool.h"

#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "audio/Modules/Playback/AudioTracker.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Time.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioSource;
using engine::Vector3;

class AudioSourcePoolTest : public PlaybackFixture {};

// The 16 idle sources made up front are part of the 256. Were they left out of the count, the pool
// would hand out 272 before refusing. The 2D pool serving afterwards shows that the limit applies
// to each pool separately.
TEST_F(AudioSourcePoolTest, AtTheVoiceLimitAPoolRefusesWithItsInitialSourcesCountedAndTheOtherPoolStillServes) {
    SoundEffect* effect = Effect("Crowd");
    AudioSourcePool& pool3D = Engine().pool3D();
    ASSERT_EQ(pool3D.idleCount(), 16);
    for (int i = 0; i < 256; ++i)
        ASSERT_NE(pool3D.GetFreeAudioSource(effect, nullptr), nullptr) << "source " << i + 1;
    EXPECT_EQ(pool3D.inUseCount(), 256);
    EXPECT_EQ(pool3D.GetFreeAudioSource(effect, nullptr), nullptr);
    EXPECT_EQ(Logged("AudioSourcePool: Maximum total voices (256) reached. Cannot allocate new AudioSource for "
                     "'Crowd'."),
              1);
    EXPECT_NE(Engine().pool2D().GetFreeAudioSource(effect, nullptr), nullptr);
}

TEST_F(AudioSourcePoolTest, ASourceDestroyedWhileInUseGivesItsVoiceBack) {
    // The last argument is the voice limit: two requests succeed and the third is refused, so the
    // pool is full before a source is destroyed.
    AudioSourcePool pool(nullptr, "Pool", 0, true, 2);
    AudioSource* first = pool.GetFreeAudioSource(nullptr, nullptr);
    ASSERT_NE(pool.GetFreeAudioSource(nullptr, nullptr), nullptr);
    ASSERT_EQ(pool.GetFreeAudioSource(nullptr, nullptr), nullptr);
    engine::Object::Destroy(&first->sceneObject());
    // Destroy takes effect during the frame, so the tick must come before UpdatePool, which then
    // finds the source gone and lowers the count.
    Tick();
    pool.UpdatePool();
    EXPECT_NE(pool.GetFreeAudioSource(nullptr, nullptr), nullptr) << "a voice lost with its object stays free";
}

TEST_F(AudioSourcePoolTest, AFinishedSoundIsBackInItsPoolAndUntrackedInTheSamePass) {
    SoundEffect* effect = Effect("Blip", 0.05);
    AudioSource* source = Playback().Play2D(effect);
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(Engine().tracker().IsTracked(source));
    EXPECT_EQ(Engine().pool2D().inUseCount(), 1);
    Frames(6);  // 0.1 s: the clip has ended
    EXPECT_FALSE(Engine().tracker().IsTracked(source));
    EXPECT_EQ(Engine().pool2D().inUseCount(), 0);
    EXPECT_FALSE(source->sceneObject().activeInHierarchy());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_EQ(Playback().Play2D(effect), source) << "the next request takes the source given back";
}

// The car is switched off before it moves to 3, so a source still at 2 proves that it stopped
// following at once. Switching the car back on leaves it at 3, which would expose a source that
// took up following again.
TEST_F(AudioSourcePoolTest, ASourceWhoseTargetIsDeactivatedStaysWhereItWasAndIsGivenBackWhenItEnds) {
    SoundEffect* effect = Effect("Engine", 0.5);
    engine::Transform* car = Point("Car", Vector3(1, 0, 0));
    AudioSource* source = Playback().Play3D(effect, car);
    ASSERT_NE(source, nullptr);
    car->SetPosition(Vector3(2, 0, 0));
    Tick();
    EXPECT_EQ(source->transform().position(), Vector3(2, 0, 0));
    car->sceneObject().SetActive(false);
    car->SetPosition(Vector3(3, 0, 0));
    Tick();
    EXPECT_TRUE(Engine().pool3D().IsOrphaned(source));
    car->sceneObject().SetActive(true);
    Tick();
    EXPECT_EQ(source->transform().position(), Vector3(2, 0, 0)) << "an orphan never follows again";
    EXPECT_TRUE(source->isPlaying());
    // 40 frames are about 0.67 s, longer than the 0.5 s clip, so the orphan has ended and its mark
    // must be cleared along with its use.
    Frames(40);
    EXPECT_EQ(Engine().pool3D().inUseCount(), 0);
    EXPECT_FALSE(Engine().pool3D().IsOrphaned(source));
}

// A stopped source normally counts as finished. Without focus a stopped loop must be kept, and the
// first tick after focus returns gives it back.
TEST_F(AudioSourcePoolTest, ALoopingSourceThatStoppedStaysOutOfThePoolWhileTheGameHasNoFocus) {
    SoundEffect* effect = Effect("Hum");
    effect->loop = true;
    AudioSource* source = Playback().Play2D(effect);
    ASSERT_NE(source, nullptr);
    engine::Application::RaiseFocus(false);
    source->Stop();
    Frames(3);
    EXPECT_EQ(Engine().pool2D().inUseCount(), 1);
    EXPECT_TRUE(Engine().tracker().IsTracked(source)) << "kept whole, loop flag and all, for when focus returns";
    engine::Application::RaiseFocus(true);
    Tick();
    EXPECT_EQ(Engine().pool2D().inUseCount(), 0);
}

TEST_F(AudioSourcePoolTest, ADelayedSourceStaysOutOfThePoolUntilItsScheduledTime) {
    AudioSourcePool pool(nullptr, "Pool", 1, false, 4);
    AudioSource* source = pool.GetFreeAudioSource(nullptr, nullptr);
    // The source is never played, so this mark alone keeps it in use. 20 frames reach about 0.33
    // s, short of the 0.5 s start; 15 more reach about 0.58 s, past it.
    pool.MarkAsDelayed(source, engine::Time::realtimeSinceStartup() + 0.5);
    Frames(20);
    pool.UpdatePool();
    EXPECT_EQ(pool.inUseCount(), 1) << "not playing, but its start is still ahead";
    Frames(15);
    pool.UpdatePool();
    EXPECT_EQ(pool.inUseCount(), 0);
}

// The cutoff falls in a straight line from 22000 at distance 0 to 1000 at MaxAirAbsorptionDistance
// and stays there beyond it. At 2.5 of 5 it is 22000 - 0.5 x 21000 = 11500. maxDistance is set to
// 500 so that a cutoff scaled by the wrong range would show.
TEST_F(AudioSourcePoolTest, AirAbsorptionDullsAFollowedSoundLinearlyOverItsRange) {
    SoundEffect* effect = Effect("Shot");
    SoundSettings3D* settings = Settings3D();
    settings->EnableAirAbsorption = true;
    settings->maxDistance = 500.0f;
    settings->MaxAirAbsorptionDistance = 5.0f;
    effect->soundSettings3D = settings;
    struct Case {
        float distance;
        float cutoff;
    };
    for (const Case c : {Case{0.0f, 22000.0f}, Case{2.5f, 11500.0f}, Case{5.0f, 1000.0f}, Case{9.0f, 1000.0f}}) {
        engine::Transform* target = Point("Target", Vector3(0, 0, 1));
        AudioSource* source = Playback().Play3D(effect, target);
        ASSERT_NE(source, nullptr);
        // The target moves only after the sound has started, so the cutoff must be worked out
        // again while following.
        target->SetPosition(Vector3(0, 0, c.distance));
        Tick();
        auto* filter = Engine().pool3D().HolderOf(source)->Filter.Get();
        EXPECT_TRUE(filter->enabled());
        EXPECT_NEAR(filter->cutoffFrequency, c.cutoff, 0.5f) << "at " << c.distance;
        Playback().StopAllSoundEffects(effect);
        Frames(2);
    }
}

// Pitch is clamped to -3..3 first and multiplied afterwards. For 5 x 0.5 that gives 3 x 0.5 = 1.5,
// where the other order would give 2.5.
TEST_F(AudioSourcePoolTest, PitchIsHeldToItsRangeBeforeTheCallersMultiplier) {
    struct Case {
        float pitch;
        float multiplier;
        float heard;
    };
    for (const Case c :
         {Case{5.0f, 1.0f, 3.0f}, Case{5.0f, 0.5f, 1.5f}, Case{-5.0f, 1.0f, -3.0f}, Case{0.8f, 2.0f, 1.6f}}) {
        SoundEffect* effect = Effect("Squeak");
        effect->pitch = c.pitch;
        AudioSource* source = Playback().Play2D(effect, 1.0f, false, 0, nullptr, nullptr, c.multiplier);
        ASSERT_NE(source, nullptr);
        EXPECT_FLOAT_EQ(source->pitch, c.heard) << c.pitch << " x " << c.multiplier;
    }
}

TEST_F(AudioSourcePoolTest, UntrackingASourceNeverTrackedStillTellsTheListeners) {
    SoundEffect* effect = Effect();
    AudioTracker& tracker = Engine().tracker();
    std::vector<SoundEffect*> told;
    tracker.OnUntrackAudioSource.Add(this, [&](SoundEffect* e) { told.push_back(e); });
    AudioSource* stray = engine::SceneObject::Create("Stray")->AddComponent<AudioSource>();
    tracker.UntrackAudioSource(effect, stray);
    EXPECT_EQ(told, std::vector<SoundEffect*>{effect});
    // The listener captures a local vector by reference, so it must be removed before the test
    // returns.
    tracker.OnUntrackAudioSource.Remove(this);
}

TEST_F(AudioSourcePoolTest, AnOwnersEntryGoesWhenItsLastSoundEnds) {
    SoundEffect* effect = Effect("Step", 0.05);
    // Twenty sounds of this one effect have to overlap, and 0 here does not hold them back.
    effect->MaxConcurrentSounds = 0;
    for (int i = 0; i < 20; ++i) {
        engine::Transform* owner = Point("Walker", Vector3(0));
        Playback().Play2D(effect, 1.0f, false, 0, nullptr, owner);
        // Each owner goes while its sound is still playing, so the entry has to outlive the owner
        // and be dropped by the end of the sound.
        engine::Object::Destroy(&owner->sceneObject());
    }
    EXPECT_EQ(Engine().tracker().ownerCount(), 20);
    Frames(6);
    EXPECT_EQ(Engine().tracker().ownerCount(), 0) << "owners long gone must not pile up over a session";
}

}  // namespace
}  // namespace vexa::test
