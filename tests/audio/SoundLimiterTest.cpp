/*
 * Covers the two checks a sound passes before it starts: a minimum time since an earlier start,
 * and a limit on how many sounds run at once. The timing tests call a fresh MinimumDelayLimiter
 * directly and move real time on between calls. The concurrency tests go through Play2D, then
 * compare the engine's reservations with the sounds that are playing. A reservation stands for a
 * start still ahead, so it has to be gone once the sound has ended or its start has failed.
 */
#include "audio/Modules/Playback/SoundLimiter.h"

#include "audio/Modules/Playback/MinimumDelayLimiter.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

using engine::AudioSource;
using engine::Vector3;
using Mode = SoundEffect::InstanceLimitMode;

class SoundLimiterTest : public PlaybackFixture {
protected:
    // Advances real time by `seconds` in one frame.
    void Wait(double seconds) { Tick(seconds); }
};

TEST_F(SoundLimiterTest, AMinimumTimeRefusesTooEarlyAStartAndPassesOneJustPastIt) {
    MinimumDelayLimiter limiter;
    SoundEffect* effect = Effect("Click");
    effect->minimumTimeBetweenCalls = 0.1f;
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(effect, nullptr, nullptr)) << "the first start after start-up";
    Wait(0.05);
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(effect, nullptr, nullptr));
    EXPECT_EQ(Logged("Cannot play 'Click': minimum time between calls not met (0.05s < 0.1s)."), 1);
    // This makes 0.05 + 0.0502 = 0.1002 s since the accepted start, just past the 0.1 s minimum.
    // Had the refusal been recorded as a start, only 0.0502 s would count and the next call would
    // fail.
    Wait(0.0502);
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(effect, nullptr, nullptr)) << "a refusal records nothing";
}

// Both starts of a case fall in the same frame, so no time passes between them and the second gets
// through only if its key differs from the first. Without a target or context there is no key, and
// two such starts block each other as in global mode.
TEST_F(SoundLimiterTest, EachLimitModeKeysItsStartsAndOneWithoutItsKeyIsLimitedPerEffect) {
    struct Case {
        const char* what;
        Mode mode;
        bool firstTarget;   // the first start has a target ("A")
        bool secondTarget;  // the second start has a target, "B" when `otherKey`, else "A"
        bool otherKey;
        bool secondPasses;
    };
    const Case cases[] = {
        {"global, any target", Mode::Global, true, true, true, false},
        {"per transform, same target", Mode::PerTransform, true, true, false, false},
        {"per transform, other target", Mode::PerTransform, true, true, true, true},
        {"per transform, no target twice", Mode::PerTransform, false, false, false, false},
        {"per position, not moved", Mode::PerVector3, true, true, false, false},
        {"per position, another point", Mode::PerVector3, true, true, true, true},
        {"per context, no context twice", Mode::PerContext, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A new limiter for each case keeps the starts of earlier cases out of the result.
        MinimumDelayLimiter limiter;
        SoundEffect* effect = Effect(c.what);
        effect->minimumTimeBetweenCalls = 1.0f;
        effect->instanceLimitMode = c.mode;
        engine::Transform* a = Point("A", Vector3(1, 0, 0));
        // B lies only 0.001 away from A, so the per-position case also shows that points this
        // close still count as different.
        engine::Transform* b = Point("B", Vector3(1, 0, 0.001f));
        EXPECT_TRUE(limiter.CanPlayByMinimumDelay(effect, c.firstTarget ? a : nullptr, nullptr)) << c.what;
        engine::Transform* second = c.secondTarget ? (c.otherKey ? b : a) : nullptr;
        EXPECT_EQ(limiter.CanPlayByMinimumDelay(effect, second, nullptr), c.secondPasses) << c.what;
    }
}

TEST_F(SoundLimiterTest, PerContextStartsAreKeyedByTheCaller) {
    MinimumDelayLimiter limiter;
    SoundEffect* effect = Effect("Bark");
    effect->minimumTimeBetweenCalls = 1.0f;
    effect->instanceLimitMode = Mode::PerContext;
    engine::SceneObject* dog = engine::SceneObject::Create("Dog");
    engine::SceneObject* cat = engine::SceneObject::Create("Cat");
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(effect, nullptr, dog));
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(effect, nullptr, cat));
    // The cat's start in between does not replace the dog's: each caller keeps its own last start
    // time.
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(effect, nullptr, dog));
}

TEST_F(SoundLimiterTest, AGroupDelayComesOnTopOfEachMembersOwnMinimum) {
    MinimumDelayLimiter limiter;
    PolyGroup* group = Group(15);
    group->UseSoundEffectMinimumTime = false;
    group->MinimumDelayForGroup = 0.01f;
    SoundEffect* first = Effect("Coin1");
    SoundEffect* second = Effect("Coin2");
    first->PolyGroup = group;
    second->PolyGroup = group;
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(first, nullptr, nullptr));
    // Coin2 has not started before, so what refuses it is the group's time, set by Coin1 in this
    // same frame.
    EXPECT_FALSE(limiter.CanPlayByMinimumDelay(second, nullptr, nullptr));
    EXPECT_EQ(Logged("Cannot play 'Coin2': group 'Group' minimum delay not met (0.00s < 0.01s)."), 1);
    Wait(0.02);
    EXPECT_TRUE(limiter.CanPlayByMinimumDelay(second, nullptr, nullptr));
}

// An entry matters only for 0.05 s, about five starts at 0.01 s apart. Without removal the 2000
// positions would leave 2000 entries; the bound of 300 leaves room for old ones to be cleared in
// batches.
TEST_F(SoundLimiterTest, StartsAtEverNewPositionsDoNotPileUpEntries) {
    MinimumDelayLimiter limiter;
    SoundEffect* effect = Effect("Drip");
    effect->minimumTimeBetweenCalls = 0.05f;
    effect->instanceLimitMode = Mode::PerVector3;
    engine::Transform* drop = Point("Drop", Vector3(0));
    for (int i = 0; i < 2000; ++i) {
        drop->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        ASSERT_TRUE(limiter.CanPlayByMinimumDelay(effect, drop, nullptr));
        Wait(0.01);
    }
    EXPECT_LT(limiter.keyedEntryCount(), 300u);
}

// Each playing sound counts once against its limit, and every reservation comes back, whatever ended or failed.
TEST_F(SoundLimiterTest, AnEffectPlaysUpToItsAuthoredLimitAndIsFreeAgainWhenItsSoundsEnd) {
    SoundEffect* effect = Effect("Gunshot", 0.2);
    effect->MaxConcurrentSounds = 4;
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Playback().Play2D(effect), nullptr) << "sound " << i + 1;
    EXPECT_EQ(Playback().Play2D(effect), nullptr);
    EXPECT_EQ(Logged("Cannot play 'Gunshot' because the concurrency limit of 4 is reached."), 1);
    EXPECT_EQ(Playing(effect), 4);
    Frames(20);
    EXPECT_EQ(Playing(effect), 0);
    // Checked apart from the playing count, because a reservation left behind would use up the
    // limit with nothing to hear.
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(effect), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(Playback().Play2D(effect), nullptr) << "after the end, sound " << i + 1;
}

TEST_F(SoundLimiterTest, AGroupLimitCountsEveryMemberOnceAndRefusalsReleaseNobodyElsesReservation) {
    PolyGroup* group = Group(4);
    SoundEffect* hit = Effect("Hit", 0.5);
    SoundEffect* delayed = Effect("Echo", 0.5);
    SoundEffect* loop = Effect("Drone", 0.1);
    for (SoundEffect* e : {hit, delayed, loop})
        e->PolyGroup = group;
    delayed->playDelayed = true;
    // Equal ends leave the random delay no room, so both starts come exactly 0.5 s later.
    delayed->playDelayedSlider = {0.5f, 0.5f};
    loop->loop = true;

    ASSERT_NE(Playback().Play2D(delayed), nullptr);
    ASSERT_NE(Playback().Play2D(delayed), nullptr);
    // A delayed start takes its place when Play2D is called, not when it begins to sound.
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(group), 2) << "two starts are still ahead";
    AudioSource* drone = Playback().Play2D(loop);
    ASSERT_NE(drone, nullptr);
    ASSERT_NE(Playback().Play2D(hit), nullptr);
    EXPECT_EQ(Playback().Play2D(hit), nullptr) << "2 delayed + 1 loop + 1 hit fill the group of 4";
    drone->Stop();
    Tick();
    // The hit is still playing but is not among these two. A reservation covers a start that has
    // yet to sound, while a playing sound is counted by the tracker, and the group limit has to
    // add both.
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(group), 2)
        << "neither the refusal nor the loop's end gives back the delayed starts' reservations";
    Frames(80);
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(group), 0);
    EXPECT_EQ(Engine().tracker().CountPlaying(group), 0);
}

TEST_F(SoundLimiterTest, AStartThatFailsAfterItsReservationGivesItBack) {
    SoundEffect* effect = Effect("Broken");
    // With a limit of 1, a single reservation kept by either failure below would make the last
    // start fail.
    effect->MaxConcurrentSounds = 1;
    effect->clips = {nullptr};
    EXPECT_EQ(Playback().Play2D(effect), nullptr);
    EXPECT_EQ(Logged("Effect 'Broken' has a null clip. Aborting playback."), 1);
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(effect), 0);
    // The clip is now valid, so the start gets past the null check and fails on the pitch instead.
    effect->clips = {Clip(0.1)};
    effect->pitch = 0.0f;
    EXPECT_EQ(Playback().Play2D(effect), nullptr);
    EXPECT_EQ(Logged("has pitch=0"), 1);
    EXPECT_EQ(Engine().limiter().concurrency().Reservations(effect), 0);
    effect->pitch = 1.0f;
    EXPECT_NE(Playback().Play2D(effect), nullptr);
}

}  // namespace
}  // namespace vexa::test
