// The converter screen of the game's interface over the shipped panel and bubble: the rows, the status bubble, the way
// to more of the first input (a rewarded ad, or the top-up pop-up when inputs are topped up for gems), what an ad gives
// when watched, closed early, failed or not ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/utils/Colors.h"
#include "game/progression/converters/ResourceConverter.h"
#include "game/progression/converters/UIResourceConverter.h"
#include "game/progression/converters/UIResourceConverterField.h"
#include "game/progression/converters/UIResourceConverterFieldCell.h"
#include "game/progression/converters/UIResourceConverterStatusCell.h"
#include "game/progression/converters/UIResourceConverterStatusDisplay.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"
#include "game/ui/topup/UITopUpResourcesRow.h"
#include "tests/game/ui/popups/TimeSkipFixture.h"

namespace vexa::test {
namespace {

class ConverterScreenTest : public TimeSkipFixture {
protected:
    void SetUp() override {
        TimeSkipFixture::SetUp();
        // Meat: 25 for an ad, 50 for 10 gems.
        Remote::Config().currencyAdRewardConfig = "[[0, 25]]";
        Remote::Config().resourcePricesInGems = R"([{"type": "Meat", "price": 10, "amount": 50}])";
        ads->ready.insert(Remote::GetResourceRewardedId(CurrencyType::Meat));
        meatLogged = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType type, int amount, const std::string& source) {
                if (type == CurrencyType::Meat) meatLog.push_back(source + " " + std::to_string(amount));
            });
    }
    void TearDown() override {
        meatLogged.Reset();
        TimeSkipFixture::TearDown();
    }
    bool ButtonShown(UIResourceConverter& panel, const std::string& name) const {
        const engine::SceneObject* button = Descendant(panel.transform(), name);
        return button != nullptr && button->activeInHierarchy();
    }

    std::vector<std::string> meatLog;
    engine::Subscription meatLogged;
};

// By default the panel offers the first input for an ad, labelled with its reward; topping up for gems swaps in the
// get-more button, which opens the top-up pop-up with the inputs.
TEST_F(ConverterScreenTest, ThePanelOffersTheFirstInputForAnAdOrForGems) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    UIResourceConverter* panel = OpenKitchen();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FirstConversionInputType(), CurrencyType::Meat);
    EXPECT_TRUE(ButtonShown(*panel, "AdButton"));
    EXPECT_FALSE(ButtonShown(*panel, "GetMoreButton"));
    EXPECT_EQ(TextOf(*Descendant(panel->transform(), "AdButton"), "Label"), "GET + 25");

    // Without an ad reward for the input there is no ad button either.
    Remote::ResetForTests();
    Remote::Config().currencyAdRewardConfig = "[[0, 0]]";
    Remote::Config().resourcePricesInGems = R"([{"type": "Meat", "price": 10, "amount": 50}])";
    panel->Init(&Kitchen());
    EXPECT_FALSE(ButtonShown(*panel, "AdButton"));

    Remote::Config().topUpResourcesByGems = 1;
    panel->Init(&Kitchen());
    EXPECT_FALSE(ButtonShown(*panel, "AdButton"));
    ASSERT_TRUE(ButtonShown(*panel, "GetMoreButton"));
    panel->OnClickGetMore();
    Frames(30);
    auto* topUp = game->GetPopup<UITopUpResourcesPopup>();
    ASSERT_TRUE(Shown(topUp));
    const auto rows = topUp->ActiveRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->currencyType(), CurrencyType::Meat);
}

// A watched ad gives the reward once, logged; closed early, failed or not ready it gives nothing.
TEST_F(ConverterScreenTest, AnAdForTheInputPaysOnlyWhenWatched) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    UIResourceConverter* panel = OpenKitchen();
    ASSERT_NE(panel, nullptr);
    struct Case {
        bool ready;
        AdNetwork::Outcome outcome;
        int meat;
    };
    const std::vector<Case> cases = {{true, AdNetwork::Outcome::Watched, 25},
                                     {true, AdNetwork::Outcome::ClosedEarly, 0},
                                     {true, AdNetwork::Outcome::FailedToShow, 0},
                                     {false, AdNetwork::Outcome::Watched, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.outcome)) + (c.ready ? "" : ", not ready"));
        SetWallet(CurrencyType::Meat, 3);
        meatLog.clear();
        ads->shows.clear();
        ads->ready.clear();
        if (c.ready) ads->ready.insert(Remote::GetResourceRewardedId(CurrencyType::Meat));
        ads->outcome = c.outcome;
        panel->OnClickWatchAd();
        // The network answers later, after the player has walked away.
        Kitchen().ToggleInUse(false);
        Frames(5);
        ads->Finish();
        ads->Finish();
        EXPECT_EQ(ads->shows.size(), c.ready ? 1u : 0u);
        EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 3 + c.meat);
        EXPECT_EQ(meatLog, c.meat > 0 ? std::vector<std::string>{"ad_extra_resource 25"} : std::vector<std::string>{});
        Kitchen().ToggleInUse(true);
        Frames(5);
    }
}

// The row over the wallet: the batch slider opens at half of what the wallet covers (rounded up) and only for two
// batches or more; without a batch, NOT ENOUGH and a red input.
TEST_F(ConverterScreenTest, TheRowsSliderAndCellsFollowTheWallet) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    UIResourceConverter* panel = OpenKitchen();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int meat;
        bool slider;
        float max;
        int multiplier;
        bool notEnough;
        std::string input;
        std::string result;
        engine::Color inputColor;
    };
    const engine::Color white = engine::Color::White();
    const std::vector<Case> cases = {{5, false, 1, 1, true, "10", "2", Colors::redText},
                                     {10, false, 1, 1, false, "10", "2", white},
                                     {19, false, 1, 1, false, "10", "2", white},
                                     {70, true, 7, 4, false, "40", "8", white}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meat);
        SetWallet(CurrencyType::Meat, c.meat);
        // The rows read the wallet anew each time the panel opens.
        Kitchen().ToggleInUse(false);
        Frames(2);
        Kitchen().ToggleInUse(true);
        Frames(2);
        UIResourceConverterField* row = RowOf(*panel);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->CurrentState(), UIResourceConverterField::State::Default);
        EXPECT_EQ(row->ConversionMultiplier(), c.multiplier);
        auto* slider = Descendant(row->transform(), "Slider");
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->activeInHierarchy(), c.slider);
        if (c.slider) {
            EXPECT_EQ(slider->GetComponent<engine::Slider>()->maxValue(), c.max);
            EXPECT_EQ(slider->GetComponent<engine::Slider>()->value(), 4.0f);
        }
        EXPECT_EQ(Descendant(row->transform(), "NotEnough")->activeInHierarchy(), c.notEnough);
        auto* input = Descendant(row->transform(), "InputCell")->GetComponent<UIResourceConverterFieldCell>();
        auto* result = Descendant(row->transform(), "ResultCell")->GetComponent<UIResourceConverterFieldCell>();
        EXPECT_EQ(input->amountText(), c.input);
        EXPECT_EQ(result->amountText(), c.result);
        EXPECT_EQ(input->amountColor(), c.inputColor);
        EXPECT_EQ(result->amountColor(), c.notEnough ? white : Colors::greenText);
    }

    // Once the player has chosen, spending elsewhere while open clamps the batches to the new maximum, and the cells
    // show what CRAFT takes; until then the batches follow the wallet.
    UIResourceConverterField* row = RowOf(*panel);
    auto* slider = Descendant(row->transform(), "Slider")->GetComponent<engine::Slider>();
    auto* input = Descendant(row->transform(), "InputCell")->GetComponent<UIResourceConverterFieldCell>();
    slider->SetValue(6.0f);
    EXPECT_EQ(row->ConversionMultiplier(), 6);
    EXPECT_EQ(input->amountText(), "60");
    Currencies::ModifyCurrency(CurrencyType::Meat, -50);
    EXPECT_EQ(row->ConversionMultiplier(), 2);
    EXPECT_EQ(input->amountText(), "20");
    slider->SetValue(1.0f);
    EXPECT_EQ(row->ConversionMultiplier(), 1);
    EXPECT_EQ(input->amountText(), "10");
    Kitchen().ToggleInUse(false);
    Frames(2);
    Kitchen().ToggleInUse(true);
    Frames(2);
    Currencies::ModifyCurrency(CurrencyType::Meat, 30);
    EXPECT_EQ(row->ConversionMultiplier(), 3);
    Currencies::ModifyCurrency(CurrencyType::Meat, -30);

    // Crafted: the time left over its bar; claimable: the result's copy in the claim group.
    row->OnCraft();
    EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 10);
    ASSERT_EQ(row->CurrentState(), UIResourceConverterField::State::Progress);
    EXPECT_EQ(TextOf(row->sceneObject(), "Timer"), "1h");
    services->now += 1800;
    Frames(70);
    EXPECT_EQ(TextOf(row->sceneObject(), "Timer"), "30m");
    EXPECT_FLOAT_EQ(Descendant(row->transform(), "TimerFill")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    services->now += 1800;
    Frames(70);
    ASSERT_EQ(row->CurrentState(), UIResourceConverterField::State::Claim);
    const auto copies =
        Descendant(row->transform(), "ClaimButton")->GetComponentsInChildren<UIResourceConverterFieldCell>(true);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->amountText(), "2");
    row->OnClaim();
    EXPECT_EQ(Currencies::Get(CurrencyType::CookedMeat), 2);
    EXPECT_EQ(row->CurrentState(), UIResourceConverterField::State::Default);
}

// The bubble shows only while the player is away and something runs or waits; its cell follows the conversion, and
// a skip reaches it with the converter's finish on the next frame.
TEST_F(ConverterScreenTest, TheStatusBubbleShowsWhileThePlayerIsAwayAndSomethingRunsOrWaits) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    using Cell = UIResourceConverterStatusCell;
    UIResourceConverterStatusDisplay* bubble = Kitchen().StatusUi();
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->Cells().size(), 1u);
    Cell& cell = *bubble->Cells()[0];
    EXPECT_FALSE(bubble->IsShown());
    EXPECT_EQ(cell.CurrentState(), Cell::State::Idle);

    UIResourceConverter* panel = OpenKitchen();
    ASSERT_NE(panel, nullptr);
    SetWallet(CurrencyType::Meat, 20);
    Kitchen().StartConversion(CurrencyType::CookedMeat, 2);
    Frames(2);
    EXPECT_FALSE(bubble->IsShown());
    Kitchen().ToggleInUse(false);
    Frames(2);
    ASSERT_TRUE(bubble->IsShown());
    EXPECT_EQ(cell.CurrentState(), Cell::State::Progress);
    EXPECT_EQ(TextOf(cell.sceneObject(), "Amount"), "4");
    services->now += 3600;
    Frames(70);
    EXPECT_FLOAT_EQ(Descendant(cell.transform(), "Bar")->GetComponent<engine::Image>()->fillAmount(), 0.5f);

    Kitchen().BoostConversionTimer(CurrencyType::CookedMeat, 3600);
    EXPECT_EQ(cell.CurrentState(), Cell::State::Progress);
    Frames(1);
    EXPECT_EQ(cell.CurrentState(), Cell::State::Claim);
    EXPECT_TRUE(Descendant(cell.transform(), "Checkmark")->activeSelf());
    // Waiting results do not bring the bubble up over the open panel.
    Kitchen().ToggleInUse(true);
    Frames(2);
    EXPECT_FALSE(bubble->IsShown());
    ASSERT_TRUE(Kitchen().ClaimConversion(CurrencyType::CookedMeat, {}));
    Kitchen().ToggleInUse(false);
    Frames(2);
    EXPECT_FALSE(bubble->IsShown());
}

// A locked conversion shows a locked row (its background darker, no name) and a locked bubble cell; meeting its rule
// sets both up while the panel stays open, and a seed conversion's button reads GROW.
TEST_F(ConverterScreenTest, ALockedConversionIsSetUpWhenItsRuleHoldsWithoutReopeningThePanel) {
    Write("assets/kitchen.json", R"({"type": "ConverterData", "fields": {"_conversions": [
        {"input": {"type": "Meat", "amount": 10}, "result": {"type": "CookedMeat", "amount": 2}, "duration": 3600},
        {"input": {"type": "Seeds", "amount": 5}, "result": {"type": "Coffee", "amount": 1}, "duration": 45,
         "_unlockCondition": {"$type": "PlayerStatCondition", "_statType": "BreakPower", "_level": 2}}]}})");
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    UIResourceConverter* panel = OpenKitchen();
    ASSERT_NE(panel, nullptr);
    const auto rows = panel->sceneObject().GetComponentsInChildren<UIResourceConverterField>(true);
    ASSERT_EQ(rows.size(), 2u);
    UIResourceConverterField& coffee = *rows[1];
    ASSERT_EQ(coffee.ConversionType(), CurrencyType::Coffee);
    const auto* bg = coffee.sceneObject().GetComponent<engine::Image>();
    ASSERT_NE(bg, nullptr);
    UIResourceConverterStatusDisplay* bubble = Kitchen().StatusUi();
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(bubble->Cells().size(), 2u);
    UIResourceConverterStatusCell& cell = *bubble->Cells()[1];

    EXPECT_EQ(coffee.CurrentState(), UIResourceConverterField::State::Locked);
    EXPECT_FLOAT_EQ(bg->color().a, UIResourceConverterField::kLockedBackgroundAlpha);
    EXPECT_FALSE(Descendant(coffee.transform(), "ResultName")->activeSelf());
    EXPECT_TRUE(Descendant(coffee.transform(), "StateLocked")->activeSelf());
    EXPECT_EQ(cell.CurrentState(), UIResourceConverterStatusCell::State::Locked);
    EXPECT_EQ(rows[0]->CurrentState(), UIResourceConverterField::State::Default);
    EXPECT_EQ(panel->FirstConversionInputType(), CurrencyType::Meat);

    Player::PlayerSave()->SetBreakPower(2);
    Player::StatChanged.Raise(PlayerStat::BreakPower);
    Frames(2);
    EXPECT_EQ(coffee.CurrentState(), UIResourceConverterField::State::Default);
    EXPECT_FLOAT_EQ(bg->color().a, UIResourceConverterField::kBackgroundAlpha);
    EXPECT_TRUE(Descendant(coffee.transform(), "ResultName")->activeSelf());
    EXPECT_EQ(TextOf(coffee.sceneObject(), "Label"), "GROW");
    EXPECT_EQ(cell.CurrentState(), UIResourceConverterStatusCell::State::Idle);
}

}  // namespace
}  // namespace vexa::test
