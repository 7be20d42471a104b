/*
 * Writes an animation clip and a scene as JSON, loads the scene, and checks that the animation
 * components came up with the authored values. Two local types, a behaviour that counts state
 * entries and a component that holds a transition, are registered by name, which is how the scene
 * text reaches them. The clip file is written before the scene loads, since components in the
 * scene refer to it by path.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipTransition.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SpineAnimator.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test::anim {

// Counts the entries of the state it sits on, in every run.
class CountEntries : public engine::StateMachineBehaviour {
public:
    // Static, so the test reads the total without finding the behaviour the loader made; it
    // outlives a single test and is therefore set to zero before the scene loads.
    static inline int entries = 0;
    // The default of 1 differs from the 5 in the scene, so the final count also tells whether the
    // field was read.
    int step = 1;
    void OnStateEnter(engine::Animator&) override { entries += step; }
    static void Reflect(engine::TypeBuilder<CountEntries>& t) {
        t.Base<engine::StateMachineBehaviour>().Field("step", &CountEntries::step);
    }
};

// Holds a transition the way the game's animation assets do.
class TransitionHolder : public engine::Component {
public:
    engine::ClipTransition transition;
    static void Reflect(engine::TypeBuilder<TransitionHolder>& t) {
        t.Field("transition", &TransitionHolder::transition);
    }
};

namespace {
// The scene's type and $type entries have to match these names exactly.
const engine::TypeRegistrar<CountEntries> countRegistrar("AnimTest.CountEntries");
const engine::TypeRegistrar<TransitionHolder> holderRegistrar("AnimTest.TransitionHolder");

class AnimContentTest : public ContentFixture {};

TEST_F(AnimContentTest, ClipsAndTheAnimationComponentsLoadFromContent) {
    Write("assets/anim/bite.json", R"({"type": "AnimationClip", "fields": {"length": 0.5, "wrapMode": "Loop",
        "events": [{"time": 0.25, "functionName": "Step", "intParameter": 2}]}})");
    CountEntries::entries = 0;
    auto op = LoadScene("Den", R"({"objects": [
        {"id": 1, "name": "Beast", "components": [
            {"type": "AnimationPlayer", "fields": {"updateMode": "UnscaledTime"}},
            {"type": "AnimTest.TransitionHolder", "fields": {"transition": {
                "Clip": {"asset": "assets/anim/bite.json"}, "fadeDuration": 0.1, "normalizedStartTime": 0}}},
            {"type": "LegacyAnimation", "fields": {"clip": {"asset": "assets/anim/bite.json"},
                                                    "playAutomatically": false}},
            {"type": "SpineAnimator", "fields": {"ReturnSpeed": 0.1}},
            {"type": "Animator", "fields": {"defaultState": "Idle",
                "parameters": [{"name": "Go", "type": "Trigger"}],
                "states": [{"name": "Idle", "behaviours": [{"$type": "AnimTest.CountEntries", "step": 5}]}]}},
            {"type": "ParticleSystem", "fields": {"main": {"duration": 2, "loop": false, "stopAction": "Callback"},
                "emission": {"rateOverTimeMultiplier": 3}, "shape": {"radius": 0.5, "position": {"x": 0, "y": 0, "z": 1}}}}
        ]}
    ]})");
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();
    auto clip = engine::Assets::Load<engine::AnimationClip>("assets/anim/bite.json");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ((*clip)->length, 0.5f);
    EXPECT_TRUE((*clip)->isLooping());
    ASSERT_EQ((*clip)->events.size(), 1u);
    EXPECT_EQ((*clip)->events[0].intParameter, 2);

    engine::SceneObject* beast = op->scene()->GetRootObjects().at(0);
    auto* player = beast->GetComponent<engine::AnimationPlayer>();
    EXPECT_EQ(player->updateMode, engine::AnimationUpdateMode::UnscaledTime);
    auto* holder = beast->GetComponent<TransitionHolder>();
    // Pointer equality: the transition in the scene and the direct load above reach one shared
    // clip object, not two equal copies.
    EXPECT_EQ(holder->transition.Clip.Get(), *clip);
    // The clip is 0.5 s long and starts at 0, so all of it is left to play.
    EXPECT_FLOAT_EQ(holder->transition.MaximumDuration(), 0.5f);
    auto* legacy = beast->GetComponent<engine::LegacyAnimation>();
    // No clip was added by hand: the authored default clip counts as one and answers to its own
    // name.
    EXPECT_EQ(legacy->GetClipCount(), 1);
    EXPECT_EQ(legacy->GetClip((*clip)->name()), *clip);
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_FLOAT_EQ(beast->GetComponent<engine::SpineAnimator>()->ReturnSpeed, 0.1f);
    EXPECT_TRUE(beast->GetComponent<engine::Animator>()->IsInState("Idle"));
    // One entry of Idle at step 5 gives 5; a second entry would give 10, and an unread step 1.
    EXPECT_EQ(CountEntries::entries, 5);
    auto* particles = beast->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->main.stopAction, engine::ParticleSystem::StopAction::Callback);
    EXPECT_FLOAT_EQ(particles->shape.position.z, 1.0f);
    // No Play call precedes this; the system starts with the scene.
    EXPECT_TRUE(particles->isPlaying());
}

}  // namespace
}  // namespace vexa::test::anim
