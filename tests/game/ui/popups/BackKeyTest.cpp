// The device back key over the game's own interface: pop-ups stacked over the HUD close one a press, the top one
// first, and with only the HUD left a press changes nothing.
#include <gtest/gtest.h>

#include "framework/ui/PopupSettings.h"
#include "framework/ui/buttons/BackButtonHandler.h"
#include "game/core/currencies/Currencies.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/popups/UIBoostActionTimePopup.h"
#include "game/ui/popups/UISkipTimePopup.h"
#include "game/ui/popups/cloudsave/UICloudSyncingPopUp.h"
#include "tests/game/ui/BackKey.h"
#include "tests/game/ui/popups/TimeSkipFixture.h"

namespace vexa::test {
namespace {

using BackKeyTest = TimeSkipFixture;

TEST_F(BackKeyTest, EachPressClosesTheTopPopupOnlyAndTheHudStays) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    BackKey back;
    UISkipTimePopup* skip = OpenSkipForEvolution();
    auto* boost = game->GetPopup<UIBoostActionTimePopup>();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(Shown(skip));
    ASSERT_TRUE(Shown(boost));
    auto* hud = game->GetPanel<UIGameplayPanel>();
    ASSERT_TRUE(game->PanelIsActivePanel(hud));
    const int gems = Currencies::GetUnreserved(CurrencyType::Gem);

    back.Press();
    EXPECT_FALSE(Shown(skip));
    EXPECT_TRUE(Shown(boost));
    EXPECT_TRUE(game->PanelIsActivePanel(hud));

    back.Press();
    EXPECT_FALSE(Shown(boost));
    EXPECT_TRUE(game->activePopups().empty());
    EXPECT_TRUE(game->PanelIsActivePanel(hud));
    EXPECT_EQ(BackButtonHandler::Top(), nullptr);

    // Only the HUD: nothing closes, nothing is bought.
    back.Press();
    EXPECT_TRUE(game->PanelIsActivePanel(hud));
    EXPECT_TRUE(hud->sceneObject().activeInHierarchy());
    EXPECT_TRUE(game->activePopups().empty());
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Gem), gems);
}

// A pop-up that asks for a choice takes the back key without closing: neither it nor the pop-up under it closes.
TEST_F(BackKeyTest, APopupThatAsksForAChoiceClosesNothingUnderIt) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    BackKey back;
    UIBoostActionTimePopup* boost = OpenBoost();
    ASSERT_TRUE(Shown(boost));
    auto settings = std::make_shared<PopupSettings>();
    settings->Animate().ShowOnTop();
    auto* syncing = game->ShowPopup<UICloudSyncingPopUp>(settings);
    Frames(30);
    ASSERT_TRUE(Shown(syncing));

    back.Press();
    EXPECT_TRUE(Shown(syncing));
    EXPECT_TRUE(Shown(boost));

    syncing->Hide(false);
    Frames(2);
    back.Press();
    EXPECT_FALSE(Shown(boost));
}

}  // namespace
}  // namespace vexa::test
