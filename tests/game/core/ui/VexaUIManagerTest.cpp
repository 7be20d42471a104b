/*
 * Checks the interface manager's fade, its input blocker and the parts it hands out. SetUp loads a
 * scene whose fader and blocker begin inactive, then sets the time scale to 0, so the fades in
 * these tests have to run on unscaled time. ToggleFade returns the tween it starts, and the tests
 * compare that tween's state with the fader's alpha and active flag while frames of 1/60 s pass.
 */
#include "game/core/ui/VexaUIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/support/ContentFixture.h"

namespace {

using vexa::VexaUIManager;

constexpr const char* kInterface = R"({"objects": [
    {"id": 1, "name": "UI", "rect": {}, "components": [
        {"type": "Canvas"},
        {"type": "PoolSystem"},
        {"type": "FloatingUITextManager", "fields": {"_poolSystem": {"object": 1}}},
        {"type": "VexaUIManager", "fields": {
            "_canvas": {"object": 1, "component": "Canvas"},
            "_floatingUiText": {"object": 1, "component": "FloatingUITextManager"},
            "_blocker": {"object": 2, "component": "Image"},
            "_fader": {"object": 3, "component": "CanvasGroup"}}}]},
    {"id": 2, "name": "Blocker", "parent": 1, "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image", "fields": {"color": {"r": 0, "g": 0, "b": 0, "a": 0}}}]},
    {"id": 3, "name": "Fader", "parent": 1, "active": false,
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}}, {"type": "Image"}]}
]})";

class VexaUIManagerTest : public vexa::test::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Game", kInterface);
        ASSERT_FALSE(op->failed()) << op->error();
        root = op->scene()->GetRootObjects()[0];
        manager = root->GetComponent<VexaUIManager>();
        // Kept as a pointer from the start, because the tests read the fader both while it is
        // active and while it is not.
        fader = &root->transform().Find("Fader")->sceneObject();
        // The hunt load fades while the game is paused.
        engine::Time::SetTimeScale(0.0f);
    }
    float Alpha() const { return fader->GetComponent<engine::CanvasGroup>()->alpha(); }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* fader = nullptr;
    VexaUIManager* manager = nullptr;
};

TEST_F(VexaUIManagerTest, AFadeStartsAtOnceFromTheOtherEndAndAFadeOutEndsInactive) {
    // The order matters: the fade-in leaves the fader active and opaque, which is the state that
    // the fade-out then starts from.
    struct Case {
        bool value;
        float start, end;
        bool activeAtEnd;
    } cases[] = {{true, 0.0f, 1.0f, true}, {false, 1.0f, 0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Tween fade = manager->ToggleFade(c.value);
        EXPECT_TRUE(fader->activeSelf());
        // No frame has run yet, so ToggleFade itself sets the start value.
        EXPECT_EQ(Alpha(), c.start);
        Frames(12);  // 0.2 s
        EXPECT_GT(Alpha(), 0.0f);
        EXPECT_LT(Alpha(), 1.0f);
        EXPECT_TRUE(fade.IsActive());
        // 25 frames in all. The fade is still under way at 0.2 s and must be complete by 0.42 s.
        Frames(13);  // 0.42 s
        EXPECT_EQ(Alpha(), c.end);
        // Fading out ends by switching the fader off, and fading in leaves it on.
        EXPECT_EQ(fader->activeSelf(), c.activeAtEnd);
        EXPECT_FALSE(fade.IsActive());
    }
}

TEST_F(VexaUIManagerTest, FadingInDuringAFadeOutStartsFromClearAndStaysShown) {
    manager->ToggleFade(true);
    // 30 frames are 0.5 s, longer than a fade, so the fade-in is over before the fade-out begins.
    Frames(30);
    engine::Tween fadeOut = manager->ToggleFade(false);
    Frames(12);
    ASSERT_GT(Alpha(), 0.0f);
    engine::Tween fadeIn = manager->ToggleFade(true);
    // The new call ends the old tween at once. Alpha then jumps to 0 instead of carrying on from
    // the partly faded value.
    EXPECT_FALSE(fadeOut.IsActive());
    EXPECT_EQ(Alpha(), 0.0f);
    Frames(30);
    EXPECT_EQ(Alpha(), 1.0f);
    // The dropped fade-out never completed, so nothing hid the fader.
    EXPECT_TRUE(fader->activeSelf());
    EXPECT_FALSE(fadeIn.IsActive());
}

TEST_F(VexaUIManagerTest, TheBlockerShowsWhileAsked) {
    engine::SceneObject& blocker = root->transform().Find("Blocker")->sceneObject();
    manager->ToggleBlocker(true);
    EXPECT_TRUE(blocker.activeSelf());
    manager->ToggleBlocker(false);
    EXPECT_FALSE(blocker.activeSelf());
}

TEST_F(VexaUIManagerTest, ThePartsNotYetBuiltReadAsNone) {
    // The scene wires up the floating text manager but neither of the other two, and those must
    // read as nullptr.
    EXPECT_EQ(manager->FloatingUIText(), root->GetComponent<vexa::FloatingUITextManager>());
    EXPECT_EQ(manager->OffscreenPointers(), nullptr);
    EXPECT_EQ(manager->Currencies(), nullptr);
}

TEST_F(VexaUIManagerTest, WithoutAFaderThereIsNothingToWaitFor) {
    engine::Object::Destroy(fader);
    // The frame lets the destruction take effect before the manager is asked to fade.
    Tick();
    // The tween handed back is not active, so a caller that waits for it to finish has nothing to
    // wait for, and no message is logged.
    EXPECT_FALSE(manager->ToggleFade(true).IsActive());
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
