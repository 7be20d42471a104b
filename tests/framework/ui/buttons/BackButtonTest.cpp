/*
 * Drives the back key through a scripted input source and checks which screen closes, mostly by
 * comparing Visible() afterwards. SetUp puts back buttons on two panels and two pop-ups, leaving
 * HudPanel and ConfirmPopup without one; tests that need ConfirmPopup to react add a step of their
 * own. Enabled back buttons form a shared list in BackButtonHandler whose top entry takes the
 * press. Because presses during an animation are ignored, tests settle between steps unless that
 * is the very thing they check.
 */
#include "framework/ui/buttons/BackButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "framework/ui/buttons/BackButtonHandler.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

// A close button with a back button on it, as the screens author them; a tap hides the screen with its animation.
template <class Screen>
engine::Button* AddClose(Screen& screen) {
    // Parented to the screen, so the button is active only while the screen is, which is what puts
    // its back button in or out of the running.
    auto* node = engine::RectTransform::Create("Close", &screen.transform());
    // The `template` keyword is required because the node's type depends on Screen.
    auto* button = node->sceneObject().template AddComponent<engine::Button>();
    auto* back = node->sceneObject().template AddComponent<BackButton>();
    back->SetButtonToCall(button);
    // The listener holds a Ref instead of a raw pointer, so a tap after the screen is destroyed
    // finds null and does nothing.
    const engine::Ref<Screen> ref(&screen);
    button->onClick.Add(&screen, [ref] {
        if (Screen* s = ref.Get()) s->Hide(true);
    });
    return button;
}

class BackButtonTest : public UIFixture {
protected:
    // The buttons are added to the instances that GetPanel and GetPopup return before anything is
    // shown. This relies on the later ShowPanel and ShowPopup calls using those same instances.
    void SetUp() override {
        UIFixture::SetUp();
        script = &engine::Input::AddSource<engine::ScriptedInput>();
        handler = engine::SceneObject::Create("BackKey")->AddComponent<BackButtonHandler>();
        AddClose(*manager->GetPanel<MenuPanel>());
        AddClose(*manager->GetPanel<ShopPanel>());
        AddClose(*manager->GetPopup<RewardPopup>());
        AddClose(*manager->GetPopup<InfoPopup>());
    }
    // One press of the device back key, then time for any animation it starts.
    void Back() {
        script->TapKey(engine::KeyCode::Escape);
        Settle();
    }

    engine::ScriptedInput* script = nullptr;
    BackButtonHandler* handler = nullptr;
};

// A back step wired in code, which no button's interactable state holds back.
template <class Screen>
void AddBackStep(Screen& screen, bool animate = true) {
    auto* back = engine::SceneObject::Create("Back", &screen.transform())->template AddComponent<BackButton>();
    const engine::Ref<Screen> ref(&screen);
    // `animate` is captured by value; with false the screen closes within the press itself rather
    // than over the following frames.
    back->onBack.Add(&screen, [ref, animate] {
        if (Screen* s = ref.Get()) s->Hide(animate);
    });
}

// One starting arrangement and the Visible() string expected after a single press. PrintTo makes a
// failure report show the case name instead of raw bytes.
struct StackCase {
    const char* name;
    std::function<void(UIFixture&)> open;
    std::string visibleAfterOneBack;
    friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds the parameter alone, since the fixture already inherits from the test
// base class.
class BackButtonStackTest : public BackButtonTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(BackButtonStackTest, OnePressClosesOnlyTheTopScreen) {
    GetParam().open(*this);
    // Finishes the last show that `open` started; without it the press would fall into the
    // animation and be ignored.
    Settle();
    Back();
    EXPECT_EQ(Visible(), GetParam().visibleAfterOneBack);
}

const StackCase kStacks[] = {
    {"PanelAlone", [](UIFixture& f) { f.manager->ShowPanel<MenuPanel>(); }, "HudPanel"},
    {"PanelOverPanel",
     [](UIFixture& f) {
         f.manager->ShowPanel<MenuPanel>();
         f.Settle();
         f.manager->ShowPanel<ShopPanel>();
     },
     "MenuPanel"},
    {"PopupOverPanel",
     [](UIFixture& f) {
         f.manager->ShowPanel<MenuPanel>();
         f.Settle();
         f.manager->ShowPopup<RewardPopup>();
     },
     "MenuPanel"},
    {"PopupOnTopOfPopup",
     [](UIFixture& f) {
         f.manager->ShowPopup<RewardPopup>();
         f.Settle();
         // The second argument is onTop, which places InfoPopup over the open RewardPopup. The
         // press then removes only InfoPopup.
         f.manager->ShowPopup<InfoPopup>(f.Settings(false, true));
     },
     "HudPanel,RewardPopup"},
    // The panel's back button is enabled after the pop-up's, yet the pop-up is what the player sees on top.
    {"PanelChangedUnderAnOpenPopup",
     [](UIFixture& f) {
         f.manager->ShowPopup<RewardPopup>();
         f.Settle();
         f.manager->ShowPanel<ShopPanel>();
     },
     "ShopPanel"},
    {"NoBackButtonShown", [](UIFixture&) {}, "HudPanel"},
};

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Stacks, BackButtonStackTest, ::testing::ValuesIn(kStacks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackButtonTest, RepeatedPressesCloseTheStackOneScreenAtATime) {
    manager->ShowPanel<MenuPanel>();
    Settle();
    manager->ShowPopup<RewardPopup>();
    Settle();
    Back();
    EXPECT_EQ(Visible(), "MenuPanel");
    Back();
    EXPECT_EQ(Visible(), "HudPanel");
    // Only HudPanel is left and it has no back button, so a further press changes nothing.
    Back();
    EXPECT_EQ(Visible(), "HudPanel");
}

// The back step is wired in code so that a button's interactable state cannot be what blocks the
// press; the result then depends on the handling of animations alone.
TEST_F(BackButtonTest, APressWhileAScreenAnimatesDoesNothing) {
    AddBackStep(*manager->GetPopup<ConfirmPopup>());
    manager->ShowPopup<ConfirmPopup>();
    Tick();  // the pop-up's show is under way
    script->TapKey(engine::KeyCode::Escape);
    Tick();
    Settle();
    EXPECT_EQ(Visible(), "HudPanel,ConfirmPopup");
    EXPECT_EQ(audio->Count("PopupHide"), 0);

    // Presses during the pop-up's own hide neither hide it again nor reach what is under it.
    script->TapKey(engine::KeyCode::Escape);
    // The first tap starts the hide. The other two follow after two and four ticks, early in a
    // 0.25 s animation, so both land while the pop-up is still closing.
    Tick();
    Tick();
    script->TapKey(engine::KeyCode::Escape);
    Tick();
    Tick();
    script->TapKey(engine::KeyCode::Escape);
    Settle();
    EXPECT_EQ(Visible(), "HudPanel");
    EXPECT_EQ(audio->Count("PopupHide"), 1);
    // Exactly one shown and one closed event: the extra presses did not close the pop-up a second
    // time.
    EXPECT_EQ(events, (std::vector<std::string>{"shown ConfirmPopup", "closed ConfirmPopup"}));
}

TEST_F(BackButtonTest, TwoHandlersInTheLoadedScenesStillCloseOneScreenAPress) {
    // Joins the handler made in SetUp, so both see the same key press. If each acted on it,
    // MenuPanel would close as well and only HudPanel would remain.
    engine::SceneObject::Create("SecondBackKey")->AddComponent<BackButtonHandler>();
    // Closed at once, so the panel's back button is the top one before the second handler's turn.
    AddBackStep(*manager->GetPopup<ConfirmPopup>(), false);
    manager->ShowPanel<MenuPanel>();
    Settle();
    manager->ShowPopup<ConfirmPopup>();
    Settle();
    Back();
    EXPECT_EQ(Visible(), "MenuPanel");
}

// The list goes from [first, second] to [second] when first is disabled, then to [second, first]
// when it is enabled again, so re-enabling moves a button to the top. The final count of 1 also
// shows that the back buttons of unopened screens are not listed.
TEST_F(BackButtonTest, TheLastEnabledButtonIsNextAndDisablingItHandsOver) {
    auto* first = engine::SceneObject::Create("First")->AddComponent<BackButton>();
    auto* second = engine::SceneObject::Create("Second")->AddComponent<BackButton>();
    EXPECT_EQ(BackButtonHandler::Top(), second);
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(BackButtonHandler::Top(), first);
    first->SetEnabled(false);
    EXPECT_EQ(BackButtonHandler::Top(), second);
    // Enabled again while listed: still one entry.
    BackButtonHandler::PushEvent(*second);
    EXPECT_EQ(BackButtonHandler::actions().size(), 1u);
}

TEST_F(BackButtonTest, TheButtonIsTappedOnlyWhenShownAndPressable) {
    auto* node = engine::RectTransform::Create("Loose");
    auto* button = node->sceneObject().AddComponent<engine::Button>();
    auto* back = node->sceneObject().AddComponent<BackButton>();
    back->SetButtonToCall(button);
    int taps = 0;
    button->onClick.Add(this, [&taps] { ++taps; });
    Back();
    EXPECT_EQ(taps, 1);
    // A button that cannot be pressed swallows nothing permanently: the count stays at 1 here, and
    // making it interactable again lets the next press through without re-enabling the back
    // button.
    button->SetInteractable(false);
    Back();
    EXPECT_EQ(taps, 1);
    button->SetInteractable(true);
    Back();
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace vexa::test::ui
