// Requirement cells in the game's building widgets: the amount asked and its colour against the wallet, deposits
// tap by tap with icons that count the label up as they land, refusals, and the variants' second display.
#include "game/ui/buildings/UIRequirementCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/player/Player.h"
#include "game/core/config/NestUpgrade.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/ui/FlyingCurrencyObject.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/buildings/UIConstructionRequirementCell.h"
#include "game/ui/buildings/UIEvolutionRequirementCell.h"
#include "game/ui/buildings/UINestUpgradeRequirementCell.h"
#include "game/ui/buildings/UIPaymentRequirementCell.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/ui/buildings/BuildingWidgetFixture.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

class UIRequirementCellTest : public BuildingWidgetFixture {
protected:
    // The index must be one the widget has a cell for. Cell 0 belongs to the first entry of the
    // requirement.
    UIRequirementCell& Cell(BuildingAction& action, int index) {
        const auto& cells = Widget(action).Cells();
        EXPECT_LT(static_cast<size_t>(index), cells.size());
        return *cells[static_cast<size_t>(index)].Get();
    }
    // The cast is to a reference, so a cell of another type throws and fails the test where it
    // happens, with no null to check for.
    UIPaymentRequirementCell& StationCell() { return dynamic_cast<UIPaymentRequirementCell&>(Cell(Station(), 0)); }
    std::string Label(const UIRequirementCell& cell) const { return cell.label()->text(); }
    // The numbers of "deposited/required".
    static int Numerator(const std::string& label) { return std::stoi(label.substr(0, label.find('/'))); }
    // Icons that have arrived may still exist under the interface, so they are filtered out and
    // the list holds just those still on their way.
    std::vector<const FlyingCurrencyObject*> IconsInFlight() const {
        std::vector<const FlyingCurrencyObject*> icons;
        for (const FlyingCurrencyObject* icon : ui->sceneObject().GetComponentsInChildren<FlyingCurrencyObject>())
            if (!icon->arrived()) icons.push_back(icon);
        return icons;
    }
    // The start button is looked up again on each call, so this can be polled frame by frame.
    bool StartShown(BuildingAction& action) const {
        return Visible(Child(Widget(action), "Content/StateDefault/ButtonsDefault/StartButton"));
    }
};

// The payment and its display run apart: the deposit is complete at the tap, while the label, the
// complete look and the start button wait for the icons.
TEST_F(UIRequirementCellTest, ATapDepositsWhatIsMissingAndTheLabelCountsUpAsTheIconsLand) {
    StartRun();
    SetWallet(CurrencyType::Wood, 150);
    // A deposit made directly is charged to the wallet too: 150 - 30 leaves 120, and the tap below
    // takes the missing 70, which leaves 50.
    Station().PayResource(0, 30);
    Station().ToggleInUse(true);
    UIPaymentRequirementCell& cell = StationCell();
    EXPECT_EQ(Label(cell), "30/100");
    EXPECT_FALSE(cell.completeShown());

    cell.OnClick();
    // Paid at once: the wallet and the deposit hold it before any icon lands.
    EXPECT_EQ(Wallet(CurrencyType::Wood), 50);
    EXPECT_EQ(Station().GetResourcePaidAmount(0), 100);
    // The label still shows the old deposit, because no icon has landed yet.
    EXPECT_EQ(Label(cell), "30/100");
    const std::vector<const FlyingCurrencyObject*> icons = IconsInFlight();
    // 70 Wood travels on 50 icons: 49 carry 1 each and the last carries the remaining 21, so the
    // values add up to the full deposit.
    ASSERT_EQ(icons.size(), 50u);
    int carried = 0;
    int ones = 0;
    for (const FlyingCurrencyObject* icon : icons) {
        carried += icon->value();
        ones += icon->value() == 1 ? 1 : 0;
    }
    EXPECT_EQ(carried, 70);
    EXPECT_EQ(ones, 49);

    std::vector<int> seen;
    // Each pass runs one frame and then reads the label, so every value it shows at the end of a
    // frame is recorded, up to a limit of 120 frames.
    ASSERT_TRUE(PollUntil(
        "every icon has landed", [this] { return IconsInFlight().empty(); }, Poll::Frames(120, [&](int frame) {
            Tick();
            seen.push_back(Numerator(Label(cell)));
            // The start waits for the icons, as the complete look does.
            if (!IconsInFlight().empty()) {
                EXPECT_FALSE(cell.completeShown()) << frame;
                EXPECT_FALSE(StartShown(Station())) << frame;
            }
        })));
    // The label may pause but never fall. Seeing 31 shows that the first icon of value 1 was
    // counted by itself, not together with a later group.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_NE(std::find(seen.begin(), seen.end(), 31), seen.end());
    EXPECT_EQ(Label(cell), "100/100");
    EXPECT_TRUE(cell.completeShown());
    // The button is given half a second to appear after the last icon lands.
    Seconds(0.5f);
    EXPECT_TRUE(StartShown(Station()));
    // Everything held back for the icons must have been released by their landing.
    EXPECT_EQ(Currencies::GetReserve(CurrencyType::Wood), 0);
    // The construction cell names its resource.
    EXPECT_EQ(Child(cell, "Name")->GetComponent<engine::Text>()->text(), "WOOD");
}

// Two deposits overlap in the air, and the entry is fully paid as soon as the second tap is made.
// The label must still stay below 100 until the last icon of either tap is down.
TEST_F(UIRequirementCellTest, ASecondTapWhileTheFirstIsInTheAirDoesNotCompleteTheEntryEarly) {
    StartRun();
    // 70 - 50 leaves 20 in the wallet, so the first tap can pay only part of the missing 50.
    SetWallet(CurrencyType::Wood, 70);
    Station().PayResource(0, 50);
    Station().ToggleInUse(true);
    UIPaymentRequirementCell& cell = StationCell();
    cell.OnClick();  // 20 of the 50 missing
    // A few frames let the first icons set off, so that the second tap comes while they are
    // flying.
    Frames(3);
    SetWallet(CurrencyType::Wood, 30);
    cell.OnClick();  // the other 30
    EXPECT_EQ(Station().GetResourcePaidAmount(0), 100);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 0);

    // The count starts from what the label shows after the second tap, and each later frame must
    // show at least as much as the one before.
    int last = Numerator(Label(cell));
    ASSERT_TRUE(PollUntil(
        "every icon has landed", [this] { return IconsInFlight().empty(); }, Poll::Frames(180, [&](int frame) {
            Tick();
            const int shown = Numerator(Label(cell));
            EXPECT_GE(shown, last) << frame;
            last = shown;
            if (!IconsInFlight().empty()) {
                // The deposit already stands at 100 here, so a label written from the deposit
                // instead of from the landed icons would fail this check.
                EXPECT_LT(shown, 100) << frame;
                EXPECT_FALSE(cell.completeShown()) << frame;
                EXPECT_FALSE(StartShown(Station())) << frame;
            }
        })));
    EXPECT_EQ(Label(cell), "100/100");
    EXPECT_TRUE(cell.completeShown());
}

// The label normally moves when an icon lands. With no icon to wait for, the cell has to show the
// whole deposit itself or it would stay at its old number.
TEST_F(UIRequirementCellTest, ADepositWhoseIconsCannotFlyShowsAtOnce) {
    StartRun();
    SetWallet(CurrencyType::Wood, 100);
    Station().ToggleInUse(true);
    // Without the interface's pool no icon can be made.
    engine::Object::Destroy(ui->VFXPool());
    // A frame is run for the destruction to take effect, and the check below confirms that the
    // interface no longer has a pool before the tap is made.
    Tick();
    ASSERT_EQ(ui->VFXPool(), nullptr);
    UIPaymentRequirementCell& cell = StationCell();
    cell.OnClick();
    // No frame runs between the tap and these checks, so the label must be complete at once and
    // nothing may be reserved for icons that will not come.
    EXPECT_EQ(Label(cell), "100/100");
    EXPECT_TRUE(cell.completeShown());
    EXPECT_EQ(cell.reserved(), 0);
    Seconds(0.5f);
    EXPECT_TRUE(StartShown(Station()));
}

// An empty wallet gives a refusal text only while the entry still needs something. A tap on an
// entry paid in full is silent.
TEST_F(UIRequirementCellTest, ATapWithNothingOwnedPaysNothingAndSaysWhenThereIsNowhereToGetIt) {
    struct Case {
        const char* name;
        int deposited;
        int refusals;
    };
    for (const Case& c : {Case{"entry still open", 30, 1}, Case{"entry paid in full", 100, 0}}) {
        SCOPED_TRACE(c.name);
        StartRun();
        // The wallet is given exactly what is then deposited, so it is empty by the time of the
        // tap.
        SetWallet(CurrencyType::Wood, c.deposited);
        Station().PayResource(0, c.deposited);
        ASSERT_EQ(Wallet(CurrencyType::Wood), 0);
        Station().ToggleInUse(true);
        StationCell().OnClick();
        EXPECT_EQ(Station().GetResourcePaidAmount(0), c.deposited);
        EXPECT_TRUE(IconsInFlight().empty());
        EXPECT_EQ(FloatingTexts("PROGRESS FURTHER"), c.refusals);
        // The refusal must be gone again after a second and a half.
        Seconds(1.5f);
        EXPECT_EQ(FloatingTexts("PROGRESS FURTHER"), 0);
    }
}

// Two entries of one currency are judged together: 50 + 30 = 80, and both cells show 80, not their
// own share. A wallet of 79 is therefore red in both, even though it would cover either entry
// alone.
TEST_F(UIRequirementCellTest, APlainCellAsksForTheSumOfItsCurrencyAndFollowsTheWallet) {
    StartRun(R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
        {"loot": [{"type": "Stone", "amount": 50}, {"type": "Stone", "amount": 30}], "duration": 100}]}})");
    Armory().ToggleInUse(true);
    UIRequirementCell& cell = Cell(Armory(), 0);
    EXPECT_EQ(cell.iconName(), "icon_stone");
    struct Case {
        int owned;
        engine::Color colour;
    };
    // 79 and 80 sit on either side of the limit, and the last case drops from 500 to 10 to check
    // that green turns back to red.
    for (const Case& c : {Case{0, cell.redColor}, Case{79, cell.redColor}, Case{80, cell.greenColor},
                          Case{500, cell.greenColor}, Case{10, cell.redColor}}) {
        SCOPED_TRACE(c.owned);
        // No frame runs after this, so the cells must react to the wallet change itself.
        SetWallet(CurrencyType::Stone, c.owned);
        for (int i : {0, 1}) {
            EXPECT_EQ(Label(Cell(Armory(), i)), "80");
            EXPECT_EQ(Cell(Armory(), i).label()->color(), c.colour);
            // The magnifier waits for its remote switch.
            EXPECT_FALSE(Cell(Armory(), i).focusShown());
        }
    }
}

TEST_F(UIRequirementCellTest, WithItsSwitchOnTheMagnifierShowsWhileTheWalletIsShort) {
    // The switch is set before the run starts, so the widget's cells are made with it on.
    Remote::Config().showMagnifyingGlassOnDeviceResources = 1;
    StartRun();
    Armory().ToggleInUse(true);
    // The armory asks for 20 Stone: 19 still shows the magnifier, 20 hides it, and falling to 3
    // brings it back.
    for (const auto& [owned, shown] :
         std::vector<std::pair<int, bool>>{{0, true}, {19, true}, {20, false}, {3, true}}) {
        SCOPED_TRACE(owned);
        SetWallet(CurrencyType::Stone, owned);
        EXPECT_EQ(Cell(Armory(), 0).focusShown(), shown);
    }
}

// A reward with fixed answers. Its colour differs from the white of an unknown reward, so the two
// looks cannot be confused.
class RewardForTest : public NestUpgrade {
public:
    SpriteRef GetIcon() const override { return "icon_egg"; }
    std::string GetLabel() const override { return "+1 EGG"; }
    engine::Color GetLabelColor() const override { return {1.0f, 0.8f, 0.1f, 1.0f}; }
};

// The cell is built from a small template of its own, without a building or widget around it, and
// its fields point to the child objects by id.
TEST_F(UIRequirementCellTest, ANestCellShowsItsRewardOrAQuestionMark) {
    Write("templates/nestcell.json", R"({"objects": [
        {"id": 1, "name": "NestCell", "rect": {}, "components": [{"type": "UINestUpgradeRequirementCell", "fields": {
            "_label": {"object": 2, "component": "Text"}, "_upgradeLabel": {"object": 3, "component": "Text"},
            "_questionMarkIcon": "icon_question"}}]},
        {"id": 2, "name": "Amount", "parent": 1, "rect": {}, "components": [{"type": "Text"}]},
        {"id": 3, "name": "Reward", "parent": 1, "rect": {}, "components": [{"type": "Text"}]}]})");
    auto tmpl = engine::Assets::LoadTemplate("templates/nestcell.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    auto* cell = engine::Instantiate(**tmpl)->GetComponent<UINestUpgradeRequirementCell>();
    ASSERT_NE(cell, nullptr);
    const engine::Text* reward = Child(*cell, "Reward")->GetComponent<engine::Text>();

    const RewardForTest egg;
    struct Case {
        const NestUpgrade* upgrade;
        const char* icon;
        const char* label;
        engine::Color colour;
    };
    // The same cell is set up twice, with the null reward second, so the question mark, the text
    // and the white colour must replace everything the egg left behind.
    for (const Case& c : {Case{&egg, "icon_egg", "+1 EGG", {1.0f, 0.8f, 0.1f, 1.0f}},
                          Case{nullptr, "icon_question", "Undiscovered", engine::Color::White()}}) {
        SCOPED_TRACE(c.label);
        cell->SetupForUpgrade(c.upgrade);
        EXPECT_EQ(cell->upgradeIconName(), c.icon);
        EXPECT_EQ(reward->text(), c.label);
        EXPECT_EQ(reward->color(), c.colour);
    }
}

// The cell takes no numbers from the test directly. They come from the player of the current
// level, which is why a level and a player are put together first.
TEST_F(UIRequirementCellTest, AnEvolutionCellShowsTheStatNowAndAfterTheEvolution) {
    // Each stat lists its value per step, and the player here is at the first one: Health is 100
    // now and 130 after the evolution.
    Write("assets/stats.json", R"({"type": "PlayerStatData", "fields": {"_stats": {
        "Health": {"_perkValue": [100, 130]}, "Speed": {"_perkValue": [4, 6]}}}})");
    Write("templates/player.json", R"({"objects": [{"id": 1, "name": "Player", "components": [
        {"type": "PlayerStats", "fields": {"_playerStats": {"asset": "assets/stats.json"}}},
        {"type": "Player", "fields": {"_stats": {"object": 1, "component": "PlayerStats"}}}]}]})");
    Write("templates/evocell.json", R"({"objects": [
        {"id": 1, "name": "EvoCell", "rect": {}, "components": [{"type": "UIEvolutionRequirementCell", "fields": {
            "_label": {"object": 2, "component": "Text"}, "_perkLabel": {"object": 3, "component": "Text"},
            "_perkValueLabel": {"object": 4, "component": "Text"}}}]},
        {"id": 2, "name": "Amount", "parent": 1, "rect": {}, "components": [{"type": "Text"}]},
        {"id": 3, "name": "Perk", "parent": 1, "rect": {}, "components": [{"type": "Text"}]},
        {"id": 4, "name": "Value", "parent": 1, "rect": {}, "components": [{"type": "Text"}]}]})");
    auto player = engine::Assets::LoadTemplate("templates/player.json");
    ASSERT_TRUE(player) << player.error().message;
    auto* level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
    level->player = engine::Instantiate(**player)->GetComponent<Player>();
    ASSERT_NE(level->player.Get(), nullptr);
    // The level must be in the services before SetupForStat is called, since the player's stats
    // are found through it.
    services->level = level;
    auto cellTemplate = engine::Assets::LoadTemplate("templates/evocell.json");
    ASSERT_TRUE(cellTemplate) << cellTemplate.error().message;
    auto* cell = engine::Instantiate(**cellTemplate)->GetComponent<UIEvolutionRequirementCell>();
    ASSERT_NE(cell, nullptr);

    struct Case {
        AgentStatsType stat;
        const char* value;
    };
    // The value text is the present number, a ">" and then the next number in a colour tag, so
    // Speed reads 4>6 with the 6 in green.
    for (const Case& c : {Case{AgentStatsType::Health, "100><color=#54d629>130</color>"},
                          Case{AgentStatsType::Speed, "4><color=#54d629>6</color>"}}) {
        SCOPED_TRACE(c.value);
        cell->SetupForStat(c.stat);
        // The name is compared with what AgentStats gives for the stat, so rewording it there does
        // not break this test.
        EXPECT_EQ(Child(*cell, "Perk")->GetComponent<engine::Text>()->text(), AgentStats::GetStatName(c.stat));
        EXPECT_EQ(Child(*cell, "Value")->GetComponent<engine::Text>()->text(), c.value);
    }
}

}  // namespace
}  // namespace vexa::test
