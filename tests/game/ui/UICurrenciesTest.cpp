// The game's currency bar as the game's own interface template builds it: pickups whose icons fly to their counter,
// the rows it shows and their order, the expand arrow and the drawing order the open screens set.
#include "game/ui/currencies/UICurrencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/loot/LootDrop.h"
#include "game/core/loot/LootObject.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/ResourceListSave.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/currencies/UIEnergyDisplay.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/loot/LootContent.h"
#include "tests/game/ui/GameInterfaceContent.h"

namespace vexa::test {
namespace {

// The icon carries nothing but the component that makes it fly; kFlying names this template as the
// one icons are made from.
constexpr const char* kIcon = R"({"objects": [{"id": 1, "name": "Icon", "components": [
    {"type": "FlyingCurrencyObject"}]}]})";
constexpr const char* kLoot = R"({"type": "LootDatabase", "fields": {
    "_baseLootTemplate": {"template": "templates/pickup.json"}}})";
// With the default setting icon n of a flight lands about (n - 1) * 0.05 + 0.5 seconds in: the
// third at 0.6 s, the fiftieth at 49 * 0.05 + 0.5 = 2.95 s. Frame counts in the tests have to
// cover the slowest icon. The instant setting names no duration and has a delay of 0.
constexpr const char* kFlying = R"({"type": "FlyingObjectDatabase", "fields": {
    "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
    "_flySettings": {"default": {"spawnRadius": 0.1, "delay": 0.05, "timeBased": true, "duration": 0.5},
                     "instant": {"timeBased": true, "delay": 0}}}})";
constexpr const char* kResources = R"({"type": "GameResources", "fields": {
    "_lootDatabase": {"asset": "assets/loot.json"},
    "_flyingObjectDatabase": {"asset": "assets/flying.json"}}})";

// Plays an open screen on the bar's stack. Null settings mean the screen asks for no drawing order
// of its own.
class Screen : public ICurrenciesSettingsProvider {
public:
    explicit Screen(std::shared_ptr<const ICurrenciesSettings> s) : settings(std::move(s)) {}
    std::shared_ptr<const ICurrenciesSettings> CurrencyDisplaySettings() const override { return settings; }
    std::shared_ptr<const ICurrenciesSettings> settings;
};

class UICurrenciesTest : public ConfigFixture {
protected:
    // The order matters: the content is written first, then the resources that refer to it are
    // loaded, then the services start on those resources, and the wallet is bound to a fresh save
    // last. No interface exists yet, so a test can fill the wallet before it calls MakeInterface.
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* path : GameInterfaceTemplates())
            CopyGameContent(path);
        Write("templates/pickup.json", loot::PickupTemplate("LootObject", 0.0f, 0.0f));
        Write("templates/icon.json", kIcon);
        Write("assets/loot.json", kLoot);
        Write("assets/flying.json", kFlying);
        resources = LoadAsset<GameResources>("assets/resources.json", kResources);
        ASSERT_NE(resources, nullptr);
        services = &StartGameServices(resources);
        // Reset comes before Init, so the wallet is bound to the new save's data and not to
        // amounts left by an earlier test.
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    }
    void TearDown() override {
        // The save outlives a single test, so it is cleared here to keep its amounts and its
        // expanded flag out of the next one.
        Save::ResetSave();
        ConfigFixture::TearDown();
    }

    // The game's interface made and initialised as the game manager does it, with the wallet as it is now.
    void MakeInterface() {
        // May be called more than once in a test; ui and bar then point at the newest interface.
        // The assertions here only return from this helper, so a caller has to check
        // HasFatalFailure before it uses either pointer.
        auto tmpl = engine::Assets::LoadTemplate("templates/ui/GameUIManager.json");
        ASSERT_TRUE(tmpl) << tmpl.error().message;
        engine::SceneObject* root = engine::Instantiate(**tmpl);
        ASSERT_NE(root, nullptr);
        ui = root->GetComponent<VexaUIManager>();
        ASSERT_NE(ui, nullptr);
        // The manager hands the bar out under a more general type; the cast gives the tests its
        // rows, arrow and stack.
        bar = dynamic_cast<UICurrencies*>(ui->Currencies());
        ASSERT_NE(bar, nullptr);
        // Set before Init, so code that looks the interface up through the services while it
        // initialises finds this one.
        services->ui = ui;
        ui->Init(nullptr, ui->Currencies(), nullptr, typeid(UIGameplayPanel), {});
    }

    // Drops `count` pickups of `type` and collects each, as the player walking over them does.
    void Collect(CurrencyType type, int count) {
        // Each drop is worth 1, so the wallet gains exactly `count`, and each pickup starts a
        // collection of its own.
        for (int i = 0; i < count; ++i)
            LootDrop::Drop({0.0f, 0.0f, 0.0f}, "test", {Loot(type, 1)});
        auto* pool = services->pools->GetPool<LootObject>(resources->LootDatabase()->GetLootTemplate(type));
        ASSERT_NE(pool, nullptr);
        // The pool holds references, not owning pointers: one whose object is gone gives null and
        // is passed over.
        for (const auto& r : pool->activeObjects) {
            if (LootObject* pickup = r.Get()) pickup->Collect();
        }
    }

    std::string Shown(CurrencyType type) const {
        const UICurrencyDisplay* display = bar->Display(type);
        return display != nullptr && display->countText() != nullptr ? display->countText()->text() : "<none>";
    }
    // Looks at the row's own active flag only, not at its parents' or at whether it is scrolled
    // into view. That is why an expanded list of twelve counts twelve rows although the window
    // holds ten.
    bool RowShown(CurrencyType type) const {
        const UICurrencyDisplay* display = bar->Display(type);
        return display != nullptr && display->sceneObject().activeSelf();
    }
    // Follows the bar's current order, topmost first, so a comparison checks both which rows show
    // and how they are arranged.
    std::vector<CurrencyType> ShownRows() const {
        std::vector<CurrencyType> rows;
        for (CurrencyType type : bar->dynamicDisplayableCurrencies())
            if (RowShown(type)) rows.push_back(type);
        return rows;
    }
    bool ArrowShown() const {
        const UIResourceExpandButton* arrow = bar->expandButton();
        return arrow != nullptr && arrow->sceneObject().activeSelf();
    }

    // None of these are owned by the fixture. The first two are set in SetUp, while ui and bar
    // stay null until MakeInterface has succeeded.
    GameResources* resources = nullptr;
    ConfigServices* services = nullptr;
    VexaUIManager* ui = nullptr;
    UICurrencies* bar = nullptr;
};

TEST_F(UICurrenciesTest, TheGameInterfaceHasTheBarWithARowPerCurrencyAndFixedCounters) {
    MakeInterface();
    // A fatal assertion inside a helper does not stop the test itself. Without this check the
    // lines below would go on with a null bar.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bar->dynamicDisplayableCurrencies(), UICurrencies::StartOrder());
    EXPECT_EQ(UICurrencies::StartOrder().size(), 23u);
    for (CurrencyType type : UICurrencies::StartOrder()) {
        ASSERT_NE(bar->Display(type), nullptr) << static_cast<int>(type);
        EXPECT_EQ(bar->Display(type)->Type(), type);
    }
    for (CurrencyType fixed : {CurrencyType::Gem, CurrencyType::Energy})
        EXPECT_NE(bar->Display(fixed), nullptr) << static_cast<int>(fixed);
    // Quest items have no counter; other enumerations are not currencies.
    EXPECT_EQ(bar->GetCurrencyDisplay<int>(CurrencyType::Crank), nullptr);
    // Has the same number as the real Wood but another enumeration type, which shows that the
    // lookup goes by type as well as by value.
    enum class NotACurrency { Wood = static_cast<int>(CurrencyType::Wood) };
    EXPECT_EQ(bar->GetCurrencyDisplay<int>(NotACurrency::Wood), nullptr);
    EXPECT_EQ(bar->GetCurrencyDisplay<int>(CurrencyType::Wood), bar->Display(CurrencyType::Wood));
    EXPECT_EQ(bar->sortingOrder(), 150);
    EXPECT_NE(ui->VFXPool(), nullptr);
}

// One flight: what the wallet holds beforehand and how many pickups, each worth 1, are collected
// on top.
struct FlightCase {
    CurrencyType type;
    int owned;
    int collected;
};

TEST_F(UICurrenciesTest, IconsLandOnTheirCounterWhichEndsAtTheWalletCountWithNothingReserved) {
    // An empty row, a row that already holds something, and a fixed counter. For Meat the wallet
    // goes from 5 to 7 at once with 2 reserved, so the counter still reads 7 - 2 = 5; once both
    // icons land the reserve is 0 and it reads 7.
    for (const FlightCase c : {FlightCase{CurrencyType::Wood, 0, 3}, FlightCase{CurrencyType::Meat, 5, 2},
                               FlightCase{CurrencyType::Gem, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Set before the interface is made, so the counter's starting text is the owned amount and
        // not a later change.
        Currencies::SetCurrency(c.type, c.owned);
        Currencies::SetReserve(c.type, 0);
        MakeInterface();
        ASSERT_FALSE(HasFatalFailure());
        Collect(c.type, c.collected);
        Frames(2);
        // Saved at once, shown only as the icons land.
        EXPECT_EQ(Currencies::GetUnreserved(c.type), c.owned + c.collected);
        EXPECT_EQ(Currencies::GetReserve(c.type), c.collected);
        EXPECT_EQ(Shown(c.type), std::to_string(c.owned));
        // Long enough for the last icon to land; each landing gives back its part of the reserve.
        Frames(120);
        EXPECT_EQ(Currencies::GetReserve(c.type), 0);
        EXPECT_EQ(Shown(c.type), std::to_string(c.owned + c.collected));
        EXPECT_EQ(Currencies::Get(c.type), c.owned + c.collected);
    }
}

// The order changes with the gain itself, the row's visibility with the landing. No frame runs
// between collecting and the first two checks, so they see the state in between.
TEST_F(UICurrenciesTest, AFirstGainMovesItsRowToTheTopButShowsItOnlyWhenTheIconLands) {
    Currencies::SetCurrency(CurrencyType::Wood, 1);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    Collect(CurrencyType::Cement, 1);
    EXPECT_EQ(bar->dynamicDisplayableCurrencies().front(), CurrencyType::Cement);
    EXPECT_FALSE(RowShown(CurrencyType::Cement));
    Frames(120);
    EXPECT_TRUE(RowShown(CurrencyType::Cement));
    // Wood was owned from the start and is pushed down to second place, not hidden.
    EXPECT_EQ((std::vector<CurrencyType>{CurrencyType::Cement, CurrencyType::Wood}), ShownRows());
}

// A quest item has no counter for an icon to land on. If its amount were reserved like the others,
// no landing would ever release it.
TEST_F(UICurrenciesTest, APickupWithoutACounterKeepsItsWorthAndLeavesNothingReserved) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    Collect(CurrencyType::Crank, 2);
    Frames(120);
    EXPECT_EQ(Currencies::Get(CurrencyType::Crank), 2);
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Crank), 0);
}

// How a flown amount is shared out: every icon carries its share as it lands, and the batch's completion runs once,
// after the last landing; with nothing to fly the tracker still comes back and its completion runs all the same.
TEST_F(UICurrenciesTest, AFlightSharesItsValueOverItsIconsAndAlwaysHandsBackATrackerThatCompletes) {
    // `shares` is what the icons carry, in ascending order, because the landed values are sorted
    // before they are compared.
    struct Case {
        int value;
        int amount;
        std::vector<int> shares;
    };
    // The value is divided in whole numbers and one icon takes the remainder too: 7 in 3 is 2 each
    // with 1 over, so 2, 2, 3. With a value of 0 nothing flies, whatever the number of icons asked
    // for.
    const std::vector<Case> cases = {
        {7, 3, {2, 2, 3}}, {5, 1, {5}}, {120, 50, {}}, {0, 1, {}}, {0, 3, {}},
    };
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    UICurrencyDisplay* counter = bar->Display(CurrencyType::Wood);
    ASSERT_NE(counter, nullptr);
    // Taken by copy, since the long list of shares is filled in below.
    for (Case c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.amount));
        // 120 / 50 is 2 in whole numbers, so 49 icons carry 98 in all and the last one the other
        // 22.
        if (c.value == 120) {
            c.shares.assign(49, 2);
            c.shares.push_back(22);
        }
        // The wallet holds the full amount before the flight starts; the flight only reserves it,
        // which the check after Create confirms.
        Currencies::SetCurrency(CurrencyType::Wood, c.value);
        std::shared_ptr<FlyingUIObject::FlyTracker> tracker = FlyingCurrencyObject::Create(
            CurrencyType::Wood, "default", {0.0f, 0.0f, 0.0f}, *counter, c.value, c.amount, true, true, nullptr);
        // Holds for the cases of value 0 as well, so a caller can add its callbacks without asking
        // whether anything flies.
        ASSERT_NE(tracker, nullptr);
        EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), c.value);
        std::vector<int> landed;
        int completions = 0;
        size_t landedAtCompletion = 0;
        // The callbacks are added before any frame runs, so no landing can come before them.
        tracker->OnArrive(
            [&](FlyingUIObject& icon) { landed.push_back(static_cast<FlyingCurrencyObject&>(icon).value()); });
        // Keeps how many icons had landed when completion ran. If it ran early, this would be
        // smaller than the number of shares even though the final list is right.
        tracker->OnArriveAll([&](FlyingUIObject*) {
            ++completions;
            landedAtCompletion = landed.size();
        });
        Frames(240);  // the 50th icon lands at 2.95 s
        // Only the values matter here, not which icon carried which, so the order of landing is
        // dropped.
        std::sort(landed.begin(), landed.end());
        EXPECT_EQ(landed, c.shares);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(landedAtCompletion, c.shares.size());
        EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
        // A row of nothing owned is hidden and not redrawn.
        if (c.value > 0) EXPECT_EQ(Shown(CurrencyType::Wood), std::to_string(c.value));
    }
}

// A flight set to take no time lands on its first frame and hands its reserve back, so the counter is right at once
// instead of for the rest of the run.
TEST_F(UICurrenciesTest, AFlightOfNoTimeLandsAtOnceAndReleasesItsReserve) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    Currencies::SetCurrency(CurrencyType::Wood, 5);
    // The returned tracker is not kept: the flight finishes and releases its reserve without the
    // caller holding on to it.
    FlyingCurrencyObject::Create(CurrencyType::Wood, "instant", {0.0f, 0.0f, 0.0f}, *bar->Display(CurrencyType::Wood),
                                 5, 5, true, true, nullptr);
    // Even this flight reserves first; the amount is given back only once frames run.
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 5);
    Frames(2);
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
    EXPECT_EQ(Shown(CurrencyType::Wood), "5");
}

// One wallet and what the bar should show for it: `owned` is the number of currencies held, not an
// amount.
struct OwnedCase {
    int owned;
    bool expanded;
    int rowsShown;
    bool arrow;
    // The game's rows are 70 high with a spacing of 8; at most 10 rows show at once.
    float viewportHeight;
};

TEST_F(UICurrenciesTest, CollapsedShowsTheFirstThreeOwnedAndTheArrowOnlyWhenMoreAreOwned) {
    // Several rows give a window of n * 70 + (n - 0.5) * 8: three rows make 210 + 20 = 230, and
    // ten make 700 + 76 = 776, half a spacing beyond the last row. A single row is exactly 70 and
    // none is 0. Three and four owned differ only in the arrow.
    for (const OwnedCase c :
         {OwnedCase{0, false, 0, false, 0.0f}, OwnedCase{1, false, 1, false, 70.0f},
          OwnedCase{3, false, 3, false, 3 * 70.0f + 2.5f * 8.0f}, OwnedCase{4, false, 3, true, 3 * 70.0f + 2.5f * 8.0f},
          OwnedCase{12, false, 3, true, 3 * 70.0f + 2.5f * 8.0f},
          OwnedCase{12, true, 12, true, 10 * 70.0f + 9.5f * 8.0f}}) {
        SCOPED_TRACE(std::to_string(c.owned) + (c.expanded ? " expanded" : " collapsed"));
        // The wallet and the stored expanded flag would otherwise carry over from the case before,
        // and each case counts on starting collapsed.
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        // Owned from the end of the start order, so the rows shown are not simply the first ones.
        const auto& order = UICurrencies::StartOrder();
        // With 23 currencies in the order, owning four fills places 22, 21, 20 and 19.
        for (int i = 0; i < c.owned; ++i)
            Currencies::SetCurrency(order[order.size() - 1 - i], 1);
        MakeInterface();
        ASSERT_FALSE(HasFatalFailure());
        if (c.expanded) bar->OnExpandButtonClick();
        const std::vector<CurrencyType> rows = ShownRows();
        EXPECT_EQ(static_cast<int>(rows.size()), c.rowsShown);
        for (CurrencyType type : rows)
            EXPECT_TRUE(UICurrencies::HasCurrency(type));
        // With twelve owned the arrow stays when the list is expanded, as it is also the way to
        // collapse it.
        EXPECT_EQ(ArrowShown(), c.arrow);
        EXPECT_EQ(bar->Expanded(), c.expanded);
        const engine::Transform* viewport = bar->transform().Find("Viewport");
        ASSERT_NE(viewport, nullptr);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(*viewport)->rect().height, c.viewportHeight);
        EXPECT_EQ(bar->scrollEnabled(), c.expanded);
    }
}

TEST_F(UICurrenciesTest, TheExpandedListIsStoredAndABarMadeLaterStartsExpanded) {
    const auto& order = UICurrencies::StartOrder();
    // Five owned is more than the three a collapsed bar shows, so the two states can be told apart
    // by counting rows.
    for (int i = 0; i < 5; ++i)
        Currencies::SetCurrency(order[i], 1);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    bar->OnExpandButtonClick();
    ASSERT_NE(Save::Instance().GetData<ResourceListSave>(), nullptr);
    EXPECT_TRUE(Save::Instance().GetData<ResourceListSave>()->IsListExpanded());

    // A second interface on the same save: ui and bar now point at it, and its expanded state can
    // only have come from what the first one stored.
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(bar->Expanded());
    EXPECT_EQ(ShownRows().size(), 5u);
    bar->OnExpandButtonClick();
    EXPECT_EQ(ShownRows().size(), 3u);
}

TEST_F(UICurrenciesTest, GainingAHiddenRowMovesItUpWhileSpendingAShownOneKeepsTheOrder) {
    const auto& order = UICurrencies::StartOrder();
    // 10 of each, so that spending a few leaves the row owned and it cannot vanish for being
    // empty.
    for (int i = 0; i < 5; ++i)
        Currencies::SetCurrency(order[i], 10);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<CurrencyType> first3(order.begin(), order.begin() + 3);
    ASSERT_EQ(ShownRows(), first3);

    // From 10 to 8 on a row that already shows: the amount changes, its place does not.
    Currencies::ModifyCurrency(order[1], -2);
    EXPECT_EQ(ShownRows(), first3);

    // The fifth owned row is hidden while collapsed: a gain brings it up front.
    Currencies::ModifyCurrency(order[4], 1);
    EXPECT_EQ(ShownRows(), (std::vector<CurrencyType>{order[4], order[0], order[1]}));
    // A reserve change never moves a row.
    Currencies::ModifyReserve(order[3], 1);
    EXPECT_EQ(bar->dynamicDisplayableCurrencies().front(), order[4]);

    // Expanded, any change moves the row up.
    bar->OnExpandButtonClick();
    // A loss on purpose: while collapsed, spending left the order alone, so this shows that being
    // expanded is what makes the difference.
    Currencies::ModifyCurrency(order[2], -1);
    EXPECT_EQ(bar->dynamicDisplayableCurrencies().front(), order[2]);
}

TEST_F(UICurrenciesTest, AFixedCounterRedrawsOnItsOwnAndNeverReordersTheRows) {
    const auto& order = UICurrencies::StartOrder();
    Currencies::SetCurrency(order[0], 1);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    // A copy of the order, to be compared after the change.
    const std::vector<CurrencyType> before = bar->dynamicDisplayableCurrencies();
    Currencies::ModifyCurrency(CurrencyType::Gem, 40);
    EXPECT_EQ(bar->dynamicDisplayableCurrencies(), before);
    // The gem's change must not mark a resource row for redrawing either.
    EXPECT_FALSE(bar->Display(order[0])->isDirty());
    // The new amount is in the wallet but the text is still the old one: a fixed counter is
    // redrawn on the next frame, not inside the change.
    EXPECT_EQ(Shown(CurrencyType::Gem), "0");
    Frames(1);
    EXPECT_EQ(Shown(CurrencyType::Gem), "40");
    EXPECT_EQ(ShownRows(), (std::vector<CurrencyType>{order[0]}));
}

TEST_F(UICurrenciesTest, TheScreenOnTopSetsTheDrawingOrderAndClosingTheLastRestoresTheDefault) {
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    const Screen hud(nullptr);
    const Screen popup(CurrenciesSettings::defaultSetting().OverrideSorting(-500));
    // An override of 0 has to count as a real order, distinct from a screen that sets none.
    const Screen huntComplete(CurrenciesSettings::defaultSetting().OverrideSorting(0));
    // Push takes the screen and Pop takes no argument: it drops the topmost. The order then comes
    // from the screen below, or from the default of 150 when that one has no settings or the stack
    // is empty.
    bar->Push(hud);
    EXPECT_EQ(bar->sortingOrder(), 150);
    bar->Push(popup);
    EXPECT_EQ(bar->sortingOrder(), -500);
    bar->Push(huntComplete);
    EXPECT_EQ(bar->sortingOrder(), 0);
    bar->Pop();
    EXPECT_EQ(bar->sortingOrder(), -500);
    bar->Pop();
    bar->Pop();
    EXPECT_EQ(bar->sortingOrder(), 150);
    // One pop too many leaves the default.
    bar->Pop();
    EXPECT_EQ(bar->sortingOrder(), 150);
}

TEST_F(UICurrenciesTest, IconsForARowScrolledOutOfViewHeadForTheEdgeOfTheVisibleWindow) {
    const auto& order = UICurrencies::StartOrder();
    // Two more than the ten rows the expanded window holds, so the last one starts out of view.
    for (int i = 0; i < 12; ++i)
        Currencies::SetCurrency(order[i], 1);
    MakeInterface();
    ASSERT_FALSE(HasFatalFailure());
    bar->OnExpandButtonClick();
    const auto* viewport = engine::RectTransform::Of(*bar->transform().Find("Viewport"));
    // Corner 0 is the bottom left and corner 1 the top left, so their y values are the window's
    // lower and upper edge.
    const float viewBottom = viewport->GetWorldCorners()[0].y;
    const float viewTop = viewport->GetWorldCorners()[1].y;
    // The first row is in view: icons go to its icon.
    const UICurrencyDisplay* first = bar->Display(order[0]);
    const engine::Transform* firstIcon = first->transform().Find("Icon");
    EXPECT_FLOAT_EQ(first->Position().y, firstIcon->position().y);
    EXPECT_GT(first->Position().y, viewBottom);
    EXPECT_LT(first->Position().y, viewTop);
    // The twelfth lies below the window of ten rows: its point is lifted by how far the row's top is below it.
    const UICurrencyDisplay* last = bar->Display(order[11]);
    const auto* lastRect = engine::RectTransform::Of(last->transform());
    const float lastTop = lastRect->GetWorldCorners()[1].y;
    // The lift applies only if the whole row is below the window, so this is checked before the
    // sum that relies on it.
    ASSERT_LT(lastTop, viewBottom);
    const float iconY = last->transform().Find("Icon")->position().y;
    // Say the window ends at y = -300, the row's top is at -380 and its icon at -415: the lift is
    // 80 and the icons head for -335.
    EXPECT_FLOAT_EQ(last->Position().y, iconY + (viewBottom - lastTop));
}

// `secondsToNext` is the wait until the next point is generated; `label` is empty where the timer
// is hidden.
struct EnergyCase {
    int energy;
    std::int64_t secondsToNext;
    bool timerShown;
    std::string label;
};

TEST_F(UICurrenciesTest, TheEnergyCounterShowsTheTimeToTheNextPointOnlyBelowTheCap) {
    const std::int64_t interval = 1200;  // seconds per point by default
    for (const EnergyCase& c :
         {EnergyCase{25, 305, true, "5m 5s"}, EnergyCase{0, 59, true, "59s"}, EnergyCase{30, 100, false, ""}}) {
        SCOPED_TRACE(c.energy);
        // The game scene's clock, which the generator reads.
        const std::int64_t now = The::TryLocalTimestamp().value_or(0);
        Currencies::SetCurrency(CurrencyType::Energy, c.energy);
        // Puts the last point far enough back to leave the wanted wait: for 305 seconds it lies
        // 1200 - 305 = 895 seconds in the past.
        EnergyGenerator::SetGenerationTimestamp(now - (interval - c.secondsToNext));
        MakeInterface();
        ASSERT_FALSE(HasFatalFailure());
        auto* energy = dynamic_cast<UIEnergyDisplay*>(bar->Display(CurrencyType::Energy));
        ASSERT_NE(energy, nullptr);
        EXPECT_EQ(Shown(CurrencyType::Energy), std::to_string(c.energy));
        Frames(12);  // the timer's first tick comes a tenth of a second in
        const engine::Transform* timer = energy->transform().Find("Timer");
        ASSERT_NE(timer, nullptr);
        // At 30 energy the timer is hidden although a wait of 100 seconds is set, so the amount
        // decides and not the timestamp.
        EXPECT_EQ(timer->sceneObject().activeSelf(), c.timerShown);
        const auto* label = timer->Find("Label")->sceneObject().GetComponent<engine::Text>();
        EXPECT_EQ(label->text(), c.label);
    }
}

}  // namespace
}  // namespace vexa::test
