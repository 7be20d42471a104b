// The agents' clip player: clips by layer with their events, fading out at their end when asked, stopping only
// the clip it played last, forcing one clip over all, and switching the playback off and on.
#include "game/actors/agents/AgentAnimator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/actors/animation/Animation.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class AgentAnimatorTest : public ContentFixture {
protected:
    // The base fixture goes first because Write and LoadScene work on the content it prepares.
    // Each name becomes two files: "swing" gives anim/swing_clip.json, the clip itself, and
    // anim/swing.json, a SingleAnimation that refers to it by path.
    void SetUp() override {
        ContentFixture::SetUp();
        for (const char* name : {"swing", "fall", "howl"}) {
            Write(std::string("anim/") + name + "_clip.json",
                  R"({"type": "AnimationClip", "fields": {"length": 0.5, "wrapMode": "Once"}})");
            Write(std::string("anim/") + name + ".json",
                  std::string(R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/)") + name +
                      R"(_clip.json"}}}})");
        }
        // The Animator sits on a child object, not beside the player, so that Toggle has to reach
        // down the hierarchy to switch it. Grunt is the one object without a parent, which is why
        // index 0 of the root objects finds it below.
        auto op = LoadScene("Camp", R"({"objects": [{"id": 1, "name": "Grunt", "components": [
            {"type": "AnimationPlayer"},
            {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}}]},
            {"id": 2, "name": "Rig", "parent": 1, "components": [{"type": "Animator"}]}]})");
        ASSERT_FALSE(op->failed()) << op->error();
        engine::SceneObject* grunt = op->scene()->GetRootObjects()[0];
        animator = grunt->GetComponent<AgentAnimator>();
        player = grunt->GetComponent<engine::AnimationPlayer>();
        swing = Load("anim/swing.json");
        fall = Load("anim/fall.json");
        howl = Load("anim/howl.json");
    }
    // A failed load is reported with EXPECT and gives null, since gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    Animation* Load(const std::string& path) {
        auto loaded = engine::Assets::Load<Animation>(path);
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? *loaded : nullptr;
    }

    // Filled in by SetUp. If an ASSERT there fails, gtest skips the test body, so the tests use
    // these two without checking them.
    AgentAnimator* animator = nullptr;
    engine::AnimationPlayer* player = nullptr;
    Animation* swing = nullptr;
    Animation* fall = nullptr;
    Animation* howl = nullptr;
};

TEST_F(AgentAnimatorTest, AClipPlaysOnItsLayerWithItsEventsAndFadesItsOwnLayerOutAtItsEnd) {
    int hits = 0;
    engine::AnimationEventSequence events;
    // The callback holds a reference to the local counter, so the counter has to outlive the
    // playback.
    events.Add(0.5f, [&hits] { ++hits; });
    engine::AnimationState* attack = animator->PlayAnimation(swing, 2, &events, true);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->Layer()->Index(), 2);
    EXPECT_EQ(animator->GetAnimatorState(), attack);
    // A death clip on layer 4 while the attack still runs; the attack's end must not blend the death out.
    Frames(6);
    // The death clip starts 6 frames into the attack and the next 30 carry the attack past its
    // end, so both layers are in use when the fade is due.
    animator->PlayAnimation(fall, 4, nullptr, false);
    Frames(30);
    EXPECT_EQ(hits, 1);
    // The target weight is compared, not the current one, so the result does not depend on how far
    // the fade has got.
    EXPECT_EQ(player->Layers(2).TargetWeight(), 0.0f);
    EXPECT_EQ(player->Layers(4).TargetWeight(), 1.0f);
}

TEST_F(AgentAnimatorTest, WithoutFadingOutTheLayerKeepsItsWeightAfterTheClip) {
    // The same clip and layer as in the test above with the last argument false, so the flag alone
    // accounts for the weight staying at 1.
    animator->PlayAnimation(swing, 2, nullptr, false);
    Frames(40);
    EXPECT_EQ(player->Layers(2).TargetWeight(), 1.0f);
}

TEST_F(AgentAnimatorTest, StoppingAClipStopsItOnlyWhenItIsTheOnePlayedLast) {
    engine::AnimationState* attack = animator->PlayAnimation(swing, 2, nullptr, false);
    engine::AnimationState* idle = animator->PlayAnimation(howl, 0, nullptr, false);
    // The howl on layer 0 was played after the swing, so this request has to leave the swing alone
    // although it is still running on layer 2. No frames pass in this test, so neither clip can
    // end by itself and blur the result.
    animator->StopAnimation(swing);
    EXPECT_TRUE(attack->IsPlaying());
    animator->StopAnimation(howl);
    EXPECT_FALSE(idle->IsPlaying());
    // Null has to be accepted; the test passes here simply by getting through the call.
    animator->StopAnimation(nullptr);
}

TEST_F(AgentAnimatorTest, ForcingAClipStopsEverythingElseAndToggleSwitchesThePlaybackAndTheRig) {
    engine::AnimationState* attack = animator->PlayAnimation(swing, 2, nullptr, false);
    engine::AnimationState* forced = animator->ForceAnimation(fall);
    ASSERT_NE(forced, nullptr);
    EXPECT_FALSE(attack->IsPlaying());
    EXPECT_TRUE(forced->IsPlaying());
    // The forced clip also becomes the animator's current state, replacing the attack there.
    EXPECT_EQ(animator->GetAnimatorState(), forced);
    auto* rig = player->sceneObject().GetComponentInChildren<engine::Animator>();
    animator->Toggle(false);
    EXPECT_FALSE(player->enabled());
    EXPECT_FALSE(rig->enabled());
    animator->Toggle(true);
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(rig->enabled());
    // The attack was already stopped by the forcing, so the forced clip is the one left for this
    // call to end.
    animator->StopAllAnimations();
    EXPECT_FALSE(forced->IsPlaying());
}

}  // namespace
}  // namespace vexa::test
