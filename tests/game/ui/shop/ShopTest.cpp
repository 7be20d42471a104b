// The shop of the game's interface over the wallet, the remote packs and skin rewards and the achievement counters:
// each tab's items and looks, pack purchases and their refusals, what is stored after a purchase or a skin claim, and
// the shop's own counters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "framework/save/Save.h"
#include "framework/ui/ICurrenciesSettings.h"
#include "framework/ui/buttons/UIButtonScaleAnim.h"
#include "game/actors/player/VirtualPlayerSkinSwitcher.h"
#include "game/core/config/GameResources.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/ui/currencies/UICurrencies.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/shop/UIShopBlinkEffect.h"
#include "game/ui/shop/UIShopConfirmPopup.h"
#include "game/ui/shop/UIShopCurrencyDisplay.h"
#include "game/ui/shop/UIShopMeatPacksItem.h"
#include "game/ui/shop/UIShopMutagenPacksItem.h"
#include "game/ui/shop/UIShopOfferRewardItem.h"
#include "game/ui/shop/UIShopPackItem.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/shop/UIShopSkinItem.h"
#include "game/ui/shop/UIShopSkinsComingSoonItem.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/ui/BackKey.h"
#include "tests/game/ui/CurrencyAnalyticsLog.h"
#include "tests/game/ui/GameInterfaceContent.h"

namespace vexa::test {
namespace {

using State = UIShopPanel::ShopState;

// Builds the real interface over a small set of written assets and checks both what the shop
// displays and what the wallet, save and analytics hold afterwards. The fixture starts the
// services and resets shared state, and OpenShop builds the interface on its first call, so a test
// can set remote values, counters or balances before that. Sixty frames make a second. The open
// shop holds the time scale at 0, so whatever moves inside it has to run on unscaled time. The
// save, remote configuration, achievement counters and time scale are global, so the fixture puts
// them back between tests.
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/shop-loot.json"},
    "_skinsDatabase": {"asset": "assets/config/SkinsDatabase.json"},
    "_flyingObjectDatabase": {"asset": "assets/shop-flying.json"}}})";

// The descendant of `root` with that name, depth first; null when there is none.
engine::Transform* FindNamed(engine::Transform& root, const std::string& name) {
    // Each child is tested before its own subtree, and that subtree before the next sibling, so
    // when a name occurs twice the earlier one in tree order wins. The root itself is not tested.
    for (engine::Transform* child : root.children()) {
        if (child->sceneObject().name() == name) return child;
        if (engine::Transform* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// Null counts as not active, so the result of a lookup can be passed straight in. A test that has
// to tell a hidden item from a missing one asserts the pointer first.
bool Active(const engine::Component* item) {
    return item != nullptr && item->sceneObject().activeInHierarchy();
}

// Holds at most one interface per test. Both pointers are borrowed and never deleted here; `ui`
// stays null until OpenShop has built the interface.
class ShopTest : public ConfigFixture {
protected:
    // The files come first because loading the resources follows the asset paths written here. The
    // save is reset before Currencies::Init, which is handed the current save's wallet data.
    // Analytics start last, so nothing from the set-up lands in the log.
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* path : GameInterfaceTemplates())
            CopyGameContent(path);
        for (const char* path : {"assets/config/SkinsDatabase.json", "templates/skins/RobotAntenna.json",
                                 "templates/skins/ToxicAura.json"})
            CopyGameContent(path);
        Write("templates/shop-icon.json", R"({"objects": [{"id": 1, "name": "Icon", "rect": {}, "components": [
            {"type": "FlyingCurrencyObject"}]}]})");
        Write("assets/shop-loot.json", R"({"type": "LootDatabase", "fields": {
            "_resourcesSprites": {"Meat": "icon_meat", "Mutagen": "icon_mutagen", "Gem": "icon_gem"}}})");
        // The flight values are kept short so that the icons have landed well within the 120
        // frames the tests wait after a purchase or a claim.
        Write("assets/shop-flying.json", R"({"type": "FlyingObjectDatabase", "fields": {
            "_baseFlyingObjectTemplate": {"template": "templates/shop-icon.json"},
            "_flySettings": {"default_ui": {"spawnRadius": 0.1, "delay": 0.01, "timeBased": true, "duration": 0.3}}}})");
        auto resources = LoadAsset<GameResources>("assets/shop-resources.json", kResources);
        ASSERT_NE(resources, nullptr);
        services = &StartGameServices(resources);
        // Tests overwrite fields of Remote::Config(), which is shared, so each one starts from the
        // defaults again.
        Remote::ResetForTests();
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        AchievementManager::Reset();
        analytics.Start(log);
    }
    // A test can end with the shop still open and the time scale at 0, or return early from a
    // failed assertion. Putting the scale back to 1 here keeps the next test from starting paused.
    void TearDown() override {
        analytics.Stop();
        engine::Time::SetTimeScale(1.0f);
        AchievementManager::Reset();
        Save::ResetSave();
        ConfigFixture::TearDown();
    }

    // The shop as the HUD's shop button opens it.
    UIShopPanel* OpenShop() {
        // The interface is made once and reused, so a test may close the shop and call this again.
        // The callback registers the manager with the services from inside the build, not from the
        // returned pointer.
        if (ui == nullptr) ui = MakeGameInterface([this](VexaUIManager& made) { services->ui = &made; });
        if (ui == nullptr) return nullptr;
        auto* hud = ui->GetPanel<UIGameplayPanel>();
        // EXPECT is used because ASSERT needs a function that returns void. Failures come back as
        // null instead, and the calling test asserts on that.
        EXPECT_NE(hud, nullptr);
        if (hud == nullptr) return nullptr;
        hud->OnOpenShopPanel();
        Frames(30);
        auto* shop = ui->GetPanel<UIShopPanel>();
        EXPECT_TRUE(shop != nullptr && ui->PanelIsActivePanel(shop));
        return shop;
    }
    // A tap on the named button of the shop, as the player's finger would.
    static void Tap(UIShopPanel& shop, const std::string& name) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test
        // carries on after a tap that found no button.
        engine::Transform* found = FindNamed(shop.transform(), name);
        ASSERT_NE(found, nullptr) << name;
        auto* button = found->sceneObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->Click()) << name;
    }
    template <class Row>
    static std::vector<UIShopPackItem*> Packs(UIShopPanel& shop, State tab) {
        // Both tabs own a row of the same type. TryGetItem returns the main tab's row, so any
        // other row of that type is taken to be the one on the packs tab. The result is empty when
        // there is no such row.
        for (UIShopBaseItem* item : shop.AllItems()) {
            auto* row = dynamic_cast<Row*>(item);
            if (row == nullptr) continue;
            const bool inTab = tab == State::Main ? row == shop.TryGetItem<Row>() : row != shop.TryGetItem<Row>();
            if (inTab) return row->PackItems();
        }
        return {};
    }
    // Returns null when no item carries that skin, which Active then reads as not shown.
    static UIShopSkinItem* SkinItem(const UIShopPanel& shop, SkinType type) {
        for (UIShopSkinItem* item : shop.skinItems())
            if (item != nullptr && item->Skin() == type) return item;
        return nullptr;
    }

    ConfigServices* services = nullptr;
    VexaUIManager* ui = nullptr;
    // Declared before `analytics`, which writes into it, so it is also destroyed after it.
    std::vector<std::string> log;
    CurrencyAnalyticsLog analytics;
};

// Covers the whole round trip: opening stops game time and moves the shared currency bar to the
// shop's own sorting order, and closing sets time running again.
TEST_F(ShopTest, OpensFromTheHudPausedOnItsMainTabWithTheCurrencyBarBehindIt) {
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetCurrentState(), State::Main);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_NE(shop->GetCurrenciesSettings(), nullptr);
    EXPECT_EQ(shop->GetCurrenciesSettings()->Sorting(), -500);
    auto* bar = dynamic_cast<UICurrencies*>(ui->Currencies());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sortingOrder(), -500);
    // An item per skin with remote rewards, made before the skins tab is first shown.
    EXPECT_EQ(shop->skinItems().size(), 3u);
    Tap(*shop, "CloseButton");
    // The panel needs a while to hide, and these frames have to count although the time scale is
    // still 0 when the close button is tapped.
    Frames(60);
    EXPECT_FALSE(ui->PanelIsActivePanel(shop));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ShopTest, EachTabShowsOnlyItsItemsLightsItsButtonAndScrollsToTheTop) {
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    struct Case {
        const char* tab;
        State state;
    };
    // Skins comes up twice, the second time straight from the main tab, so a tab is also checked
    // when it is entered again after its items were hidden.
    for (const Case& c : {Case{"TabPacks", State::Packs}, Case{"TabSkins", State::Skins}, Case{"TabMain", State::Main},
                          Case{"TabSkins", State::Skins}}) {
        SCOPED_TRACE(c.tab);
        // The view is moved away from the top first, so a position of 1 after the tap can only
        // come from the tab change.
        shop->scrollRect()->SetNormalizedPosition({0.0f, 0.3f});
        Tap(*shop, c.tab);
        EXPECT_EQ(shop->GetCurrentState(), c.state);
        EXPECT_EQ(Active(shop->TryGetItem<UIShopMeatPacksItem>()), c.state == State::Main);
        EXPECT_EQ(Active(shop->TryGetItem<UIShopSkinsComingSoonItem>()), c.state == State::Main);
        // TryGetItem gives the main tab's meat row, so the row of the packs tab has to be fetched
        // through Packs. Its first pack stands for the whole row.
        const std::vector<UIShopPackItem*> packs = Packs<UIShopMeatPacksItem>(*shop, State::Packs);
        ASSERT_FALSE(packs.empty());
        EXPECT_EQ(Active(packs[0]), c.state == State::Packs);
        EXPECT_EQ(Active(SkinItem(*shop, SkinType::Toxic)), c.state == State::Skins);
        EXPECT_EQ(Active(SkinItem(*shop, SkinType::Robot)), c.state == State::Skins);
        // A skin given without an achievement is never listed.
        EXPECT_FALSE(Active(SkinItem(*shop, SkinType::Lava)));
        // Each tab button carries two looks, and exactly one must be on. For TabSkins that means
        // Active on and Inactive off, with the reverse on the other two buttons.
        for (const char* tab : {"TabMain", "TabPacks", "TabSkins"}) {
            const bool current = std::string(tab) == c.tab;
            engine::Transform* button = FindNamed(shop->transform(), tab);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->Find("Active")->sceneObject().activeSelf(), current) << tab;
            EXPECT_EQ(button->Find("Inactive")->sceneObject().activeSelf(), !current) << tab;
        }
        // Only the main tab's items are taller than the view.
        if (c.state == State::Main) EXPECT_FLOAT_EQ(shop->scrollRect()->verticalNormalizedPosition(), 1.0f);
    }
}

// The default meat packs cost as many gems as they give meat, so only the mutagen rows, such as 30
// for 450, would reveal a price and an amount that were swapped.
TEST_F(ShopTest, PacksSellTheRemotePairsInOrderWrittenWithASpaceBeforeTheThousands) {
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (State tab : {State::Main, State::Packs}) {
        // The tab is set before the packs are looked at, since they are only active in the
        // hierarchy while their tab is shown.
        shop->SetState(tab);
        struct Row {
            std::vector<UIShopPackItem*> packs;
            std::vector<std::string> amounts;
            std::vector<std::string> prices;
        };
        for (const Row& row :
             {Row{Packs<UIShopMeatPacksItem>(*shop, tab), {"100", "300", "1 000"}, {"100", "300", "1 000"}},
              Row{Packs<UIShopMutagenPacksItem>(*shop, tab), {"10", "30", "100"}, {"150", "450", "1 500"}}}) {
            ASSERT_EQ(row.packs.size(), 3u);
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_TRUE(Active(row.packs[i]));
                EXPECT_EQ(row.packs[i]->amountText(), row.amounts[i]);
                EXPECT_EQ(row.packs[i]->priceText(), row.prices[i]);
            }
        }
    }
}

// Walks three purchases through one open shop. The first spends the last gem, 300 - 300 = 0; the
// others leave 500 - 450 = 50 and 1600 - 1500 = 100. The two mutagen cases also cover a price with
// a thousands space.
TEST_F(ShopTest, APurchaseTakesItsPriceAndGivesItsPackInOneStoredWalletAndFliesToTheShopCounter) {
    struct Case {
        bool meat;
        size_t pack;
        int gems;
        const char* title;
        const char* description;
        const char* price;
        CurrencyType bought;
        int amount;
    };
    const std::vector<Case> cases = {
        {true, 1, 300, "MEAT", "BUY 300 MEAT", "300", CurrencyType::Meat, 300},
        {false, 1, 500, "MUTAGEN", "BUY 30 MUTAGEN", "450", CurrencyType::Mutagen, 30},
        {false, 2, 1600, "MUTAGEN", "BUY 100 MUTAGEN", "1 500", CurrencyType::Mutagen, 100},
    };
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        log.clear();
        Currencies::SetCurrency(CurrencyType::Gem, c.gems);
        // Starting from nothing makes the balance after the purchase equal to the pack's amount.
        // Setting a currency adds no line to the log, which was cleared just before and is later
        // compared in full.
        Currencies::SetCurrency(c.bought, 0);
        Frames(2);
        Tap(*shop, "TabPacks");
        const auto packs = c.meat ? Packs<UIShopMeatPacksItem>(*shop, State::Packs)
                                  : Packs<UIShopMutagenPacksItem>(*shop, State::Packs);
        ASSERT_GT(packs.size(), c.pack);
        // OnBuy only opens the question. The wallet changes when BuyButton inside the pop-up is
        // tapped.
        packs[c.pack]->OnBuy();
        UIShopConfirmPopup* popup = shop->confirmPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->shown());
        EXPECT_EQ(popup->titleText(), c.title);
        EXPECT_EQ(popup->descriptionText(), c.description);
        EXPECT_EQ(popup->priceText(), c.price);
        EXPECT_EQ(popup->offerIcon(), c.meat ? "icon_meat" : "icon_mutagen");
        Tap(*shop, "BuyButton");
        EXPECT_FALSE(popup->shown());
        const int price = packs[c.pack]->price();
        // The balances are read before any frame has run, so the purchase has to be complete at
        // the tap and must not wait for the flying icons.
        EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Gem), c.gems - price);
        EXPECT_EQ(Currencies::GetUnreserved(c.bought), c.amount);
        // Both changes are in the stored wallet before anything else is written.
        const std::string stored = engine::Preferences::GetString("CURRENCIES_SAVE");
        // The stored wallet is keyed by the number of the currency in quotes: 12 for gems, 0 for
        // meat, 1 for mutagen. The second case looks for "12":50 and "1":30; the closing quote
        // keeps key 1 from matching inside key 12.
        EXPECT_NE(stored.find("\"12\":" + std::to_string(c.gems - price)), std::string::npos) << stored;
        EXPECT_NE(stored.find("\"" + std::to_string(static_cast<int>(c.bought)) + "\":" + std::to_string(c.amount)),
                  std::string::npos)
            << stored;
        const std::string type = std::to_string(static_cast<int>(c.bought));
        // One purchase logs exactly three lines in this order: the gems spent, the same spending
        // as a change of currency 12, and the gain of the bought currency.
        EXPECT_EQ(log, (std::vector<std::string>{"gems -" + std::to_string(price) + " buy_resource_for_gems",
                                                 "12 -" + std::to_string(price) + " buy_resource_for_gems",
                                                 type + " " + std::to_string(c.amount) + " buy_resource_for_gems"}));
        // Once the icons have landed, nothing may stay reserved, or the counter would keep showing
        // less than the wallet holds. The amounts are below a thousand, so the short form equals
        // the plain number.
        Frames(120);
        EXPECT_EQ(Currencies::GetReserve(c.bought), 0);
        EXPECT_EQ(shop->GetCurrencyTarget(c.bought)->countText()->text(), std::to_string(c.amount));
    }
}

// The price is checked twice, when the question opens and again when it is confirmed, because the
// wallet can change in between.
TEST_F(ShopTest, APriceTheWalletCannotPayOpensNothingAndTakesNothing) {
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const auto packs = Packs<UIShopMeatPacksItem>(*shop, State::Main);
    ASSERT_EQ(packs.size(), 3u);
    // Exactly the price is enough.
    Currencies::SetCurrency(CurrencyType::Gem, 300);
    packs[1]->OnBuy();
    EXPECT_TRUE(shop->confirmPopup()->shown());
    shop->confirmPopup()->OnCloseClicked();
    // One gem short of the 300 that the second pack costs. The log is cleared here and must stay
    // empty to the end, which covers both the refused opening and the refused purchase.
    Currencies::SetCurrency(CurrencyType::Gem, 299);
    log.clear();
    packs[1]->OnBuy();
    EXPECT_FALSE(shop->confirmPopup()->shown());
    // Gems spent while the question stood open: the buy takes nothing and gives nothing.
    Currencies::SetCurrency(CurrencyType::Gem, 1000);
    packs[2]->OnBuy();
    ASSERT_TRUE(shop->confirmPopup()->shown());
    // The third pack costs 1000, so the question opened with just enough and the confirmation
    // finds one gem too few.
    Currencies::SetCurrency(CurrencyType::Gem, 999);
    Tap(*shop, "BuyButton");
    EXPECT_FALSE(shop->confirmPopup()->shown());
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 999);
    EXPECT_EQ(Currencies::Get(CurrencyType::Meat), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shop->GetCurrentState(), State::Main);
}

TEST_F(ShopTest, ADownloadedPackListShorterThanTheRowHidesTheSurplusPacks) {
    // Each pair is price first, then amount: 50 gems for 60 meat. It is set before OpenShop so
    // that the rows are built from it.
    Remote::Config().shopMeatPacks = "[[50,60]]";
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const auto packs = Packs<UIShopMeatPacksItem>(*shop, State::Main);
    // PackItems still returns all three packs; the two without a pair are only deactivated.
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_TRUE(Active(packs[0]));
    EXPECT_EQ(packs[0]->amountText(), "60");
    EXPECT_EQ(packs[0]->priceText(), "50");
    EXPECT_FALSE(Active(packs[1]));
    EXPECT_FALSE(Active(packs[2]));
}

TEST_F(ShopTest, LockedAchievementSkinsShowTheirProgressUntilTheTargetIsReached) {
    struct Case {
        int ghouls;
        bool claimable;
        const char* progress;
        float fill;
    };
    // The counter only grows: the cases climb.
    int counted = 0;
    // Expected texts are compared exactly, including the space in front of 250. The fill is count
    // over target, so 250 of 10 000 gives 0.025. At the target the claim button replaces the
    // progress, and the last two values go unchecked.
    for (const Case& c : {Case{0, false, "0/10 000", 0.0f}, Case{250, false, " 250/10 000", 0.025f},
                          Case{9999, false, "9 999/10 000", 0.9999f}, Case{10000, true, "", 0.0f}}) {
        SCOPED_TRACE(c.ghouls);
        // AddAchievement takes an increase, not a total, so only the difference is added: 250,
        // then 9749, then 1.
        AchievementManager::Instance().AddAchievement(AchievementType::Ghouls, c.ghouls - counted);
        counted = c.ghouls;
        UIShopPanel* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        Tap(*shop, "TabSkins");
        UIShopSkinItem* toxic = SkinItem(*shop, SkinType::Toxic);
        ASSERT_NE(toxic, nullptr);
        EXPECT_TRUE(Active(toxic));
        EXPECT_EQ(toxic->titleText(), "Toxic");
        // The preview wears the skin: the toxic aura around the player.
        ASSERT_NE(toxic->preview(), nullptr);
        EXPECT_NE(toxic->preview()->ParentEffect(), nullptr);
        EXPECT_EQ(toxic->claimButtonShown(), c.claimable);
        EXPECT_EQ(toxic->progressShown(), !c.claimable);
        if (!c.claimable) {
            EXPECT_EQ(toxic->achievementText(), "KILL GHOULS!");
            EXPECT_EQ(toxic->progressText(), c.progress);
            EXPECT_NEAR(toxic->progressFill(), c.fill, 1e-4);
        }
        // Rewards in the three shop currencies, as the remote list gives them.
        ASSERT_EQ(toxic->rewardItems().size(), 3u);
        EXPECT_EQ(toxic->rewardItems().at(CurrencyType::Gem)->offerText(), "300");
        EXPECT_EQ(toxic->rewardItems().at(CurrencyType::Meat)->iconName(), "icon_meat");
        // The shop is closed so that the next case raises the counter while it is shut and then
        // checks what a fresh opening shows.
        shop->OnCloseClicked();
        Frames(60);
    }
}

// The claim must pay out once, hide only the claimed item and write its result at once, so that
// both the unlock and the rewards survive a restart.
TEST_F(ShopTest, ClaimingASkinGrantsItsRewardsOnceAndItStaysUnlockedAfterARestart) {
    AchievementManager::Instance().AddAchievement(AchievementType::Ghouls, 10000);
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Tap(*shop, "TabSkins");
    UIShopSkinItem* toxic = SkinItem(*shop, SkinType::Toxic);
    ASSERT_NE(toxic, nullptr);
    ASSERT_TRUE(toxic->claimButtonShown());
    log.clear();
    toxic->OnClaimButtonClicked();
    // The second call goes straight to the handler although the item is hidden by then. A double
    // payout would show as 300 meat and 600 gems below.
    toxic->OnClaimButtonClicked();
    EXPECT_FALSE(Active(toxic));
    EXPECT_TRUE(Active(SkinItem(*shop, SkinType::Robot)));
    EXPECT_EQ(shop->GetCurrentState(), State::Skins);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Meat), 150);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Mutagen), 10);
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Gem), 300);
    // One line per rewarded currency, then a separate one for the gems. Any line from the second
    // claim would make the lists differ.
    EXPECT_EQ(log, (std::vector<std::string>{"0 150 claimed_skin_toxic", "1 10 claimed_skin_toxic",
                                             "12 300 claimed_skin_toxic", "gems 300 claimed_skin_toxic"}));
    Frames(120);
    EXPECT_EQ(shop->GetCurrencyTarget(CurrencyType::Gem)->countText()->text(), "300");

    // The game stops before any later write: what was stored is what the next start finds.
    Save::ResetSave();
    // The wallet has to be pointed at the reloaded save, or it would go on using the data of the
    // one just dropped.
    Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    const SkinSave* skins = Save::Instance().GetData<SkinSave>();
    ASSERT_NE(skins, nullptr);
    EXPECT_TRUE(skins->IsSkinUnlocked(SkinType::Toxic));
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 300);
    // Init makes the open shop read the reloaded save. `toxic` was fetched before the restart, so
    // Init has to keep the items already made.
    shop->Init(State::Skins);
    EXPECT_FALSE(Active(toxic));
}

TEST_F(ShopTest, TheTeaserShowsTheGhoulAchievementAndHidesWithoutIt) {
    AchievementManager::Instance().AddAchievement(AchievementType::Ghouls, 1234);
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    auto* teaser = shop->TryGetItem<UIShopSkinsComingSoonItem>();
    ASSERT_NE(teaser, nullptr);
    EXPECT_TRUE(Active(teaser));
    EXPECT_EQ(teaser->nameText(), "KILL GHOULS!");
    EXPECT_EQ(teaser->progressText(), "1 234/10 000");
    EXPECT_NEAR(teaser->progressFill(), 0.1234f, 1e-4);

    // This list holds no ghoul achievement, so the teaser has nothing to show. The manager is
    // reset afterwards to take up the new settings.
    Remote::Config().achievementsSettings = R"([{"name": "break objects!", "type": 1, "targets": [5000]}])";
    AchievementManager::Reset();
    // The shop is already on the main tab, so setting the same state again must still refresh its
    // items.
    shop->SetState(State::Main);
    EXPECT_FALSE(Active(teaser));
}

TEST_F(ShopTest, TheShopCountersShowTheSpendableWalletInShortForm) {
    Currencies::SetCurrency(CurrencyType::Gem, 1500);
    Currencies::SetCurrency(CurrencyType::Meat, 999);
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    UIShopCurrencyDisplay* gems = shop->GetCurrencyTarget(CurrencyType::Gem);
    UIShopCurrencyDisplay* meat = shop->GetCurrencyTarget(CurrencyType::Meat);
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(meat, nullptr);
    EXPECT_EQ(gems->countText()->text(), "1.5K");
    EXPECT_EQ(meat->countText()->text(), "999");
    EXPECT_EQ(shop->GetCurrencyTarget(CurrencyType::Mutagen)->Type(), CurrencyType::Mutagen);
    // Wood has no counter of its own in the shop; the lookup falls back to the mutagen one instead
    // of returning null.
    EXPECT_EQ(shop->GetCurrencyTarget(CurrencyType::Wood), shop->GetCurrencyTarget(CurrencyType::Mutagen));
    // 999 + 1 crosses the limit from which the short form is used, so the text goes from 999 to
    // 1K.
    Currencies::ModifyCurrency(CurrencyType::Meat, 1);
    Frames(2);
    EXPECT_EQ(meat->countText()->text(), "1K");
    // What the counter holds back for icons in flight comes back as they land.
    meat->Reserve(400);
    // The wallet still holds 1000; only the display drops, to 1000 - 400 = 600. Frames run before
    // each reading because the text follows the wallet with the frames.
    Frames(2);
    EXPECT_EQ(meat->countText()->text(), "600");
    meat->Release(400, true);
    Frames(2);
    EXPECT_EQ(meat->countText()->text(), "1K");
}

TEST_F(ShopTest, FocusScrollsTheItemIntoViewAndPunchesItWhileTheGameIsPaused) {
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    auto* teaser = shop->TryGetItem<UIShopSkinsComingSoonItem>();
    ASSERT_NE(teaser, nullptr);
    ASSERT_NE(teaser->Content(), nullptr);
    ASSERT_FLOAT_EQ(shop->scrollRect()->verticalNormalizedPosition(), 1.0f);
    shop->FocusOnItem(*teaser);
    // The last item of the main tab lies past the end of the view: the scroll goes all the way down, short of 0.
    Frames(60);
    EXPECT_NEAR(shop->scrollRect()->verticalNormalizedPosition(), 0.05f, 1e-3);
    bool punched = false;
    // The start of the punch is not tied to one frame, so the scale is polled for up to a second
    // and the loop stops at the first visible change.
    for (int i = 0; i < 60 && !punched; ++i) {
        Frames(1);
        punched = std::abs(teaser->Content()->localScale().x - 1.0f) > 1e-3f;
    }
    EXPECT_TRUE(punched);
    Frames(90);
    EXPECT_NEAR(teaser->Content()->localScale().x, 1.0f, 1e-4);
}

TEST_F(ShopTest, TheBlinkSweepsAfterItsFirstPauseEvenWhileTheGameIsPausedAndStopsWhenDisabled) {
    Write("templates/shop-blink.json", R"({"objects": [
        {"id": 1, "name": "Item", "rect": {}, "components": [{"type": "UIShopBlinkEffect", "fields": {
            "_image": {"object": 2}, "_startPoint": -100, "_endPoint": 100, "_duration": 1, "_ease": "Linear"}}]},
        {"id": 2, "name": "Shine", "parent": 1, "rect": {"anchoredPosition": [30, 0]}}]})");
    auto made = engine::Assets::LoadTemplate("templates/shop-blink.json");
    ASSERT_TRUE(made) << made.error().message;
    // Time is stopped before the item is made, so both the first pause and the sweep have to run
    // on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    engine::SceneObject* item = engine::Instantiate(**made);
    ASSERT_NE(item, nullptr);
    engine::Transform* shine = item->transform().Find("Shine");
    ASSERT_NE(shine, nullptr);
    // The shine stands at the start point as soon as the item exists, although the template places
    // it at 30.
    EXPECT_FLOAT_EQ(shine->localPosition().x, -100.0f);
    Frames(90);
    EXPECT_FLOAT_EQ(shine->localPosition().x, -100.0f);
    Frames(60);
    // After 2.5 seconds the shine is halfway from -100 to 100, so its one-second sweep began at
    // about 2 seconds. It covers 200 units a second, which makes the tolerance of 10 worth three
    // frames.
    EXPECT_NEAR(shine->localPosition().x, 0.0f, 10.0f);
    // Each sweep starts again from the start point.
    Frames(45);
    // At 3.25 seconds the second sweep is a quarter through: -100 + 0.25 * 200 = -50. No new pause
    // comes between the sweeps.
    EXPECT_NEAR(shine->localPosition().x, -50.0f, 10.0f);
    item->SetActive(false);
    EXPECT_FALSE(item->GetComponent<UIShopBlinkEffect>()->running());
    const float stopped = shine->localPosition().x;
    Frames(30);
    EXPECT_FLOAT_EQ(shine->localPosition().x, stopped);
    item->SetActive(true);
    // Enabling the item again puts the shine back at the start instead of resuming where it
    // stopped.
    EXPECT_FLOAT_EQ(shine->localPosition().x, -100.0f);
}

// The confirm pop-up lives inside the shop: the back key closes it without buying, and the shop stays; the next press
// leaves the shop for the HUD, and one more finds nothing to close.
TEST_F(ShopTest, TheBackKeyClosesTheConfirmPopupThenTheShop) {
    BackKey back;
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Currencies::SetCurrency(CurrencyType::Gem, 1000);
    Frames(2);
    const auto packs = Packs<UIShopMutagenPacksItem>(*shop, State::Main);
    ASSERT_FALSE(packs.empty());
    packs[0]->OnBuy();
    UIShopConfirmPopup* popup = shop->confirmPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->shown());

    back.Press();
    EXPECT_FALSE(popup->shown());
    EXPECT_TRUE(ui->PanelIsActivePanel(shop));
    // The pack costs 150 gems, so an untouched 1000 shows that the back key did not count as a
    // confirmation.
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Gem), 1000);

    back.Press(60);
    EXPECT_FALSE(ui->PanelIsActivePanel(shop));
    auto* hud = ui->GetPanel<UIGameplayPanel>();
    EXPECT_TRUE(ui->PanelIsActivePanel(hud));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    back.Press();
    EXPECT_TRUE(ui->PanelIsActivePanel(hud));
    EXPECT_TRUE(hud->sceneObject().activeInHierarchy());
    EXPECT_TRUE(ui->activePopups().empty());
}

// The close button shrinks while pressed and grows back when let go, on unscaled time while the shop pauses the
// game; a press alone closes nothing. The pattern over the background drifts meanwhile.
TEST_F(ShopTest, TheCloseButtonShrinksWhilePressedAndThePatternDriftsWhilePaused) {
    UIShopPanel* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Transform* close = shop->transform().Find("CloseButton");
    ASSERT_NE(close, nullptr);
    auto* press = close->sceneObject().GetComponent<UIButtonScaleAnim>();
    ASSERT_NE(press, nullptr);
    engine::PointerEventData finger;
    // Enter comes before down, the order in which a real pointer reaches a button.
    press->OnPointerEnter(finger);
    press->OnPointerDown(finger);
    Frames(30);
    EXPECT_NEAR(close->localScale().x, 0.9f, 1e-3f);
    press->OnPointerUp(finger);
    Frames(30);
    EXPECT_NEAR(close->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(ui->PanelIsActivePanel(shop));

    engine::Transform* pattern = shop->transform().Find("Background")->Find("Pattern");
    ASSERT_NE(pattern, nullptr);
    auto* image = pattern->sceneObject().GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    // Copied by value, so it keeps the old offsets while the image goes on drifting.
    const engine::Rect before = image->uvRect();
    Frames(60);
    EXPECT_GT(image->uvRect().x, before.x);
    EXPECT_GT(image->uvRect().y, before.y);
    EXPECT_GT(image->uvRect().width, 0.0f);
}

}  // namespace
}  // namespace vexa::test
