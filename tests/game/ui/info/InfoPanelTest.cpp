// The info panel through the shipped interface: its two tabs, the player page's stat buttons with their locks,
// progress and claim marks, and what a press on each opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "game/core/level/HuntState.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/types/AgentType.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/ui/info/UIBreakingPowerPanel.h"
#include "game/ui/info/UIEvolutionsPanel.h"
#include "game/ui/info/UIInfoFennikPage.h"
#include "game/ui/info/UIInfoPanel.h"
#include "game/ui/info/UIInfoPanelButton.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/skins/UIChooseSkinPanel.h"
#include "tests/game/ui/info/InfoFixture.h"

namespace vexa::test {
namespace {

// Sets up progress through the saves, buildings and quests, opens the panel, presses its parts and
// reads back what is shown. The helpers turn a tab's or page's looks into short strings of 0 and
// 1, so one comparison covers several marks at once. Panels are reached through the shared game
// interface and stay the same objects between openings, so a test that changes state outside the
// panel closes and reopens it to have the page read again. Frames must run between a press and the
// check of which panel is active.
class InfoPanelTest : public InfoFixture {
protected:
    static bool Shown(engine::SceneObject* part) { return part != nullptr && part->activeSelf(); }
    // One digit each for the active, inactive and locked looks, in that order: "100" is the
    // selected tab, "010" one that can be chosen, "001" a locked one. Any other string means that
    // two looks overlap or none shows.
    static std::string TabLooks(UIInfoTabButton& tab) {
        std::string looks;
        for (const char* name : {"Active", "Inactive", "Locked"})
            looks += Shown(Part(tab, name)) ? "1" : "0";
        return looks;
    }
    // False for a null part, for a part without a button and for a click the button refuses, so
    // one assertion on the result covers all three.
    static bool Press(engine::SceneObject* part) {
        auto* button = part != nullptr ? part->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Click();
    }
    static bool Press(engine::Component& part) { return Press(&part.sceneObject()); }
    // Which of the evolution, break-power, gear and AI buttons show their locked look.
    static std::string Locks(const UIInfoFennikPage& page) {
        // The order is evolution, break power, gear, AI, so "0101" has break power and AI locked.
        // A 1 needs a button that exists and shows its lock.
        std::string locks;
        for (const UIInfoPanelButton* b :
             {page.evolutionButton(), page.breakingPowerButton(), page.gearPowerButton(), page.aiPowerButton()})
            locks += b != nullptr && b->lockedShown() ? "1" : "0";
        return locks;
    }
    static std::string LevelText(UIInfoPanelButton& button) {
        return Part(button, "Level")->GetComponent<engine::Text>()->text();
    }
};

TEST_F(InfoPanelTest, ThePortraitOpensThePanelOnThePlayerPageWithTheGamePaused) {
    auto* hud = game->GetPanel<UIGameplayPanel>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Press(Part(*hud, "PlayerDisplay")));
    Frames(30);
    auto* panel = game->GetPanel<UIInfoPanel>();
    ASSERT_TRUE(game->PanelIsActivePanel(panel));
    // Frames still run while the time scale is zero, so the panel can open and close over a
    // stopped game.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(panel->state(), UIInfoPanel::State::Fennik);
    EXPECT_EQ(Part(*panel, "Title")->GetComponent<engine::Text>()->text(), "FENNIK");
    EXPECT_TRUE(panel->fennikPage()->sceneObject().activeSelf());
    EXPECT_FALSE(panel->squadPage()->sceneObject().activeSelf());

    ASSERT_TRUE(Press(Part(*panel, "CloseButton")));
    Frames(30);
    EXPECT_TRUE(game->PanelIsActivePanel(hud));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InfoPanelTest, TheSquadTabIsLockedUntilAMinionIsUnlockedAndThePanelReopensOnThePlayerPage) {
    UIInfoPanel* panel = OpenInfo();
    UIInfoTabButton& fennik = *panel->fennikTab();
    UIInfoTabButton& squad = *panel->squadTab();
    EXPECT_EQ(TabLooks(fennik), "100");
    EXPECT_EQ(TabLooks(squad), "001");
    EXPECT_TRUE(squad.isLocked());

    // A minion unlocked while the panel is open unlocks the tab there and then.
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().UnlockMinion(AgentType::VexaMelee);
    // No frame runs between the unlock and this check, so the tab has to answer the change in the
    // save itself, not a later update.
    EXPECT_EQ(TabLooks(squad), "010");
    ASSERT_TRUE(Press(squad));
    EXPECT_EQ(panel->state(), UIInfoPanel::State::Squad);
    EXPECT_EQ(Part(*panel, "Title")->GetComponent<engine::Text>()->text(), "SQUAD");
    EXPECT_EQ(TabLooks(fennik), "010");
    EXPECT_EQ(TabLooks(squad), "100");
    EXPECT_TRUE(panel->squadPage()->sceneObject().activeSelf());
    EXPECT_FALSE(panel->fennikPage()->sceneObject().activeSelf());

    // Losing the last minion while on the squad page goes back to the player page and locks the tab.
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().LockMinion(AgentType::VexaMelee);
    EXPECT_EQ(panel->state(), UIInfoPanel::State::Fennik);
    EXPECT_EQ(TabLooks(squad), "001");

    // The panel is left on the squad page this time, so the reopening below shows that the last
    // page is not remembered.
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().UnlockMinion(AgentType::VexaMelee);
    ASSERT_TRUE(Press(squad));
    panel->Hide(false);
    Frames(30);
    panel = OpenInfo();
    EXPECT_EQ(panel->state(), UIInfoPanel::State::Fennik);
    EXPECT_TRUE(panel->fennikPage()->sceneObject().activeSelf());
}

// The evolution station stands (level 1), the others are not built; break power waits on the quest of index 1,
// whatever its station's level.
TEST_F(InfoPanelTest, EachStatButtonIsLockedByItsOwnRule) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* locks;
    };
    // The changes add up from row to row, so the order matters and no row stands alone. Break
    // power stays locked with its station at level 3, the armory then clears the third digit (0111
    // to 0101), the altar the fourth (0100), and a claimed quest the second. That quest is q2,
    // with q1 never claimed in this table: having gone past the awaited quest is enough.
    const Case cases[] = {
        {"a new game", [] {}, "0111"},
        {"break-power station built, quest 1 open", [] { RaiseBuilding(BuildingType::BreakPowerStation, 3); }, "0111"},
        {"armory built", [] { RaiseBuilding(BuildingType::GearArmory); }, "0101"},
        {"altar built", [] { RaiseBuilding(BuildingType::AiAltar); }, "0100"},
        {"a later quest claimed", [] { ClaimQuest("q2"); }, "0000"},
    };
    for (const Case& c : cases) {
        // The change comes before the opening, and the panel is closed again at the end of the
        // row, so each row reads the locks on a fresh opening.
        c.change();
        UIInfoPanel* panel = OpenInfo();
        EXPECT_EQ(Locks(*panel->fennikPage()), c.locks) << c.what;
        panel->Hide(false);
        Frames(30);
    }
}

TEST_F(InfoPanelTest, ALockedButtonSaysSoAndOpensNothing) {
    UIInfoPanel* panel = OpenInfo();
    UIInfoPanelButton& gear = *panel->fennikPage()->gearPowerButton();
    // The press goes to the lock's own part, which has a button separate from the stat button it
    // belongs to.
    ASSERT_TRUE(Press(Part(gear, "Locked")));
    Frames(1);
    EXPECT_EQ(FloatingTexts("LOCKED"), 1);
    EXPECT_TRUE(game->PanelIsActivePanel(panel));
}

TEST_F(InfoPanelTest, ARunningUpgradeShowsItsProgressUntilItEndsThenTheClaimMark) {
    UIInfoPanel* panel = OpenInfo();
    // This reference is used across two closings and reopenings below, which holds only because
    // the panel keeps its buttons.
    UIInfoPanelButton& evolution = *panel->fennikPage()->evolutionButton();
    EXPECT_EQ(LevelText(evolution), "1");
    EXPECT_FALSE(evolution.progressShown());
    EXPECT_FALSE(evolution.claimShown());
    panel->Hide(false);
    Frames(30);

    StartUpgrade("evolution");
    panel = OpenInfo();
    ASSERT_TRUE(evolution.progressShown());
    Advance(40);
    Frames(1);
    // 40 gone out of an upgrade of about 100 fills 0.4 of the bar; 0.38 to 0.42 is accepted. The
    // 70 added below brings the total to 110, past the end.
    EXPECT_NEAR(Part(evolution, "Fill")->GetComponent<engine::Image>()->fillAmount(), 0.4f, 0.02f);
    EXPECT_FALSE(Part(evolution, "Timer")->GetComponent<engine::Text>()->text().empty());

    // The upgrade's time runs out while the page is open (the game paused behind it): the progress goes and the
    // level is read again; the claim mark is there once the building has its claim.
    Advance(70);
    Frames(2);
    EXPECT_FALSE(evolution.progressShown());
    // The end of the time alone does not raise the level: it still reads 1.
    EXPECT_EQ(LevelText(evolution), "1");
    panel->Hide(false);
    WaitForClaim("evolution");
    // Reopening makes the button read the building again. The claim mark and the progress must not
    // show together.
    panel = OpenInfo();
    EXPECT_TRUE(evolution.claimShown());
    EXPECT_FALSE(evolution.progressShown());
}

TEST_F(InfoPanelTest, AClaimMarkPressedShowsTheBuildingAndClosesThePanelButNotDuringAHunt) {
    // 110 is past the upgrade's length, so the building has its claim before the panel is first
    // opened.
    FinishUpgrade("evolution", 110);
    UIInfoPanel* panel = OpenInfo();
    UIInfoPanelButton& evolution = *panel->fennikPage()->evolutionButton();
    ASSERT_TRUE(evolution.claimShown());

    // The panel is not reopened between the two presses, so the hunt flag has to be read at the
    // press, not when the page is set up.
    HuntState::huntActive = true;
    ASSERT_TRUE(Press(evolution));
    Frames(1);
    EXPECT_EQ(FloatingTexts("FINISH HUNT FIRST!"), 1);
    EXPECT_TRUE(revealed.empty());
    EXPECT_TRUE(game->PanelIsActivePanel(panel));
    EXPECT_FALSE(game->PanelIsActivePanel<UIEvolutionsPanel>());

    HuntState::huntActive = false;
    ASSERT_TRUE(Press(evolution));
    Frames(30);
    ASSERT_EQ(revealed.size(), 1u);
    // Compares addresses: the very transform of the station has to be shown. The size is asserted
    // first because an empty list has no element 0.
    EXPECT_EQ(revealed[0], &BuildingManager::GetBuilding(BuildingType::EvolutionStation)->transform());
    EXPECT_FALSE(game->PanelIsActivePanel(panel));
    EXPECT_FALSE(game->PanelIsActivePanel<UIEvolutionsPanel>());
}

TEST_F(InfoPanelTest, EachButtonOpensItsOwnScreenSetUpForThePlayer) {
    RaiseBuilding(BuildingType::BreakPowerStation);
    // The quest is what unlocks break power; raising the station alone would leave its button
    // locked.
    ClaimQuest("q1");
    UIInfoPanel* panel = OpenInfo();
    ASSERT_TRUE(Press(*panel->fennikPage()->evolutionButton()));
    Frames(30);
    auto* evolutions = game->GetPanel<UIEvolutionsPanel>();
    ASSERT_TRUE(game->PanelIsActivePanel(evolutions));
    // The game stays paused behind the level panel as behind the info panel.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(evolutions->cells().size(), static_cast<size_t>(UIEvolutionsPanel::MaxLevel()));
    // Cells start at level 1, so index 0 is the player's level here.
    EXPECT_TRUE(evolutions->cells()[0]->markShown());

    // The level panel closes back onto the info panel.
    ASSERT_TRUE(Press(Part(*evolutions, "ExitButton")));
    Frames(30);
    EXPECT_TRUE(game->PanelIsActivePanel(panel));

    ASSERT_TRUE(Press(*panel->fennikPage()->breakingPowerButton()));
    Frames(30);
    EXPECT_TRUE(game->PanelIsActivePanel<UIBreakingPowerPanel>());
    game->GetPanel<UIBreakingPowerPanel>()->Hide(false);
    Frames(30);

    ASSERT_TRUE(Press(Part(*panel, "SkinsButton")));
    Frames(30);
    EXPECT_TRUE(game->PanelIsActivePanel<UIChooseSkinPanel>());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// A scene without the stat buildings (a raid's) leaves every stat button locked rather than reading a building that
// is not there; the ladders that count a building's levels hold a single cell.
TEST_F(InfoPanelTest, WithoutTheStatBuildingsEveryButtonIsLockedAndNothingFails) {
    // The new scene replaces the one the test began with, so the interface has to be made again
    // before the panel is opened.
    StartScene("", false);
    game = MakeGameInterface(true);
    ASSERT_NE(game, nullptr);
    UIInfoPanel* panel = OpenInfo();
    EXPECT_EQ(Locks(*panel->fennikPage()), "1111");
    for (UIInfoPanelButton* button : {panel->fennikPage()->evolutionButton(), panel->fennikPage()->aiPowerButton()}) {
        EXPECT_FALSE(button->progressShown());
        EXPECT_FALSE(button->claimShown());
    }
    // Called directly because a press on a locked button opens nothing; the ladder still has to
    // cope with a missing station.
    panel->fennikPage()->OnBreakPowerClicked();
    Frames(30);
    auto* ladder = game->GetPanel<UIBreakingPowerPanel>();
    ASSERT_TRUE(game->PanelIsActivePanel(ladder));
    ASSERT_EQ(ladder->cells().size(), 1u);
    EXPECT_EQ(ladder->cells()[0]->level(), 0);
}

// The taps a scripted run gives (screen pixels, y up, on the headless 1080 x 1920 screen) land on these buttons.
TEST_F(InfoPanelTest, TheScriptedTapsLandOnThePortraitAndThePanelsButtons) {
    // The resolution is shared by the whole process, so the old size is kept and put back at the
    // end.
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    engine::Screen::SetResolution(1080, 1920);
    // The layout is brought up to date first, so the ray meets the parts where the current
    // resolution puts them. A miss gives an empty name, which matches none of the expected ones.
    auto top = [](float x, float y) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::RaycastResult hit = engine::CanvasRaycaster::RaycastTop(engine::Vector2(x, y));
        return hit.isValid() ? hit.gameObject->name() : std::string();
    };
    EXPECT_EQ(top(980, 1820), "PlayerDisplay");
    auto* events = game->sceneObject().GetComponent<engine::EventSystem>();
    ASSERT_NE(events, nullptr);
    // Down and up with the same pointer at the same point make a click. This goes through the
    // event system and the raycast, unlike the direct clicks of the other tests.
    events->ProcessPointer(0, engine::Vector2(980, 1820), engine::PointerPhase::Down);
    events->ProcessPointer(0, engine::Vector2(980, 1820), engine::PointerPhase::Up);
    Frames(30);
    ASSERT_TRUE(game->PanelIsActivePanel<UIInfoPanel>());
    struct Case {
        float x, y;
        const char* hit;
    };
    // In a new game only evolution is open, so the taps on the other three stat buttons meet the
    // lock lying over them. With y counted upwards, 1840 of 1920 is near the top edge.
    const Case cases[] = {
        {330, 1730, "FennikTab"}, {750, 1730, "SquadTab"}, {970, 1840, "CloseButton"}, {310, 1310, "EvolutionButton"},
        {770, 1310, "Locked"},    {310, 910, "Locked"},    {770, 910, "Locked"},       {540, 510, "SkinsButton"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(top(c.x, c.y), c.hit) << c.x << ", " << c.y;
    engine::Screen::SetResolution(width, height);
}

}  // namespace
}  // namespace vexa::test
