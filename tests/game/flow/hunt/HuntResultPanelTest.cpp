// The hunt's result panel in the game's own interface: a cell per currency the hunt brought in, the hunts' own
// currencies marked and backed as boosted, each cell following the wallet while the panel is open.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utils/Extensions.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/hunt/UIHuntCompletePanel.h"
#include "game/ui/hunt/UIHuntLootCell.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

// Show opens the panel through the UI manager with a given loot and outcome, and the static
// helpers read what its cells display. Wallet changes go through Currencies and never through the
// panel, so the tests see whether the cells follow by themselves.
class HuntResultPanelTest : public RaidFixture {
protected:
    void SetUp() override {
        RaidFixture::SetUp();
        ui = LoadInterface();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use ui without
        // checking it.
        ASSERT_NE(ui, nullptr);
    }
    // Returns null when the callback never ran or was handed another kind of panel, so callers
    // assert on the result. Setup runs inside the callback, and one frame passes before the caller
    // looks at the panel.
    UIHuntCompletePanel* Show(const std::map<CurrencyType, int>& loot, bool completed, bool canStay) {
        UIHuntCompletePanel* shown = nullptr;
        ui->ShowPanel<UIHuntCompletePanel>(true, true, [&](Panel& panel) {
            shown = dynamic_cast<UIHuntCompletePanel*>(&panel);
            if (shown != nullptr) shown->Setup(loot, completed, canStay);
        });
        Tick();
        return shown;
    }
    // The tests index this list, so the order of the cells in the hierarchy matters as well as
    // their number.
    static std::vector<UIHuntLootCell*> Cells(const UIHuntCompletePanel& panel) {
        std::vector<UIHuntLootCell*> cells;
        for (UIHuntLootCell* cell : panel.sceneObject().GetComponentsInChildren<UIHuntLootCell>())
            cells.push_back(cell);
        return cells;
    }
    // A cell without an Amount part gives a text that matches no expected amount, so the
    // comparison fails with a readable value.
    static std::string AmountOf(const UIHuntLootCell& cell) {
        const engine::Transform* part = Extensions::FindDeepChild(cell.transform(), "Amount");
        return part != nullptr ? part->sceneObject().GetComponent<engine::Text>()->text() : "<missing>";
    }
    // The check covers the parents too: a mark that is active itself but sits under an inactive
    // object counts as hidden, and so does a missing one.
    static bool BoostedShown(const UIHuntLootCell& cell) {
        const engine::Transform* part = Extensions::FindDeepChild(cell.transform(), "Boosted");
        return part != nullptr && part->sceneObject().activeInHierarchy();
    }

    VexaUIManager* ui = nullptr;
};

TEST_F(HuntResultPanelTest, EachCurrencyHasACellAndTheHuntsOwnAreBoosted) {
    // The loot is a std::map, so it is ordered by the value of the currency type and not by the
    // order written here.
    UIHuntCompletePanel* panel = Show({{CurrencyType::Meat, 26}, {CurrencyType::Gem, 4}}, true, false);
    ASSERT_NE(panel, nullptr);
    const std::vector<UIHuntLootCell*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 2u);
    struct Expected {
        CurrencyType type;
        const char* amount;
        bool boosted;
    };
    const Expected expected[] = {{CurrencyType::Meat, "26", true}, {CurrencyType::Gem, "4", false}};
    // Cell 1 is the Gem cell, which is not boosted, so its colour is the plain one that the Meat
    // cell has to differ from.
    const engine::Color basic = cells[1]->sceneObject().GetComponent<engine::Image>()->color();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(expected[i].amount);
        EXPECT_EQ(cells[i]->Type(), expected[i].type);
        EXPECT_EQ(AmountOf(*cells[i]), expected[i].amount);
        EXPECT_EQ(BoostedShown(*cells[i]), expected[i].boosted);
    }
    EXPECT_NE(cells[0]->sceneObject().GetComponent<engine::Image>()->color(), basic) << "the boosted background";
}

TEST_F(HuntResultPanelTest, PickupsLandingWhileItIsOpenRaiseTheirCellAndANewShowingStartsAfresh) {
    UIHuntCompletePanel* panel = Show({{CurrencyType::Meat, 10}, {CurrencyType::Gem, 2}}, true, true);
    ASSERT_NE(panel, nullptr);
    // The pickup reaches only the wallet. The Meat cell should go from 10 to 13 while the Gem cell
    // keeps its 2.
    Currencies::ModifyCurrency(CurrencyType::Meat, 3, true);
    std::vector<UIHuntLootCell*> cells = Cells(*panel);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(AmountOf(*cells[0]), "13");
    EXPECT_EQ(AmountOf(*cells[1]), "2");

    // The first showing ends through the stay handler, and a frame passes before the panel is
    // shown again with other loot.
    panel->OnStay();
    Tick();
    panel = Show({}, false, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Cells(*panel).empty()) << "a hunt with nothing picked up shows an empty loot area";
    // The Meat cell belonged to the earlier showing. A gain now must neither bring it back nor
    // create a new one.
    Currencies::ModifyCurrency(CurrencyType::Meat, 3, true);
    EXPECT_TRUE(Cells(*panel).empty());
}

// The ribbons, the loot and last the buttons pop in from nothing; a won hunt sounds its victory, a lost one its end.
TEST_F(HuntResultPanelTest, ItsPartsPopInTheButtonsLastWithTheSoundOfHowTheHuntEnded) {
    UIHuntCompletePanel* panel = Show({{CurrencyType::Meat, 5}}, true, true);
    ASSERT_NE(panel, nullptr);
    const engine::Transform* loot = Extensions::FindDeepChild(panel->transform(), "Loot");
    const engine::Transform* buttons = Extensions::FindDeepChild(panel->transform(), "Buttons");
    ASSERT_NE(loot, nullptr);
    ASSERT_NE(buttons, nullptr);
    // Only the one frame inside Show has passed, so the buttons must still be below half their
    // size.
    EXPECT_LT(buttons->localScale().x, 0.5f) << "the buttons come after everything else";
    // Enough frames for the pops to finish; both parts must then be back at full scale within
    // 0.001.
    for (int frame = 0; frame < 180; ++frame)
        Tick();
    EXPECT_NEAR(loot->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(buttons->localScale().x, 1.0f, 1e-3f);
    ASSERT_NE(panel->showSound(), nullptr);
    // Kept to compare identity: the lost hunt must point to a different sound asset, whatever
    // either one contains.
    const SoundEffect* victory = panel->showSound();

    panel->OnStay();
    Tick();
    panel = Show({}, false, false);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->showSound(), nullptr);
    EXPECT_NE(panel->showSound(), victory);
}

}  // namespace
}  // namespace vexa::test
