/*
 * Checks what a pop-up does itself, from its untouched state after creation to its background and
 * body animation, the currency settings it offers and a late hide. Pop-ups are requested through
 * the manager, because showing, listing and the currency bar are tied together there.
 */
#include "framework/ui/Popup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "framework/ui/CurrenciesSettingsCopy.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

class PopupTest : public UIFixture {};

TEST_F(PopupTest, IsMadeNotInteractableAndKeepsItsBackgroundAlpha) {
    RewardPopup* reward = manager->GetPopup<RewardPopup>();
    EXPECT_FALSE(reward->interactable());
    EXPECT_FLOAT_EQ(reward->originalBgAlpha(), 0.6f);
    EXPECT_FALSE(reward->sceneObject().activeSelf());
}

TEST_F(PopupTest, ShowsAndHidesItsBackgroundAndBodyOnUnscaledTime) {
    RewardPopup* reward = manager->ShowPopup<RewardPopup>(Settings(true));
    // The pause is already in force, so the animation below can reach its end just by ignoring the
    // time scale.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The start values are applied at once.
    EXPECT_EQ(reward->Background()->alpha(), 0.0f);
    EXPECT_EQ(reward->PopupRect()->localScale(), engine::Vector3(0.0f));
    EXPECT_FALSE(reward->interactable());
    Settle();
    EXPECT_FLOAT_EQ(reward->Background()->alpha(), 0.6f);
    EXPECT_EQ(reward->PopupRect()->localScale(), engine::Vector3(1.0f));
    EXPECT_TRUE(reward->interactable());

    reward->Hide(true);
    EXPECT_FALSE(reward->interactable());
    EXPECT_TRUE(reward->IsHiding());
    // It stays listed until the hide animation is over, and leaves the list together with its
    // deactivation.
    EXPECT_TRUE(manager->IsPopupActive(reward));
    Settle();
    EXPECT_FALSE(reward->IsHiding());
    EXPECT_EQ(reward->Background()->alpha(), 0.0f);
    EXPECT_EQ(reward->PopupRect()->localScale(), engine::Vector3(0.0f));
    EXPECT_FALSE(reward->sceneObject().activeSelf());
    EXPECT_FALSE(manager->IsPopupActive(reward));
    EXPECT_EQ(audio->Count("PopupShow"), 1);
    EXPECT_EQ(audio->Count("PopupHide"), 1);
}

TEST_F(PopupTest, DrawsTheCurrencyBarBehindItWithTheGamesDefaults) {
    RewardPopup* reward = manager->GetPopup<RewardPopup>();
    auto settings = reward->CurrencyDisplaySettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Sorting(), -500);
    EXPECT_FALSE(settings->Interactable());

    // Replaces the shared defaults after the pop-up was made; the next call picks them up, so the
    // settings are built on request.
    CurrenciesSettingsCopy::SetGameDefault(std::make_shared<CurrenciesSettingsCopy>(true, 150, std::vector<int>{0, 2}));
    settings = reward->CurrencyDisplaySettings();
    EXPECT_EQ(settings->Sorting(), -500);
    EXPECT_TRUE(settings->Interactable());
    EXPECT_EQ(settings->ActiveCurrencies(), (std::vector<int>{0, 2}));
    // A copy: the defaults keep their own drawing order.
    EXPECT_EQ(CurrenciesSettingsCopy::GameDefault().Sorting(), 150);
}

TEST_F(PopupTest, AHiddenCallbackForAPopupNoLongerListedChangesNothing) {
    RewardPopup* reward = manager->ShowPopup<RewardPopup>();
    Settle();
    manager->HideAllPopups();
    // Taken after HideAllPopups has removed the pop-up's entry. A further pop from the second hide
    // would take the entry of the panel underneath.
    const int pops = bar->pops;
    events.clear();
    reward->Hide(false);
    EXPECT_EQ(bar->pops, pops);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace vexa::test::ui
