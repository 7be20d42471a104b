/*
 * Checks LegacyAnimation, which plays clips by name and, unlike AnimationPlayer, no longer counts
 * as playing once a Once clip has run out. Clips get their names from AddClip or, for the default
 * clip, from the clip itself. The wrap mode is settled by the clip first and then by the
 * component.
 */
#include "engine/anim/LegacyAnimation.h"

#include <gtest/gtest.h>

#include "tests/engine/anim/AnimFixture.h"

namespace {

using engine::LegacyAnimation;
using engine::WrapMode;

class LegacyAnimationTest : public vexa::test::anim::AnimFixture {};

TEST_F(LegacyAnimationTest, TheDefaultClipJoinsUnderItsOwnNameAndPlaysOnce) {
    auto* o = engine::SceneObject::Create("Chest");
    auto* legacy = o->AddComponent<LegacyAnimation>();
    legacy->playAutomatically = false;
    legacy->clip = Clip("Open", 1.0f);
    // Neither the clip nor the component sets a mode here, and the result is a single pass: still
    // playing at 0.75 s, ended at 1 s.
    legacy->clip->wrapMode = WrapMode::Default;
    EXPECT_TRUE(legacy->Play());
    EXPECT_EQ(legacy->GetClip("Open"), legacy->clip.Get());
    EXPECT_EQ(legacy->GetClipCount(), 1);
    EXPECT_TRUE(legacy->IsPlaying("Open"));
    Frames(3, 0.25);
    EXPECT_TRUE(legacy->isPlaying());
    Tick(0.25);
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_FALSE(legacy->Play("Close"));
}

TEST_F(LegacyAnimationTest, ALoopingClipPlaysOnAndTheOwnModeOfAClipWins) {
    auto* o = engine::SceneObject::Create("Flag");
    auto* legacy = o->AddComponent<LegacyAnimation>();
    legacy->wrapMode = WrapMode::Loop;
    engine::AnimationClip* wave = Clip("Wave", 1.0f);
    wave->wrapMode = WrapMode::Default;  // the player's Loop applies
    legacy->AddClip(wave, "Wave");
    // The helper makes this one Once, which outranks the component's Loop, so it ends after its
    // 0.5 s.
    engine::AnimationClip* once = Clip("Drop", 0.5f);
    legacy->AddClip(once, "Drop");
    legacy->Play("Wave");
    // Two and a half passes, so a clip played once would have ended.
    Frames(10, 0.25);
    EXPECT_TRUE(legacy->IsPlaying("Wave"));
    legacy->Play("Drop");
    Frames(2, 0.25);
    EXPECT_FALSE(legacy->isPlaying());
}

TEST_F(LegacyAnimationTest, PlayAutomaticallyStartsTheDefaultClipOnEveryEnable) {
    auto* o = engine::SceneObject::Create("Sign");
    // Inactive until the clip is set, so that the enable below finds something to start; no Play
    // call is made.
    o->SetActive(false);
    auto* legacy = o->AddComponent<LegacyAnimation>();
    legacy->clip = Clip("Swing", 0.5f);
    o->SetActive(true);
    EXPECT_TRUE(legacy->IsPlaying("Swing"));
    Frames(4, 0.25);
    EXPECT_FALSE(legacy->isPlaying());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(legacy->IsPlaying("Swing"));
}

TEST_F(LegacyAnimationTest, ThePlayingNameIsTheNameAClipWasAddedUnderUntilItEnds) {
    auto* o = engine::SceneObject::Create("Door");
    auto* legacy = o->AddComponent<LegacyAnimation>();
    legacy->playAutomatically = false;
    engine::AnimationClip* swing = Clip("Swing", 0.5f);
    swing->wrapMode = WrapMode::Once;
    legacy->AddClip(swing, "Open");
    // One clip under two names: only the name given to Play can tell which is meant.
    legacy->AddClip(swing, "Close");
    EXPECT_EQ(legacy->playingName(), "");
    legacy->Play("Close");
    EXPECT_EQ(legacy->playingName(), "Close") << "the name it was played under, not the clip's own";
    Frames(3, 0.25);
    EXPECT_EQ(legacy->playingName(), "") << "a clip that ended plays under no name";
}

}  // namespace
