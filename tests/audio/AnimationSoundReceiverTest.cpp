/*
 * Ties looping sounds to the animation that started them and checks when they begin and end. A
 * clip-change sound is first held back until the animation has kept its state for a frame, then
 * plays with that state's id recorded, and fades out when the state changes, ends or disappears.
 * The suite covers both kinds of animation, a legacy one identified by clip name and an animator
 * identified by its state's hash. Sounds are counted per effect or per owning object, so that
 * stopping one object's sound can be told from stopping another's.
 */
#include "audio/Components/AnimationSoundReceiver.h"

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "tests/audio/PlaybackFixture.h"

namespace vexa::test {
namespace {

// The shared hum loops, so it falls silent only when something stops it; a count of zero is
// therefore proof of a stop.
class AnimationSoundReceiverTest : public PlaybackFixture {
protected:
    void SetUp() override {
        PlaybackFixture::SetUp();
        hum_ = Effect("Hum", 30.0);
        hum_->loop = true;
    }
    // Within this suite the name Clip means this animation clip maker, not the audio clip maker
    // the other playback suites call. The vector owns the clips, so the returned pointers hold
    // until the fixture goes.
    engine::AnimationClip* Clip(const char* name, float length, bool loop) {
        clips_.push_back(std::make_unique<engine::AnimationClip>());
        engine::AnimationClip* clip = clips_.back().get();
        clip->SetName(name);
        clip->length = length;
        clip->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
        return clip;
    }
    // A creature whose legacy animation idles on a loop and can play a half-second attack.
    AnimationSoundReceiver* Legacy(const char* name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* animation = object->AddComponent<engine::LegacyAnimation>();
        // Playback is started by hand below, once both clips are in place, so the idle is already
        // running when the receiver is added.
        animation->playAutomatically = false;
        animation->clip = Clip("Idle", 1.0f, true);
        animation->AddClip(Clip("Attack", 0.5f, false), "Attack");
        animation->Play();
        return object->AddComponent<AnimationSoundReceiver>();
    }
    engine::LegacyAnimation& AnimationOf(AnimationSoundReceiver* r) {
        return *r->sceneObject().GetComponent<engine::LegacyAnimation>();
    }
    // Counts by the owner's transform, in 2D and 3D alike, which tells apart two objects playing
    // the same effect.
    int PlayingOn(AnimationSoundReceiver* r) {
        return static_cast<int>(Engine().tracker().GetSourcesForOwner(&r->transform()).size());
    }

    SoundEffect* hum_ = nullptr;
    std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

TEST_F(AnimationSoundReceiverTest, AClipChangeSoundWaitsForTheAnimationAndEndsWithItsState) {
    struct Case {
        const char* startIn;
        void (*change)(engine::LegacyAnimation&);
        // The attack lasts 0.5 s, which is 30 frames; a change of state is noticed within one
        // frame.
        int framesUntilStopped;  // of 1/60 s, counted from the start of the sound
    } cases[] = {
        {"Attack", [](engine::LegacyAnimation&) {}, 30},                    // the attack clip ends
        {"Idle", [](engine::LegacyAnimation& a) { a.Play("Attack"); }, 1},  // the state changes
        {"Idle", [](engine::LegacyAnimation& a) { a.Stop(); }, 1},          // nothing plays any more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startIn);
        AnimationSoundReceiver* receiver = Legacy("Raptor");
        AnimationOf(receiver).Play(c.startIn);
        // The call only queues the sound. The first frame sees the state, the second finds it
        // unchanged and starts the hum.
        receiver->PlaySfx3DStopOnClipChanged(hum_);
        Tick();
        EXPECT_EQ(Playing(hum_), 0) << "nothing before the animation has held still for a frame";
        Tick();
        ASSERT_EQ(Playing(hum_), 1);
        ASSERT_EQ(receiver->stopOnClipChangedStates().size(), 1u);
        // For a legacy animation the recorded state id is the clip's name.
        EXPECT_EQ(receiver->stopOnClipChangedStates().front().StateIdWhenStarted, c.startIn);
        c.change(AnimationOf(receiver));
        Frames(c.framesUntilStopped);
        EXPECT_TRUE(receiver->stopOnClipChangedStates().empty());
        // 20 frames are 0.33 s, just over the 0.3 s fade. The entry has already left the list by
        // then, while the sound is still fading.
        Frames(20);
        EXPECT_EQ(Playing(hum_), 0) << "faded out over 0.3 s";
        // Destruction takes effect with the next frame, and the tick keeps this row's object out
        // of the next one.
        engine::Object::Destroy(&receiver->sceneObject());
        Tick();
    }
}

TEST_F(AnimationSoundReceiverTest, AnAnimatorStateChangeEndsItsSoundAndOnlyThatObjectsSound) {
    // Created inactive so that the states and the default state are filled in before activation
    // starts the animator.
    engine::SceneObject* object = engine::SceneObject::Create("Tractor", nullptr, false);
    auto* animator = object->AddComponent<engine::Animator>();
    animator->states.resize(2);
    animator->states[0].name = "Drive";
    animator->states[1].name = "Charge";
    animator->defaultState = "Drive";
    auto* receiver = object->AddComponent<AnimationSoundReceiver>();
    object->SetActive(true);
    AnimationSoundReceiver* other = Legacy("Bystander");
    // The bystander plays the same effect, so a stop that went by effect instead of by owner would
    // silence it too.
    other->PlaySfx(hum_);

    receiver->PlaySfxStopOnClipChanged(hum_);
    Frames(2);
    ASSERT_EQ(PlayingOn(receiver), 1);
    // An animator state is recorded as its name hash written out in decimal, unlike the clip name
    // of a legacy animation.
    EXPECT_EQ(receiver->CurrentStateId(), std::to_string(engine::Animator::StringToHash("Drive")));
    Frames(120);
    EXPECT_EQ(PlayingOn(receiver), 1) << "an animator state never ends by itself";
    animator->Play("Charge");
    // Half a second, enough to notice the new state and finish the 0.3 s fade.
    Frames(30);
    EXPECT_EQ(PlayingOn(receiver), 0);
    EXPECT_EQ(PlayingOn(other), 1);
}

TEST_F(AnimationSoundReceiverTest, AnAnimationLostWhileWaitingStopsOnlyThisObjectsInstances) {
    AnimationSoundReceiver* receiver = Legacy("Raptor");
    AnimationSoundReceiver* other = Legacy("Compy");
    // This plain hum is not tied to the clip, yet the loss of the animation is expected to end it
    // as well, because the stop takes in this object's instances of the effect.
    receiver->PlaySfx(hum_);
    other->PlaySfx(hum_);
    receiver->PlaySfxStopOnClipChanged(hum_);
    // Cleared before any frame has run, so the queued sound is still waiting when its animation
    // disappears.
    AnimationOf(receiver).clip = nullptr;
    Frames(30);
    EXPECT_EQ(PlayingOn(receiver), 0);
    EXPECT_EQ(PlayingOn(other), 1) << "another object's instance of the same effect plays on";
    EXPECT_TRUE(receiver->stopOnClipChangedStates().empty());
}

TEST_F(AnimationSoundReceiverTest, DisablingStopsTheDisableListAndKeepsTheClipChangeList) {
    AnimationSoundReceiver* receiver = Legacy("Raptor");
    SoundEffect* roar = Effect("Roar", 30.0);
    roar->loop = true;
    receiver->PlaySfxStopOnDisable(hum_);
    // The two effects differ so that the disable list and the clip-change list can be counted
    // separately.
    receiver->PlaySfx3DStopOnClipChanged(roar);
    Frames(2);
    ASSERT_EQ(Playing(hum_), 1);
    ASSERT_EQ(Playing(roar), 1);
    receiver->SetEnabled(false);
    // 9 frames are 0.15 s, half of the 0.3 s fade; the 15 after them bring it to 0.4 s.
    Frames(9);
    EXPECT_EQ(Playing(hum_), 1) << "still fading at 0.15 s";
    Frames(15);
    EXPECT_EQ(Playing(hum_), 0);
    EXPECT_TRUE(receiver->stopOnDisableStates().empty());
    // Disabling leaves the clip-change entry in place and its sound running.
    EXPECT_EQ(receiver->stopOnClipChangedStates().size(), 1u);
    EXPECT_EQ(Playing(roar), 1);
}

TEST_F(AnimationSoundReceiverTest, KeysPlayTheirEffectInTheirModeAndAnUnknownKeyNothing) {
    AnimationSoundReceiver* receiver = Legacy("Raptor");
    SoundEffect* step = Effect("Step", 5.0);
    // Keys and values are parallel lists matched by index. The repeated key points at two
    // different effects, so the counts show which entry was used.
    receiver->AnimSoundPair.keys = {"step", "step"};
    receiver->AnimSoundPair.values = {engine::Ref<SoundEffect>(step), engine::Ref<SoundEffect>(hum_)};
    receiver->PlaySound("step");
    receiver->PlaySound3D("step");
    receiver->PlaySound("jump");
    receiver->PlaySound3D("jump");
    // One from the 2D call and one from the 3D call; both start at once, without a frame in
    // between.
    EXPECT_EQ(Playing(step), 2) << "the first of two equal keys wins";
    EXPECT_EQ(Playing(hum_), 0);
    EXPECT_EQ(PlayingOn(receiver), 2);
    // An unknown key is silent in the log as well. The qualified call reads the engine's log
    // entries, not the count of one message that Logged gives elsewhere.
    EXPECT_TRUE(EngineFixture::Logged().empty());
}

}  // namespace
}  // namespace vexa::test
