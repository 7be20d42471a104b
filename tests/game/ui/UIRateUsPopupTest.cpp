// The rate dialog's button opens the store's rating dialog through the publishing SDK and closes the dialog at once.
#include "game/ui/popups/UIRateUsPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/buttons/BackButtonHandler.h"
#include "framework/ui/buttons/YoYoUIButton.h"
#include "tests/game/ui/BackKey.h"
#include "tests/game/ui/RateUsFixture.h"

namespace vexa::test {
namespace {

using UIRateUsPopupTest = RateUsFixture;

TEST_F(UIRateUsPopupTest, TheRateButtonAsksForTheStoreDialogAndClosesWithoutAnimation) {
    UIRateUsPopup* popup = services->ui->ShowPopup<UIRateUsPopup>();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    ASSERT_EQ(rateUsShown, 1);
    engine::Transform* card = popup->transform().Find("Card");
    ASSERT_NE(card, nullptr);
    engine::Transform* button = card->Find("RateButton");
    ASSERT_NE(button, nullptr);

    EXPECT_TRUE(button->sceneObject().GetComponent<engine::Button>()->Click());
    EXPECT_EQ(NativeCalls("com.Korvel.KorvelJava", "showRatePopup"), 1);
    EXPECT_EQ(bridge->calls.size(), 1u);
    // No animation: gone before the next frame, and the queue has nothing left.
    EXPECT_FALSE(popup->sceneObject().activeSelf());
    EXPECT_TRUE(services->ui->activePopups().empty());
    EXPECT_TRUE(Logged().empty());
}

// The dialog has no close button: the back key is the way to say no, and it asks for nothing.
TEST_F(UIRateUsPopupTest, TheBackKeyClosesTheDialogWithoutAskingForTheStoreDialog) {
    engine::SceneObject::Create("BackKey")->AddComponent<BackButtonHandler>();
    BackKey back;
    UIRateUsPopup* popup = services->ui->ShowPopup<UIRateUsPopup>();
    ASSERT_NE(popup, nullptr);
    Frames(30);
    ASSERT_TRUE(popup->sceneObject().activeSelf());

    back.Press();
    EXPECT_FALSE(popup->sceneObject().activeSelf());
    EXPECT_TRUE(services->ui->activePopups().empty());
    EXPECT_TRUE(bridge->calls.empty());
    // Nothing left to close: a second press changes nothing.
    back.Press();
    EXPECT_FALSE(popup->sceneObject().activeSelf());
    EXPECT_EQ(rateUsShown, 1);
}

// While the dialog is shown its rate button breathes between its own size and a little larger, and a light sweeps
// across it; hidden, the button is back at its own size.
TEST_F(UIRateUsPopupTest, TheRateButtonBreathesUnderASweepingLightWhileShown) {
    UIRateUsPopup* popup = services->ui->ShowPopup<UIRateUsPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Transform* button = popup->transform().Find("Card")->Find("RateButton");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->sceneObject().GetComponent<YoYoUIButton>(), nullptr);
    engine::Transform* sweep = button->Find("LightSweep");
    ASSERT_NE(sweep, nullptr);
    float largest = 0.0f, smallest = 10.0f, left = 1000.0f, right = -1000.0f;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        largest = std::max(largest, button->localScale().x);
        smallest = std::min(smallest, button->localScale().x);
        left = std::min(left, sweep->localPosition().x);
        right = std::max(right, sweep->localPosition().x);
    }
    EXPECT_NEAR(largest, 1.06f, 0.01f);
    EXPECT_NEAR(smallest, 1.0f, 0.01f);
    EXPECT_GE(left, -240.0f - 1e-3f);
    EXPECT_LE(right, 240.0f + 1e-3f);
    EXPECT_GT(right - left, 300.0f);

    popup->Hide(false);
    Frames(2);
    EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
}

}  // namespace
}  // namespace vexa::test
