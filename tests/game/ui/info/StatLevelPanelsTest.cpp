// The stat level panels through the shipped interface: one cell per level, each reached or not, with the walked and
// remaining bar and the mark on the player's level; the AI-power panel's type tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/CurrenciesSettings.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/info/UIAiPowerCell.h"
#include "game/ui/info/UIAiPowerPanel.h"
#include "game/ui/info/UIBreakingPowerPanel.h"
#include "game/ui/info/UIEvolutionsCell.h"
#include "game/ui/info/UIEvolutionsPanel.h"
#include "game/ui/info/UIGearPowerPanel.h"
#include "tests/game/ui/info/InfoFixture.h"

namespace vexa::test {
namespace {

class StatLevelPanelsTest : public InfoFixture {
protected:
    template <class T>
    T& Open() {
        T* panel = game->ShowPanel<T>();
        EXPECT_NE(panel, nullptr);
        Frames(30);
        return *panel;
    }
    // A letter per cell: U reached, L not; then "-" with the walked bar "=", the bar alone "~", none " "; then "*"
    // on the player's level.
    static std::string Ladder(const UIStatLevelPanel& panel) {
        std::string ladder;
        for (const UIStatLevelCell* cell : panel.cells()) {
            if (!ladder.empty()) ladder += "|";
            ladder += cell->unlockedShown() && !cell->lockedShown() ? "U" : "L";
            ladder += cell->activeBarShown() ? "=" : (cell->barShown() ? "~" : " ");
            if (cell->markShown()) ladder += "*";
        }
        return ladder;
    }
    static void SetAi(AiPowerType type, int level) { Player::PlayerSave()->SetAiPower(type, level); }
};

TEST_F(StatLevelPanelsTest, TheBreakPowerLadderFollowsThePlayersLevel) {
    auto& panel = Open<UIBreakingPowerPanel>();
    // The station's table sells three levels.
    ASSERT_EQ(UIBreakingPowerPanel::MaxLevel(), 3);
    struct Case {
        int level;
        const char* ladder;
    };
    const Case cases[] = {
        // The first level reached and marked, no bar walked, the last without a bar.
        {1, "U~*|L~|L "},
        {2, "U=|U~*|L "},
        {3, "U=|U=|U *"},
        // Every upgrade bought: all reached, none marked.
        {4, "U=|U=|U="},
    };
    for (const Case& c : cases) {
        panel.Setup(c.level);
        EXPECT_EQ(Ladder(panel), c.ladder) << "break power " << c.level;
    }
    EXPECT_EQ(panel.cells()[1]->portraitSprite(), "break_2");
}

TEST_F(StatLevelPanelsTest, GearPowerZeroShowsEveryLevelLockedAndNoneMarked) {
    auto& panel = Open<UIGearPowerPanel>();
    ASSERT_EQ(UIGearPowerPanel::MaxLevel(), 3);
    panel.Setup(0);
    EXPECT_EQ(Ladder(panel), "L~|L~|L ");
}

TEST_F(StatLevelPanelsTest, TheEvolutionLadderNumbersItsLevelsAndGlowsOnThePlayers) {
    auto& panel = Open<UIEvolutionsPanel>();
    panel.Setup(3);
    const auto cells = panel.cells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(UIEvolutionsPanel::MaxLevel()));
    EXPECT_EQ(static_cast<UIEvolutionsCell*>(cells[0])->levelText(), "1");
    EXPECT_EQ(static_cast<UIEvolutionsCell*>(cells.back())->levelText(), std::to_string(cells.size()));
    EXPECT_TRUE(cells[2]->markShown());
    EXPECT_EQ(cells[2]->portraitSprite(), "evo_3");
    // Set up again (the panel is reused), it holds one ladder, not two.
    panel.Setup(4);
    Frames(1);
    EXPECT_EQ(panel.cells().size(), cells.size());
    EXPECT_TRUE(panel.cells()[3]->markShown());
}

TEST_F(StatLevelPanelsTest, TheFrameAndTheExitButtonGrowInAndTheCurrencyBarStaysBehind) {
    auto* panel = game->ShowPanel<UIGearPowerPanel>();
    ASSERT_NE(panel, nullptr);
    engine::SceneObject* frame = Part(*panel, "Frame");
    engine::SceneObject* exit = Part(*panel, "ExitButton");
    Frames(2);  // the frame is growing, the exit button waits for 0.2 s
    EXPECT_GT(frame->transform().localScale().x, 0.0f);
    EXPECT_LT(frame->transform().localScale().x, 1.0f);
    EXPECT_EQ(exit->transform().localScale().x, 0.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(frame->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(exit->transform().localScale().x, 1.0f);
    auto settings = std::dynamic_pointer_cast<const CurrenciesSettings>(panel->GetCurrenciesSettings());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Sorting(), -500);
}

TEST_F(StatLevelPanelsTest, AnAiPanelBeforeAnyAiPowerShowsFiveLockedGreenCellsAndNoActiveTab) {
    auto& panel = Open<UIAiPowerPanel>();
    panel.Initialize();
    EXPECT_EQ(Ladder(panel), "L~|L~|L~|L~|L ");
    for (const UIStatLevelCell* cell : panel.cells())
        EXPECT_EQ(static_cast<const UIAiPowerCell*>(cell)->powerType(), AiPowerType::Green);
    for (AiPowerType type : {AiPowerType::Green, AiPowerType::Yellow, AiPowerType::Purple, AiPowerType::Red}) {
        EXPECT_TRUE(panel.tab(type)->lockedShown());
        EXPECT_FALSE(panel.tab(type)->selectedShown());
        EXPECT_FALSE(panel.tab(type)->interactable());
    }
}

TEST_F(StatLevelPanelsTest, TheAiTabsSwitchTheLadderToTheirType) {
    SetAi(AiPowerType::Red, 2);
    SetAi(AiPowerType::Yellow, 5);
    auto& panel = Open<UIAiPowerPanel>();
    panel.Initialize();
    // Opens on green, which is not owned: its tab selected over its lock.
    EXPECT_EQ(panel.displayedAiPower(), AiPowerType::Green);
    EXPECT_EQ(Ladder(panel), "L~|L~|L~|L~|L ");
    EXPECT_TRUE(panel.tab(AiPowerType::Green)->selectedShown());
    EXPECT_TRUE(panel.tab(AiPowerType::Red)->unselectedShown());
    EXPECT_TRUE(panel.tab(AiPowerType::Red)->interactable());
    EXPECT_TRUE(panel.tab(AiPowerType::Purple)->lockedShown());
    EXPECT_FALSE(panel.tab(AiPowerType::Purple)->interactable());

    ASSERT_TRUE(panel.tab(AiPowerType::Red)->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(panel.displayedAiPower(), AiPowerType::Red);
    Frames(1);
    EXPECT_EQ(Ladder(panel), "U=|U~*|L~|L~|L ");
    EXPECT_TRUE(panel.tab(AiPowerType::Red)->selectedShown());
    EXPECT_FALSE(panel.tab(AiPowerType::Red)->interactable());
    EXPECT_FALSE(panel.tab(AiPowerType::Green)->selectedShown());
    EXPECT_FALSE(panel.tab(AiPowerType::Green)->interactable());
    EXPECT_TRUE(panel.tab(AiPowerType::Green)->lockedShown());

    panel.OnYellowPowerClicked();
    Frames(1);
    EXPECT_EQ(Ladder(panel), "U=|U=|U=|U=|U *");
    EXPECT_TRUE(panel.tab(AiPowerType::Yellow)->selectedShown());
    EXPECT_TRUE(panel.tab(AiPowerType::Red)->unselectedShown());
    EXPECT_EQ(static_cast<const UIAiPowerCell*>(panel.cells()[0])->powerType(), AiPowerType::Yellow);
}

}  // namespace
}  // namespace vexa::test
