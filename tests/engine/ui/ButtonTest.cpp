/*
 * Sends pointer events and direct calls to two buttons on one canvas and checks click counts and
 * selection states. A click needs a press and a release on the same button, whatever the pointer
 * does in between. Listeners registered in SetUp count the clicks per button. The tests also turn
 * a button off in several ways, through its own flag, through a group and by deactivating its
 * object, and check that taps or Click calls then have no effect.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Button;

class ButtonTest : public vexa::test::ui::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        // With these boxes, points at x = 150 and x = 350, y = 150, hit A and B, and (700, 700)
        // hits neither.
        a_ = ImageBox("A", canvas_->transform(), 100, 100, 100, 100)->sceneObject().AddComponent<Button>();
        b_ = ImageBox("B", canvas_->transform(), 300, 100, 100, 100)->sceneObject().AddComponent<Button>();
        a_->onClick.Add(this, [this] { ++clicksA_; });
        b_->onClick.Add(this, [this] { ++clicksB_; });
    }
    engine::Canvas* canvas_ = nullptr;
    Button *a_ = nullptr, *b_ = nullptr;
    int clicksA_ = 0, clicksB_ = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOnTheSameButton) {
    struct Step {
        float x, y;
        engine::PointerPhase phase;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int a, b;
    };
    using P = engine::PointerPhase;
    // The last two numbers of a case are the clicks expected on A and on B.
    const Case cases[] = {
        {"tap", {{150, 150, P::Down}, {150, 150, P::Up}}, 1, 0},
        {"pressed on A, released on B", {{150, 150, P::Down}, {350, 150, P::Up}}, 0, 0},
        {"pressed on B, released on A", {{350, 150, P::Down}, {150, 150, P::Up}}, 0, 0},
        {"released off every button", {{150, 150, P::Down}, {700, 700, P::Up}}, 0, 0},
        {"slid off and back", {{150, 150, P::Down}, {350, 150, P::Move}, {155, 150, P::Move}, {155, 150, P::Up}}, 1, 0},
        {"released without a press", {{150, 150, P::Up}}, 0, 0},
    };
    for (const auto& c : cases) {
        // Counters start afresh for each case, while the event system is shared. Every case ends
        // with the pointer up, so no press carries over into the next.
        clicksA_ = clicksB_ = 0;
        for (const Step& s : c.steps)
            events_->ProcessPointer(0, engine::Vector2(s.x, s.y), s.phase);
        EXPECT_EQ(clicksA_, c.a) << c.name;
        EXPECT_EQ(clicksB_, c.b) << c.name;
    }
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableOrInANonInteractableGroupDoesNotClick) {
    a_->SetInteractable(false);
    Tap(150, 150);
    // The ban covers clicks from code too: Click returns false and runs no listener.
    EXPECT_FALSE(a_->Click());
    EXPECT_EQ(a_->currentSelectionState(), engine::SelectionState::Disabled);
    a_->SetInteractable(true);
    auto* group = a_->sceneObject().AddComponent<engine::CanvasGroup>();
    group->SetInteractable(false);
    Tap(150, 150);
    // The button's own flag stays true under a disabled group; IsInteractable also takes the group
    // into account.
    EXPECT_TRUE(a_->interactable());
    EXPECT_FALSE(a_->IsInteractable());
    // Zero covers both taps, the one with the flag off and the one with the group off.
    EXPECT_EQ(clicksA_, 0);
    group->SetInteractable(true);
    Tap(150, 150);
    EXPECT_EQ(clicksA_, 1);
}

TEST_F(ButtonTest, ClickFromCodeRunsTheListenersAndRemoveAllListenersDropsThem) {
    EXPECT_TRUE(a_->Click());
    EXPECT_EQ(clicksA_, 1);
    a_->RemoveAllListeners();
    int later = 0;
    a_->onClick.Add(this, [&later] { ++later; });
    EXPECT_TRUE(a_->Click());
    // Click still returned true, but the listener from SetUp is gone, so its count stays at 1 and
    // only the new one rises.
    EXPECT_EQ(clicksA_, 1);
    EXPECT_EQ(later, 1);
    // An inactive object refuses Click even though the button itself is still interactable.
    a_->sceneObject().SetActive(false);
    EXPECT_FALSE(a_->Click());
    EXPECT_EQ(later, 1);
}

TEST_F(ButtonTest, PressAndHoverStatesFollowThePointer) {
    const int mouse = engine::EventSystem::kMousePointerId;
    // Moving without a press is enough for the highlight; the press then takes over from it.
    Move(150, 150, mouse);
    EXPECT_EQ(a_->currentSelectionState(), engine::SelectionState::Highlighted);
    Down(150, 150, mouse);
    EXPECT_EQ(a_->currentSelectionState(), engine::SelectionState::Pressed);
    Up(150, 150, mouse);
    // After the release the mouse is still over the button, so it has to leave before the state is
    // Normal again.
    Move(700, 700, mouse);
    EXPECT_EQ(a_->currentSelectionState(), engine::SelectionState::Normal);
}

}  // namespace
