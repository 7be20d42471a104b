// The top-up pop-up of the game's interface over the wallet, the remote prices and a scripted ad network: which
// resources get a row, what each offer costs and grants, gems short, ads watched, failed or closed early, rows
// leaving as their resources arrive; and the interstitial requests.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/IPublisher.h"
#include "framework/save/Save.h"
#include "framework/ui/PopupSettings.h"
#include "framework/ui/elements/UIScaleAnim.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/services/The.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/core/utils/Colors.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/topup/AdFetcher.h"
#include "game/ui/topup/UIInterstitialChecker.h"
#include "game/ui/topup/UITopUpResourceItem.h"
#include "game/ui/topup/UITopUpResourcesPopup.h"
#include "game/ui/topup/UITopUpResourcesRow.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/ui/CurrencyAnalyticsLog.h"
#include "tests/game/ui/GameInterfaceContent.h"
#include "tests/support/ScriptedAdNetwork.h"

namespace vexa::test {
namespace {

using Mode = UITopUpResourcesRow::TopUpMode;

// The game manager's services with the interface's floating texts.
class TopUpServices : public TestServices {
public:
    // Null until MakeInterface copies the manager's floating texts into it, so code asking these
    // services earlier gets null.
    vexa::FloatingUITextManager* floating = nullptr;
    vexa::FloatingUITextManager* FloatingUITextManager() const override { return floating; }
};

// Written to templates/icon.json in SetUp, where flying.json names it as the base object for
// rewards in flight.
constexpr const char* kIcon = R"({"objects": [{"id": 1, "name": "Icon", "components": [
    {"type": "FlyingCurrencyObject"}]}]})";
// Both databases are named by path, so SetUp writes the two files before it loads this asset.
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"},
    "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})";

// SetUp prepares services, wallet, prices and ads but no interface. A test first sets the balances
// it needs, then calls MakeInterface, then Open; Open uses the ui pointer that MakeInterface
// fills.
class TopUpTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* path : GameInterfaceTemplates())
            CopyGameContent(path);
        Write("templates/icon.json", kIcon);
        // A bare shop panel that refers to the canvas group on its own object. MakeInterface
        // pushes it, so that a test can reach it through GetPanel when gems run short.
        Write("templates/shop.json", R"({"objects": [{"id": 1, "name": "Shop", "rect": {}, "components": [
            {"type": "CanvasGroup"},
            {"type": "UIShopPanel", "fields": {"_canvasGroup": {"object": 1, "component": "CanvasGroup"}}}]}]})");
        Write("assets/loot.json", R"({"type": "LootDatabase", "fields": {
            "_resourcesSprites": {"Wood": "icon_wood", "Stone": "icon_stone", "Crank": "icon_crank"}}})");
        // The flight is timed and lasts 0.3, so a test that wants the reward landed runs a
        // generous 120 frames before it looks at the reserve.
        Write("assets/flying.json", R"({"type": "FlyingObjectDatabase", "fields": {
            "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
            "_flySettings": {"default_ui": {"spawnRadius": 0.1, "delay": 0.01, "timeBased": true, "duration": 0.3}}}})");
        auto resources = LoadAsset<GameResources>("assets/resources.json", kResources);
        ASSERT_NE(resources, nullptr);
        engine::SceneObject* manager = engine::SceneObject::Create("GameManager");
        services = manager->AddComponent<TopUpServices>();
        services->pools = engine::SceneObject::Create("PoolSystem")->AddComponent<vexa::PoolSystem>();
        services->resources = resources;
        The::Init(services);
        // The save is reset before the wallet is bound to its CurrenciesSave data, so every test
        // starts from empty balances instead of those an earlier test left.
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        publisher = std::make_shared<ScriptedPublisher>();
        The::SetPublisher(publisher);

        // Wood: 50 for 10 gems or 20 for an ad; Stone: 30 for an ad; Crank: 5 for 4 gems; Gem: 10 for 1 gem.
        Remote::ResetForTests();
        Remote::Config().resourcePricesInGems = R"([{"type": "Wood", "price": 10, "amount": 50},
            {"type": "Crank", "price": 4, "amount": 5}, {"type": "Gem", "price": 1, "amount": 10}])";
        // Pairs of resource number and amount. The analytics lines write Wood as 5, so [5, 20] is
        // 20 Wood, and [6, 30] gives the 30 Stone. Glass, Crank and Gem have no pair and so no ad
        // offer.
        Remote::Config().currencyAdRewardConfig = "[[5, 20], [6, 30]]";
        // Readiness is kept by placement id. A test makes an ad unavailable by erasing its id from
        // this set.
        publisher->ready = {Remote::GetResourceRewardedId(CurrencyType::Wood),
                            Remote::GetResourceRewardedId(CurrencyType::Stone)};

        // Listening starts last, so log holds what happens in the test body and can be compared as
        // a whole list.
        analytics.Start(log);
    }
    void TearDown() override {
        // Listening stops before the save is reset, so the clean-up adds nothing to log.
        analytics.Stop();
        The::SetPublisher(nullptr);
        // Some tests end with the game still paused at a time scale of 0. The scale is global and
        // would carry over into the next test.
        engine::Time::SetTimeScale(1.0f);
        Save::ResetSave();
        ConfigFixture::TearDown();
    }

    // The ASSERT macros return from this function alone, not from the test that called it. That is
    // why callers check HasFatalFailure before they use ui or root.
    void MakeInterface() {
        auto tmpl = engine::Assets::LoadTemplate("templates/ui/GameUIManager.json");
        ASSERT_TRUE(tmpl) << tmpl.error().message;
        root = engine::Instantiate(**tmpl);
        ASSERT_NE(root, nullptr);
        ui = root->GetComponent<VexaUIManager>();
        ASSERT_NE(ui, nullptr);
        // The services must point at the manager just made. One test builds several interfaces in
        // a row, and these two lines replace the pointers to the previous one.
        services->ui = ui;
        services->floating = ui->FloatingUIText();
        ui->Init(nullptr, ui->Currencies(), nullptr, typeid(UIGameplayPanel), {});
        auto shop = engine::Assets::LoadTemplate("templates/shop.json");
        ASSERT_TRUE(shop) << shop.error().message;
        ui->DebugPushPanel(**shop);
    }
    // Opens the pop-up as its callers do: shown through the manager, then filled.
    UITopUpResourcesPopup* Open(const std::function<void(UITopUpResourcesPopup&)>& init, bool pause = false) {
        // The fifth setting is the pause flag. With true, the time scale reads 0 once the pop-up
        // is open.
        auto* popup =
            ui->ShowPopup<UITopUpResourcesPopup>(std::make_shared<PopupSettings>(true, false, false, false, pause));
        // A function that returns a value can't use ASSERT_NE, so the failure is recorded here and
        // null goes back for the caller to check.
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        // Filling comes after showing, and the frames after it let the pop-up settle. A test that
        // must see the first frames of an opening can't use this helper.
        init(*popup);
        Frames(30);
        return popup;
    }
    // Keeps the order of ActiveRows, so comparing the result checks both which resources have a
    // row and how they are sorted.
    static std::vector<CurrencyType> RowTypes(const UITopUpResourcesPopup& popup) {
        std::vector<CurrencyType> types;
        for (const UITopUpResourcesRow* row : popup.ActiveRows())
            types.push_back(row->currencyType());
        return types;
    }
    // Searches every live Text in the scene for an exact match, not just the floating ones. It
    // suits wording that appears nowhere else in the interface.
    bool TextFloating(const std::string& text) const {
        for (const engine::Text* t : engine::FindObjectsOfType<engine::Text>())
            if (t->text() == text) return true;
        return false;
    }

    TopUpServices* services = nullptr;
    // Shared with The, while the test keeps its own handle to set outcomes, finish ads and count
    // shows.
    std::shared_ptr<ScriptedPublisher> publisher;
    engine::SceneObject* root = nullptr;
    VexaUIManager* ui = nullptr;
    std::vector<std::string> log;
    CurrencyAnalyticsLog analytics;
};

// Glass has neither a price nor an ad reward and gets no row. Gem does have a price in the config
// (10 for 1) and is still left out, so its absence is a rule of the pop-up and not of the data.
TEST_F(TopUpTest, OnlyResourcesWithAGemPriceOrAnAdRewardGetARowAndGemsNeverDo) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) {
        p.Init({CurrencyType::Glass, CurrencyType::Stone, CurrencyType::Gem, CurrencyType::Wood}, nullptr);
    });
    ASSERT_NE(popup, nullptr);
    // The rows keep the order asked for, Stone before Wood, with the skipped resources leaving no
    // gap.
    EXPECT_EQ(RowTypes(*popup), (std::vector<CurrencyType>{CurrencyType::Stone, CurrencyType::Wood}));
    const auto rows = popup->ActiveRows();
    // Stone has only an ad reward, Wood both offers.
    EXPECT_EQ((std::vector<bool>{rows[0]->gemsOfferShown(), rows[0]->adOfferShown()}),
              (std::vector<bool>{false, true}));
    EXPECT_EQ((std::vector<bool>{rows[1]->gemsOfferShown(), rows[1]->adOfferShown()}), (std::vector<bool>{true, true}));
    EXPECT_EQ(rows[1]->adItem()->amountText(), "+20");
    EXPECT_EQ(rows[1]->adFetcher()->adId(), Remote::GetResourceRewardedId(CurrencyType::Wood));
    // There is no close condition here, so the pop-up stays as long as it has rows to offer. The
    // second half shows the opposite: with no rows left it should hide.
    EXPECT_FALSE(popup->ShouldHide());

    // Reopened with resources none of which can be topped up: the rows it made are reused and all put away.
    popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Glass, CurrencyType::Gem}, nullptr); });
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(RowTypes(*popup).empty());
    EXPECT_TRUE(popup->ShouldHide());
}

// In full, the price is the missing share of the pack price, rounded up: 37 of 50 at 10 gems is
// 7.4, so 8; 1 of 50 is 0.2, so 1; all 50 cost the full 10. With the switch off, 37 missing still
// sells the pack of 50 for 10.
TEST_F(TopUpTest, TheGemOfferSellsAPackOrWithTheInFullSwitchExactlyWhatIsMissingAtItsShareOfThePrice) {
    struct Case {
        bool inFull;
        int owned;
        int needed;
        int reward;
        int price;
        std::string owned_label;
    };
    const std::vector<Case> cases = {{false, 0, 37, 50, 10, "0/37"},
                                     {true, 13, 50, 37, 8, "13/50"},
                                     {true, 0, 50, 50, 10, "0/50"},
                                     {true, 49, 50, 1, 1, "49/50"}};
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned_label + (c.inFull ? " in full" : ""));
        // Written on every pass, so no case inherits the switch from the one before it.
        Remote::Config().topUpResourcesByGemsInFull = c.inFull ? 1 : 0;
        Currencies::SetCurrency(CurrencyType::Wood, c.owned);
        UITopUpResourcesPopup* popup = Open([&](UITopUpResourcesPopup& p) {
            // The map form of Init gives the amount needed per resource and makes Limited rows.
            // The list form used further down gives no target.
            p.Init(std::map<CurrencyType, int>{{CurrencyType::Wood, c.needed}});
        });
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->ActiveRows().size(), 1u);
        const UITopUpResourcesRow& row = *popup->ActiveRows()[0];
        EXPECT_EQ(row.topUpMode(), Mode::Limited);
        EXPECT_EQ(row.rewardAmountFromGems(), c.reward);
        EXPECT_EQ(row.price(), c.price);
        EXPECT_EQ(row.gemsAmountText(), std::to_string(c.price));
        EXPECT_EQ(row.gemsItem()->amountText(), "+" + std::to_string(c.reward));
        EXPECT_EQ(row.mainItem()->amountText(), c.owned_label);
        // Red because each case owns less than it needs.
        EXPECT_EQ(row.mainItem()->labelColor(), Colors::redText);
        EXPECT_EQ(row.mainItem()->iconName(), "icon_wood");
    }
    // Unlimited rows show what is owned in white and always sell the pack.
    Currencies::SetCurrency(CurrencyType::Wood, 13);
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Wood}, nullptr); });
    ASSERT_NE(popup, nullptr);
    const UITopUpResourcesRow& row = *popup->ActiveRows()[0];
    EXPECT_EQ(row.mainItem()->amountText(), "13");
    EXPECT_EQ(row.mainItem()->labelColor(), engine::Color::White());
    // The in-full switch is still on from the last case. Getting 50 here shows that a row without
    // a target ignores it.
    EXPECT_EQ(row.rewardAmountFromGems(), 50);
}

TEST_F(TopUpTest, AGemPurchasePaysThenGrantsAndFliesThePackToItsCounterUntilTheCloseConditionHolds) {
    Currencies::SetCurrency(CurrencyType::Gem, 25);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) {
        // The condition asks for 100, which takes two packs of 50. The first purchase must leave
        // the pop-up open and the second must close it.
        p.Init({CurrencyType::Wood}, [] { return Currencies::GetUnreserved(CurrencyType::Wood) >= 100; });
    });
    ASSERT_NE(popup, nullptr);
    UITopUpResourcesRow* row = popup->ActiveRows()[0];
    row->OnGemsClick();
    // The order matters: the payment is logged first, under both 12 and gems, and the grant of 50
    // Wood follows.
    EXPECT_EQ(log,
              (std::vector<std::string>{"12 -10 top_up_resource", "gems -10 top_up_resource", "5 50 top_up_resource"}));
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 15);
    // GetUnreserved counts the 50 still in flight as well, whereas Get counts them once they have
    // landed. The close condition can therefore hold before the icons arrive.
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), 50);
    // In the air: saved, not yet spendable.
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 50);
    EXPECT_TRUE(ui->IsPopupActive(popup));
    // Long enough for the icons to reach the counter, which releases the reserve and makes the
    // Wood spendable.
    Frames(120);
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
    EXPECT_EQ(Currencies::Get(CurrencyType::Wood), 50);

    // Wood goes from 50 to 100 and meets the condition. The frames after it give the pop-up time
    // to hide.
    row->OnGemsClick();
    Frames(30);
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 5);
    EXPECT_FALSE(ui->IsPopupActive(popup));
}

TEST_F(TopUpTest, ShortOfGemsTheShopOpensPausedOnItsMainTabAndNothingIsCharged) {
    // One gem less than the pack's price of 10, the closest balance that must still be refused.
    Currencies::SetCurrency(CurrencyType::Gem, 9);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    // Shown pausing: closing it must not let the game run behind the shop.
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Wood}, nullptr); }, true);
    ASSERT_NE(popup, nullptr);
    // Confirms that the game really is paused beforehand. Without this, the same check at the end
    // would prove nothing about the pause being kept.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    popup->ActiveRows()[0]->OnGemsClick();
    Frames(30);
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 9);
    EXPECT_EQ(Currencies::Get(CurrencyType::Wood), 0);
    // Neither a payment nor a grant was reported, so the purchase stopped before it touched the
    // wallet.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ui->AnyActivePopup());
    auto* shop = ui->GetPanel<UIShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(ui->PanelIsActivePanel(shop));
    EXPECT_EQ(shop->tab(), UIShopPanel::ShopTab::Main);
    EXPECT_EQ(shop->skinItemSetups(), 1);
    // The pop-up that asked for the pause is gone by now, yet time still stands because the shop
    // is open.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(TopUpTest, AnAdGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool ready;
        ScriptedPublisher::Outcome outcome;
        int granted;
    };
    using O = ScriptedPublisher::Outcome;
    const std::vector<Case> cases = {{"watched", true, O::Watched, 20},
                                     {"closed early", true, O::ClosedEarly, 0},
                                     {"failed to show", true, O::FailedToShow, 0},
                                     {"not ready", false, O::Watched, 0}};
    // Each case builds its own interface and destroys it at the end. The wallet, the log and the
    // publisher outlive the pass, so they are put back by hand first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Currencies::SetCurrency(CurrencyType::Wood, 0);
        log.clear();
        publisher->shows.clear();
        publisher->outcome = c.outcome;
        const std::string placement = Remote::GetResourceRewardedId(CurrencyType::Wood);
        if (c.ready) {
            publisher->ready.insert(placement);
        } else {
            // SetUp made this placement ready, so the last case has to remove it.
            publisher->ready.erase(placement);
        }
        MakeInterface();
        ASSERT_FALSE(HasFatalFailure());
        UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Wood}, nullptr); });
        ASSERT_NE(popup, nullptr);
        popup->ActiveRows()[0]->OnAdClick();
        Frames(2);
        // Nothing is granted while the ad plays; without an ad the button says so.
        EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Wood), 0);
        // The notice must appear exactly when the placement wasn't ready, and must be absent in
        // the other three cases.
        EXPECT_EQ(TextFloating(AdFetcher::kNotReadyText), !c.ready);
        // Also called in the case where no ad was started. It must then grant nothing and add no
        // show.
        publisher->Finish();
        // Gives a granted reward time to land, so that Get shows the full 20 and the reserve is
        // back at 0.
        Frames(120);
        EXPECT_EQ(publisher->shows.size(), c.ready ? 1u : 0u);
        EXPECT_EQ(Currencies::Get(CurrencyType::Wood), c.granted);
        EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
        EXPECT_EQ(log, c.granted > 0 ? std::vector<std::string>{"5 20 ad_extra_resource"} : std::vector<std::string>{});
        // The pop-up stays as it was.
        EXPECT_TRUE(ui->IsPopupActive(popup));
        EXPECT_EQ(RowTypes(*popup), std::vector<CurrencyType>{CurrencyType::Wood});
        // The old interface must be gone before the next pass makes another, or its texts would
        // still be found by TextFloating. The frame lets the destruction take effect.
        engine::Object::Destroy(root);
        Frames(1);
    }
}

// The reward belongs to the ad as it was offered at the click, not to whatever the row shows when
// the ad ends. Read from the row at the end, it would be 30 Stone instead of 20 Wood.
TEST_F(TopUpTest, AnAdThatEndsAfterItsRowWasReusedStillGrantsWhatItOffered) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Wood}, nullptr); });
    ASSERT_NE(popup, nullptr);
    popup->ActiveRows()[0]->OnAdClick();
    // Reopened for Stone while the ad plays: the same row now offers Stone.
    popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Stone}, nullptr); });
    ASSERT_EQ(RowTypes(*popup), std::vector<CurrencyType>{CurrencyType::Stone});
    // The ad ends here, after the row has switched to Stone.
    publisher->Finish();
    Frames(120);
    EXPECT_EQ(Currencies::Get(CurrencyType::Wood), 20);
    EXPECT_EQ(Currencies::Get(CurrencyType::Stone), 0);
    EXPECT_EQ(log, std::vector<std::string>{"5 20 ad_extra_resource"});
}

TEST_F(TopUpTest, ALimitedRowLeavesAsItsResourceArrivesAndThePopupWithTheLastOne) {
    Currencies::SetCurrency(CurrencyType::Wood, 5);
    Currencies::SetCurrency(CurrencyType::Stone, 10);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) {
        p.Init(std::map<CurrencyType, int>{{CurrencyType::Wood, 20}, {CurrencyType::Stone, 35}});
    });
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(RowTypes(*popup), (std::vector<CurrencyType>{CurrencyType::Wood, CurrencyType::Stone}));
    // A copy of the list, so rows[1] still means Stone after Wood's row has left and the active
    // list has shrunk to one.
    const auto rows = popup->ActiveRows();
    // 5 + 20 from the ad reach the 20 needed: that row goes at once, the other stays.
    rows[0]->OnAdClick();
    publisher->Finish();
    // No frame has run since the ad finished. The row leaves during Finish itself, while the 20
    // Wood may still be in flight.
    EXPECT_EQ(RowTypes(*popup), std::vector<CurrencyType>{CurrencyType::Stone});
    EXPECT_TRUE(ui->IsPopupActive(popup));
    // Gathered elsewhere while the pop-up is open: the row shows the new count, and leaves once it is enough.
    Currencies::ModifyCurrency(CurrencyType::Stone, 5);
    // Again without a frame: 10 + 5 gives 15, and the row follows the wallet change directly.
    EXPECT_EQ(rows[1]->mainItem()->amountText(), "15/35");
    rows[1]->OnAdClick();
    // 15 + 30 from the ad makes 45, past the 35 needed. The last row leaves, and the frames below
    // let the pop-up close after it.
    publisher->Finish();
    Frames(30);
    EXPECT_TRUE(RowTypes(*popup).empty());
    EXPECT_FALSE(ui->IsPopupActive(popup));
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Stone), 45);
}

TEST_F(TopUpTest, ARewardWithoutACounterToFlyToIsSpendableAtOnce) {
    // Exactly the price of the Crank pack, so this also shows that a balance equal to the price is
    // enough and ends at 0.
    Currencies::SetCurrency(CurrencyType::Gem, 4);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    UITopUpResourcesPopup* popup = Open([](UITopUpResourcesPopup& p) { p.Init({CurrencyType::Crank}, nullptr); });
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(RowTypes(*popup), std::vector<CurrencyType>{CurrencyType::Crank});
    popup->ActiveRows()[0]->OnGemsClick();
    // Checked with no frame in between. A reward that flies would sit in the reserve at this
    // point, as Wood does in the purchase test.
    EXPECT_EQ(Currencies::Get(CurrencyType::Crank), 5);
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Crank), 0);
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 0);
}

TEST_F(TopUpTest, TheInterstitialCheckerAsksEveryFiveSecondsOfGameTimeAndKeepsWhatALongFrameRanPast) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    auto* checker = root->GetComponent<UIInterstitialChecker>();
    ASSERT_NE(checker, nullptr);
    // The checker may already have counted some time, so the steps below are measured from its
    // present value.
    const float before = checker->interstitialProgress();
    // Lands exactly on 5 seconds, which is not enough: the interval has to be passed, not just
    // reached.
    EXPECT_FALSE(checker->Advance(5.0f - before));
    EXPECT_TRUE(checker->Advance(0.5f));
    EXPECT_NEAR(checker->interstitialProgress(), 0.5f, 1e-4f);
    // 0.5 + 11.5 makes 12, which holds two whole intervals. The call answers true once and keeps
    // the 2 seconds left over, not the 7 that taking off a single interval would leave.
    EXPECT_TRUE(checker->Advance(11.5f));
    EXPECT_NEAR(checker->interstitialProgress(), 2.0f, 1e-4f);
    // It runs on game time: a paused game asks nothing.
    engine::Time::SetTimeScale(0.0f);
    const float paused = checker->interstitialProgress();
    // 600 frames would move the progress if the checker counted frames or real time.
    Frames(600);
    EXPECT_FLOAT_EQ(checker->interstitialProgress(), paused);
    EXPECT_TRUE(publisher->shows.empty());
}

// The title pops in each time the pop-up opens: nothing of it at first, full size once the pop-up has settled.
TEST_F(TopUpTest, TheTitlePopsInEachTimeThePopupOpens) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    // The second opening is the real check: a title left at full size by the first would fail the
    // zero below.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // Shown directly and not through Open, whose 30 frames would run past the start of the
        // animation.
        auto* popup = ui->ShowPopup<UITopUpResourcesPopup>(std::make_shared<PopupSettings>());
        ASSERT_NE(popup, nullptr);
        popup->Init({CurrencyType::Wood}, nullptr);
        engine::Transform* title = popup->transform().Find("Card")->Find("Title");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(title->sceneObject().GetComponent<UIScaleAnim>(), nullptr);
        // A few frames in, the title is still at zero, so the growth starts after a short wait and
        // not with the opening.
        Frames(3);
        EXPECT_FLOAT_EQ(title->localScale().x, 0.0f);
        Frames(30);
        EXPECT_FLOAT_EQ(title->localScale().x, 1.0f);
        // Hidden and given time to close, so that the next pass is a true reopening.
        ui->HideAllPopups();
        Frames(30);
    }
}

}  // namespace
}  // namespace vexa::test
