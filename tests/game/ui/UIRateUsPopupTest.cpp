// The rate dialog's button opens the store's rating dialog through the publishing SDK and closes the dialog at once.
#include "game/ui/popups/UIRateUsPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/buttons/BackButtonHandler.h"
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

}  // namespace
}  // namespace vexa::test
