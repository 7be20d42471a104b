// The time boost and skip pop-ups of the game's interface over running building actions and conversions: prices and
// labels, gems taken once and stored with the time they bought, too few gems leading to the shop, rewarded ads
// watched, closed early, failed or not ready, and pop-ups that close once their timer has run out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverter.h"
#include "game/progression/converters/UIResourceConverterField.h"
#include "game/ui/popups/UIBoostActionTimePopup.h"
#include "game/ui/popups/UISkipTimePopup.h"
#include "game/ui/shop/UIShopPanel.h"
#include "tests/game/ui/popups/TimeSkipFixture.h"

namespace vexa::test {
namespace {

using TimeSkipTest = TimeSkipFixture;

TEST_F(TimeSkipTest, TheGemPriceAndTheLabelsFollowTheTimeLeft) {
    struct Case {
        std::int64_t remaining;
        bool inFull;
        int price;
        std::string adLabel;
        std::string gemLabel;
    };
    const std::vector<Case> cases = {
        {200, false, 7, "SKIP <color=#FFEF67>NOW", "SKIP <color=#FFEF67>NOW"},
        {300, false, 10, "SKIP <color=#FFEF67>NOW", "SKIP <color=#FFEF67>NOW"},
        {61, false, 3, "SKIP <color=#FFEF67>NOW", "SKIP <color=#FFEF67>NOW"},
        {7200, false, 10, "SKIP <color=#FFEF67>5m", "SKIP <color=#FFEF67>5m"},
        {7200, true, 240, "SKIP <color=#FFEF67>5m", "SKIP <color=#FFEF67>NOW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remaining) + (c.inFull ? " in full" : ""));
        Remote::Config().skipTimeByGemsInFull = c.inFull ? 1 : 0;
        const std::int64_t boost = UISkipTimePopup::GemBoostValue(c.remaining);
        EXPECT_EQ(UISkipTimePopup::PriceFor(boost), c.price);
        EXPECT_EQ(UISkipTimePopup::SkipLabel(Remote::BuildingActionTimerAdBoost(), c.remaining), c.adLabel);
        EXPECT_EQ(UISkipTimePopup::SkipLabel(boost, c.remaining), c.gemLabel);
    }
}

// The boost pop-up shows the ad or the way to the skip pop-up as the remote switch says, labels its ad with the
// boost, and closes itself once the action's timer has passed.
TEST_F(TimeSkipTest, TheBoostPopupOffersTheAdOrTheSkipAndClosesWithItsTimer) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    for (const bool gems : {false, true}) {
        SCOPED_TRACE(gems);
        Remote::Config().skipTimeByGems = gems ? 1 : 0;
        UIBoostActionTimePopup* popup = OpenBoost();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Shown(popup));
        EXPECT_EQ(Descendant(popup->transform(), "AdButton")->activeSelf(), !gems);
        EXPECT_EQ(Descendant(popup->transform(), "SkipTimeButton")->activeSelf(), gems);
        EXPECT_EQ(TextOf(popup->sceneObject(), "Timer"), Evolution().GetProgressString());
        if (!gems) EXPECT_EQ(TextOf(*Descendant(popup->transform(), "AdButton"), "Label"), "SKIP 5m");
        game->HideAllPopups();
        Frames(30);
    }
    Remote::Config().skipTimeByGems = 0;
    UIBoostActionTimePopup* popup = OpenBoost();
    Advance(7200 - 200);
    Frames(70);
    EXPECT_EQ(TextOf(*Descendant(popup->transform(), "AdButton"), "Label"), "SKIP NOW");
    Advance(200);
    Frames(2);
    EXPECT_FALSE(Shown(popup));
}

// A gem skip takes the price once and gives its time in the same store write: whoever flushes when the wallet
// speaks finds the boost stored beside the lower wallet.
TEST_F(TimeSkipTest, AGemSkipOfABuildingActionIsPaidOnceAndStoredWithItsTime) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    SetWallet(CurrencyType::Gem, 25);
    UISkipTimePopup* skip = OpenSkipForEvolution();
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(Shown(skip));
    EXPECT_EQ(skip->price(), 10);
    EXPECT_EQ(TextOf(skip->sceneObject(), "Price"), "10");

    std::vector<std::string> storedOnNews;
    engine::Subscription onWallet = Currencies::CurrencyModified.Subscribe([&](CurrencyType type, int delta) {
        if (type == CurrencyType::Gem && delta != 0)
            storedOnNews.push_back(Stored("GAME_PROGRESS_SAVE") + " | " + Stored("CURRENCIES_SAVE"));
    });
    skip->OnSkipTimeWithGemsClick();
    onWallet.Reset();
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 15);
    EXPECT_EQ(Evolution().GetTimeRemaining(), 7200 - 300);
    ASSERT_EQ(storedOnNews.size(), 1u);
    EXPECT_NE(storedOnNews[0].find("\"_timeBoost\":300"), std::string::npos) << storedOnNews[0];
    EXPECT_EQ(log, (std::vector<std::string>{"skip_time -10"}));
    EXPECT_TRUE(Shown(skip));

    // In full, the rest of the timer for its price; the pop-up closes with the timer.
    Remote::Config().skipTimeByGemsInFull = 1;
    Frames(70);
    EXPECT_EQ(skip->price(), 230);
    SetWallet(CurrencyType::Gem, 230);
    skip->OnSkipTimeWithGemsClick();
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 0);
    EXPECT_LE(Evolution().GetTimeRemaining(), 0);
    Frames(30);
    EXPECT_FALSE(Shown(skip));
}

// Too few gems: nothing is taken, every pop-up closes and the shop opens on its main tab.
TEST_F(TimeSkipTest, TooFewGemsLeadToTheShopAndCostNothing) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    SetWallet(CurrencyType::Gem, 9);
    UISkipTimePopup* skip = OpenSkipForEvolution();
    ASSERT_NE(skip, nullptr);
    skip->OnSkipTimeWithGemsClick();
    Frames(30);
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 9);
    EXPECT_EQ(Evolution().GetTimeRemaining(), 7200);
    EXPECT_FALSE(game->AnyActivePopup());
    auto* shop = game->GetPanel<UIShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(game->PanelIsActivePanel(shop));
    EXPECT_TRUE(log.empty());
}

// The timer ran out between two one-second updates: the click charges nothing and the pop-up closes.
TEST_F(TimeSkipTest, ATimerThatRanOutBeforeTheClickIsNotCharged) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    SetWallet(CurrencyType::Gem, 50);
    UISkipTimePopup* skip = OpenSkipForEvolution();
    ASSERT_NE(skip, nullptr);
    services->now += 7200;
    skip->OnSkipTimeWithGemsClick();
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 50);
    EXPECT_TRUE(log.empty());
    Frames(30);
    EXPECT_FALSE(Shown(skip));
}

// An ad gives its boost only when watched to the end, once; closed early, failed or not ready it gives nothing. Both
// pop-ups' ad buttons, each on its own placement.
TEST_F(TimeSkipTest, AnAdBoostsOnlyWhenWatched) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("evolution");
    struct Case {
        bool ready;
        AdNetwork::Outcome outcome;
        int boosted;
    };
    const std::vector<Case> cases = {{true, AdNetwork::Outcome::Watched, 300},
                                     {true, AdNetwork::Outcome::ClosedEarly, 0},
                                     {true, AdNetwork::Outcome::FailedToShow, 0},
                                     {false, AdNetwork::Outcome::Watched, 0}};
    for (const bool skipPopup : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(skipPopup ? "skip" : "boost") + " pop-up, outcome " +
                         std::to_string(static_cast<int>(c.outcome)) + (c.ready ? "" : ", not ready"));
            ads->ready.clear();
            if (c.ready) ads->ready = {UISkipTimePopup::AdSkipTimeId, UIBoostActionTimePopup::AdId};
            ads->outcome = c.outcome;
            ads->shows.clear();
            const std::int64_t before = Evolution().GetTimeRemaining();
            if (skipPopup) {
                UISkipTimePopup* skip = OpenSkipForEvolution();
                ASSERT_NE(skip, nullptr);
                skip->OnSkipTimeWithAdClick();
            } else {
                Remote::Config().skipTimeByGems = 0;
                UIBoostActionTimePopup* boost = OpenBoost();
                ASSERT_NE(boost, nullptr);
                boost->OnBoostTime();
            }
            // The network answers later, after the pop-ups were closed.
            game->HideAllPopups();
            Frames(30);
            ads->Finish();
            ads->Finish();
            EXPECT_EQ(ads->shows, c.ready ? std::vector<std::string>{skipPopup ? UISkipTimePopup::AdSkipTimeId
                                                                               : UIBoostActionTimePopup::AdId}
                                          : std::vector<std::string>{});
            EXPECT_EQ(before - Evolution().GetTimeRemaining(), c.boosted);
        }
    }
}

// The shipped converter row's skip button sells the time of its conversion: the skip pop-up opens over the
// kitchen's running batch, and a gem skip is paid once and stored with the conversion it shortened.
TEST_F(TimeSkipTest, TheConverterRowsSkipSellsTheTimeOfItsConversion) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    UIResourceConverter* panel = OpenKitchen();
    ASSERT_NE(panel, nullptr);
    UIResourceConverterField* found = RowOf(*panel);
    ASSERT_NE(found, nullptr);
    UIResourceConverterField& row = *found;
    SetWallet(CurrencyType::Meat, 10);
    row.OnCraft();
    ASSERT_EQ(row.CurrentState(), UIResourceConverterField::State::Progress);
    ASSERT_EQ(Kitchen().GetSecondsRemaining(CurrencyType::CookedMeat), 3600);

    SetWallet(CurrencyType::Gem, 12);
    row.OnInstantSkip();
    Frames(30);
    auto* skip = game->GetPopup<UISkipTimePopup>();
    ASSERT_TRUE(Shown(skip));
    // Nothing is given away by opening the offer.
    EXPECT_EQ(Kitchen().GetSecondsRemaining(CurrencyType::CookedMeat), 3600);
    EXPECT_EQ(skip->price(), 10);

    std::vector<std::string> storedOnNews;
    engine::Subscription onWallet = Currencies::CurrencyModified.Subscribe([&](CurrencyType type, int delta) {
        if (type == CurrencyType::Gem && delta != 0) storedOnNews.push_back(Stored("CONVERTERS_SAVE"));
    });
    skip->OnSkipTimeWithGemsClick();
    onWallet.Reset();
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 2);
    EXPECT_EQ(Kitchen().GetSecondsRemaining(CurrencyType::CookedMeat), 3600 - 300);
    ASSERT_EQ(storedOnNews.size(), 1u);
    const std::string moved = "\"timestamp\":" + std::to_string(services->now - 300);
    EXPECT_NE(storedOnNews[0].find(moved), std::string::npos) << storedOnNews[0];

    // Skipping the rest in full: the row shows its claim once the pop-up has closed with the timer.
    Remote::Config().skipTimeByGemsInFull = 1;
    SetWallet(CurrencyType::Gem, 200);
    Frames(70);
    skip->OnSkipTimeWithGemsClick();
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 200 - 110);
    Frames(70);
    EXPECT_FALSE(Shown(skip));
    EXPECT_EQ(row.CurrentState(), UIResourceConverterField::State::Claim);
}

}  // namespace
}  // namespace vexa::test
