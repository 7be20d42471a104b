// The HUD's player widgets over the stat buildings, the wallet and the player's stats: the stat buttons' parts
// through an upgrade and their taps, the portrait's ring, count and claim mark, the quest-item strip and the squad
// power counter and toast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/Save.h"
#include "framework/ui/UIManager.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/ui/IQuestItemsHandler.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingAction.h"
#include "game/ui/hud/UIPlayerDisplay.h"
#include "game/ui/hud/UIPlayerStatButton.h"
#include "game/ui/hud/UIQuestItemDisplay.h"
#include "game/ui/hud/UISquadPowerDisplay.h"
#include "game/ui/hud/UISquadPowerUp.h"
#include "game/ui/panels/UIGameplayPanel.h"
#include "game/ui/popups/UIBoostActionTimePopup.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa::test {
namespace {

// A stat button named after its stat, with its label, fill, timer text and the three groups as children.
std::string StatButton(int id, const std::string& stat) {
    // The text of a child begins with a comma, so it can be appended straight after the object
    // before it. Its id is the button's id plus the offset: a button with id 100 takes 100 to 106,
    // and other objects in the scene must keep out of that range.
    auto child = [&](int offset, const std::string& name, const std::string& components) {
        return R"(, {"id": )" + std::to_string(id + offset) + R"(, "name": ")" + stat + name + R"(", "parent": )" +
               std::to_string(id) + R"(, "rect": {}, "components": [)" + components + "]}";
    };
    // Without a kind the reference names the object itself, as the check mark, progress and skip
    // groups need, because they are switched on and off whole. With a kind it names a component on
    // that object.
    auto ref = [&](int offset, const std::string& kind = "") {
        return R"({"object": )" + std::to_string(id + offset) +
               (kind.empty() ? "" : R"(, "component": ")" + kind + "\"") + "}";
    };
    // The offsets in the references must agree with those given to the children further down: 1
    // label, 2 fill, 3 timer, 4 check mark, 5 progress, 6 skip. Children are named stat plus
    // suffix, such as "BreakPowerTimer", and the tests look them up that way. The result has no
    // comma at either end, so it stands as one entry of a scene list.
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + stat +
           R"(", "rect": {}, "components": [{"type": "UIPlayerStatButton", "fields": {"_type": ")" + stat +
           R"(", "_labelFormat": "LVL {0}", "_label": )" + ref(1, "Text") + R"(, "_progressFill": )" + ref(2, "Image") +
           R"(, "_timerText": )" + ref(3, "Text") + R"(, "_checkMark": )" + ref(4) + R"(, "_progressHolder": )" +
           ref(5) + R"(, "_skipHolder": )" + ref(6) + "}}]}" + child(1, "Label", R"({"type": "Text"})") +
           child(2, "Fill", R"({"type": "Image"})") + child(3, "Timer", R"({"type": "Text"})") + child(4, "Check", "") +
           child(5, "Progress", "") + child(6, "Skip", "");
}

// The ring, the claim mark and the badge are active as loaded, so finding them hidden after Init
// proves that the portrait hid them. BadgeText lies under Badge and RingFill under Ring, so both
// disappear with their parents.
constexpr const char* kPortrait = R"(
    {"id": 200, "name": "Portrait", "rect": {}, "components": [{"type": "UIPlayerDisplay", "fields": {
        "_progress": {"object": 201}, "_progressIcon": {"object": 202, "component": "Image"},
        "_progressAnimationIcon": {"object": 203}, "_animationSpeed": 90,
        "_claimIcon": {"object": 204}, "_activeActionCount": {"object": 205},
        "_activeActionCountText": {"object": 206, "component": "Text"}}}]},
    {"id": 201, "name": "Ring", "parent": 200, "rect": {}},
    {"id": 202, "name": "RingFill", "parent": 201, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 203, "name": "Spinner", "parent": 201, "rect": {}},
    {"id": 204, "name": "Claim", "parent": 200, "rect": {}},
    {"id": 205, "name": "Badge", "parent": 200, "rect": {}},
    {"id": 206, "name": "BadgeText", "parent": 205, "rect": {}, "components": [{"type": "Text"}]})";

// Lookups by name that give a recognisable value when the object or component is missing, so a
// wrong name shows up as a failed comparison and not as a crash.
class PlayerDisplayTest : public HudFixture {
protected:
    // Looks at the whole chain of parents, so a child of a hidden group counts as hidden. A
    // missing object gives false as well: an expected false does not prove that the object exists.
    bool Shown(const std::string& name) const {
        engine::SceneObject* object = Object(name);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        const engine::Text* text = Find<engine::Text>(name);
        // The placeholder keeps a missing label apart from one that is there but empty.
        return text != nullptr ? text->text() : "<none>";
    }
    float FillOf(const std::string& name) const {
        const engine::Image* image = Find<engine::Image>(name);
        // A fill is a share from 0 to 1, so -1 cannot be mistaken for a real one.
        return image != nullptr ? image->fillAmount() : -1.0f;
    }
    // Which of the timer parts of the stat's button show: progress, skip, checkmark.
    std::vector<bool> Parts(const std::string& stat) const {
        return {Shown(stat + "Progress"), Shown(stat + "Skip"), Shown(stat + "Check")};
    }
};

// Each case loads a scene with one button and expects it either to hold the named upgrade or to
// have switched its own object off. SquadPower hides even with the buildings present, as none of
// them offers an upgrade for it.
TEST_F(PlayerDisplayTest, AStatButtonFindsItsUpgradeOrHidesItself) {
    struct Case {
        std::string stat;
        bool withBuildings;
        std::string action;  // empty: the button hides
    };
    const std::vector<Case> cases = {
        {"Evolution", true, "evolution"},
        {"BreakPower", true, "break"},
        {"GearPower", true, "gear"},
        // The first AI upgrade of the altar.
        {"AiPower", true, "ai-red"},
        {"SquadPower", true, ""},
        {"Evolution", false, ""},
        {"AiPower", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat + (c.withBuildings ? " with buildings" : " without buildings"));
        StartScene(StatButton(100, c.stat), c.withBuildings);
        // An ASSERT that fails inside a helper such as StartScene returns from the helper alone.
        // Without this check the test would go on with a scene that was only partly set up; the
        // other tests repeat it after loading for the same reason.
        ASSERT_FALSE(HasFatalFailure());
        auto* button = Find<UIPlayerStatButton>(c.stat);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->sceneObject().activeSelf(), !c.action.empty());
        if (!c.action.empty()) {
            // Has to be an ASSERT, since the next line reads through the pointer.
            ASSERT_NE(button->action(), nullptr);
            EXPECT_EQ(button->action()->Uid(), c.action);
        }
    }
}

// Takes one 60 s upgrade through offer, running, passed and claimed. The steps build on each
// other: the wall clock adds up from one Advance to the next, and the pop-up must be closed before
// the second tap is tried.
TEST_F(PlayerDisplayTest, AStatButtonFollowsItsUpgradeFromStartToClaimAndItsTapFollowsTheTimer) {
    StartScene(StatButton(100, "BreakPower"));
    ASSERT_FALSE(HasFatalFailure());
    auto* button = Find<UIPlayerStatButton>("BreakPower");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf("BreakPowerLabel"), "LVL 1");
    // Offered, not started: no timer part.
    EXPECT_EQ(Parts("BreakPower"), (std::vector<bool>{false, false, false}));

    StartUpgrade("break");
    Frames(1);
    EXPECT_EQ(Parts("BreakPower"), (std::vector<bool>{true, true, false}));
    // 15 of 60 seconds give the fill of 0.25 checked below. The timer text is compared with the
    // action's own string, so the format of the remaining time is not fixed here.
    Advance(15);
    EXPECT_EQ(TextOf("BreakPowerTimer"), Action("break")->GetProgressString());
    EXPECT_NEAR(FillOf("BreakPowerFill"), 0.25f, 0.02f);

    // A tap while it runs opens the boost pop-up for this upgrade.
    button->OnClick();
    Frames(2);
    auto* popup = ui->GetPopup<UIBoostActionTimePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ui->IsPopupActive(popup));
    EXPECT_EQ(popup->action(), Action("break"));
    // One tap must set up the pop-up's skip button once; a second set-up would count 2. The empty
    // list after it shows that the tap did not also send the camera to the building.
    EXPECT_EQ(popup->skipButtonSetups(), 1);
    EXPECT_TRUE(revealed.empty());
    ui->HideAllPopups();

    // The clock now stands at 15 + 50 = 65 s, past the 60 s timer. The skip part gives way to the
    // check mark while the progress part stays, filled and reading CLAIM.
    Advance(50);
    Frames(1);
    EXPECT_EQ(Parts("BreakPower"), (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(FillOf("BreakPowerFill"), 1.0f);
    EXPECT_EQ(TextOf("BreakPowerTimer"), "CLAIM");
    // Once the timer has passed a tap shows the building instead.
    button->OnClick();
    Frames(1);
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], &Object("BreakPowerStation")->transform());

    // The claim takes the parts back to the next offer; the label follows the player's gain.
    Frames(61);
    ASSERT_EQ(Action("break")->CurrentState(), BuildingAction::State::Claim);
    Action("break")->Complete();
    // The save is changed before the event is raised, because the label is refreshed by the event
    // and must find the new level by then. No frame runs before the check.
    Player::PlayerSave()->SetBreakPower(2);
    Player::BreakPowerGained.Raise();
    EXPECT_EQ(TextOf("BreakPowerLabel"), "LVL 2");
    EXPECT_EQ(Parts("BreakPower"), (std::vector<bool>{false, false, false}));
}

TEST_F(PlayerDisplayTest, AHiddenStatButtonCatchesUpWhenShownAgain) {
    StartScene(StatButton(100, "Evolution"));
    ASSERT_FALSE(HasFatalFailure());
    Object("Evolution")->SetActive(false);
    // The upgrade both starts and runs out while the button is hidden, 150 s against 100 s. No
    // frame runs after the button is shown again, so the catching up has to happen as it becomes
    // active and not in a later update.
    StartUpgrade("evolution");
    Advance(150);
    Object("Evolution")->SetActive(true);
    EXPECT_EQ(Parts("Evolution"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(TextOf("EvolutionTimer"), "CLAIM");
}

TEST_F(PlayerDisplayTest, ThePortraitShowsTheClaimMarkWhileAnotherUpgradeRunsAndTheRingTheirMeanProgress) {
    StartScene(kPortrait);
    ASSERT_FALSE(HasFatalFailure());
    auto* portrait = Find<UIPlayerDisplay>("Portrait");
    ASSERT_NE(portrait, nullptr);
    portrait->Init();
    // Evolution, break power, gear power and the two AI upgrades, red and green, are watched from
    // Init on, although none has started yet.
    EXPECT_EQ(portrait->watchedCount(), 5u);
    EXPECT_FALSE(Shown("Ring"));
    EXPECT_FALSE(Shown("Badge"));
    EXPECT_FALSE(Shown("Claim"));

    StartUpgrade("evolution");  // 100 s
    StartUpgrade("break");      // 60 s
    // At 30 s the two upgrades stand at 30 / 100 and 30 / 60. The ring shows their plain mean, not
    // one weighted by length, and begins at 0.16 so that it is visible even with no progress.
    Advance(30);
    Frames(1);
    EXPECT_TRUE(Shown("Ring"));
    EXPECT_EQ(TextOf("BadgeText"), "2");
    // 30 % and 50 %: 0.16 + 0.84 x 0.4.
    EXPECT_NEAR(FillOf("RingFill"), 0.496f, 1e-4f);
    EXPECT_FALSE(Shown("Claim"));

    // At 70 s break power is past its 60 s and waits for its claim, while evolution still runs.
    // The badge therefore drops to 1: it counts running upgrades and leaves out claimable ones.
    Advance(40);
    Frames(1);
    EXPECT_TRUE(Shown("Claim"));
    EXPECT_TRUE(Shown("Ring"));
    EXPECT_EQ(TextOf("BadgeText"), "1");

    // At 110 s evolution is past its 100 s too. Nothing runs any more, so the ring and the badge
    // go while the claim mark stays.
    Advance(40);
    Frames(1);
    EXPECT_TRUE(Shown("Claim"));
    EXPECT_FALSE(Shown("Ring"));
    EXPECT_FALSE(Shown("Badge"));
}

TEST_F(PlayerDisplayTest, ThePortraitShowsTheSelectedSkinOnlyWhenTheDatabaseHasIt) {
    struct Case {
        SkinType selected;
        int evolution;
        std::string portrait;
    };
    // The default skin and a skin the database lacks both fall back to the portrait of the
    // evolution level. The last case also raises the level to 3, so "evo_3" shows that the current
    // level is used and not one remembered from the first case.
    const std::vector<Case> cases = {{SkinType::Default, 2, "evo_2"},
                                     {static_cast<SkinType>(1), 2, "skin_toxic"},
                                     {static_cast<SkinType>(2), 3, "evo_3"}};
    StartScene(kPortrait);
    ASSERT_FALSE(HasFatalFailure());
    auto* portrait = Find<UIPlayerDisplay>("Portrait");
    ASSERT_NE(portrait, nullptr);
    portrait->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portrait);
        // Skin and level are both written before the event goes out, since the portrait is worked
        // out when SkinChanged is raised and is read straight afterwards.
        Save::Instance().GetData<SkinSave>()->SelectSkin(c.selected);
        Player::PlayerSave()->SetEvolution(c.evolution);
        Player::SkinChanged.Raise();
        EXPECT_EQ(portrait->portraitSprite(), c.portrait);
    }
}

TEST_F(PlayerDisplayTest, WithoutItsBuildingsThePortraitShowsNoRunningUpgrade) {
    StartScene(kPortrait, false);
    ASSERT_FALSE(HasFatalFailure());
    auto* portrait = Find<UIPlayerDisplay>("Portrait");
    ASSERT_NE(portrait, nullptr);
    portrait->Init();
    Frames(2);
    EXPECT_EQ(portrait->watchedCount(), 0u);
    EXPECT_FALSE(Shown("Ring"));
    EXPECT_FALSE(Shown("Claim"));
    // With no upgrade watched there is nothing to take a mean of; the progress must come out as 0
    // and not as the result of a division by zero.
    EXPECT_FLOAT_EQ(portrait->GetProgress(), 0.0f);
}

TEST_F(PlayerDisplayTest, TheGameplayScreenOfTheGameInterfaceSetsUpItsPlayerWidgetsOverTheLevel) {
    // The wallet and the running upgrade are in place before the interface is made, so the widgets
    // have to pick up what already exists in their set-up and cannot rely on a later change event.
    SetWallet(CurrencyType::Crank, 2);
    StartScene("");
    ASSERT_FALSE(HasFatalFailure());
    StartUpgrade("break");
    VexaUIManager* game = MakeGameInterface();
    ASSERT_NE(game, nullptr);
    auto* screen = game->GetPanel<UIGameplayPanel>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(game->PanelIsActivePanel(screen));
    UIPlayerDisplay* portrait = screen->GetPlayerDisplay();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->watchedCount(), 5u);
    EXPECT_TRUE(portrait->progressShown());
    EXPECT_EQ(portrait->countText(), "1");
    ASSERT_NE(screen->GetQuestItemDisplay(), nullptr);
    EXPECT_EQ(screen->GetQuestItemDisplay()->ShownItems(), std::vector<CurrencyType>{CurrencyType::Crank});
    std::vector<std::string> buttons;
    for (UIPlayerStatButton* button : screen->sceneObject().GetComponentsInChildren<UIPlayerStatButton>(false))
        buttons.push_back(button->action() != nullptr ? button->action()->Uid() : "<none>");
    EXPECT_EQ(buttons, (std::vector<std::string>{"evolution", "break", "gear", "ai-red"}));
    // A second showing does not set the widgets up again.
    screen->Setup();
    EXPECT_EQ(portrait->watchedCount(), 5u);
}

TEST_F(PlayerDisplayTest, TheGameplayScreensStripIsWhereIconsOfACurrencyWithoutACounterOnTheBarFly) {
    StartScene("");
    ASSERT_FALSE(HasFatalFailure());
    VexaUIManager* game = MakeGameInterface();
    ASSERT_NE(game, nullptr);
    auto* screen = game->GetPanel<UIGameplayPanel>();
    ASSERT_NE(screen, nullptr);
    UIQuestItemDisplay* strip = screen->GetQuestItemDisplay();
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(game->Currencies(), nullptr);
    // This null is the condition for the rest: Crank has no counter on the currency bar, so its
    // icons need another place to fly to, and the current quest-item handler supplies it.
    EXPECT_EQ(game->Currencies()->GetCurrencyDisplay<int>(CurrencyType::Crank), nullptr);
    EXPECT_EQ(IQuestItemsHandler::Current(), strip);
    EXPECT_EQ(IQuestItemsHandler::Current()->GetQuestItemDisplay(CurrencyType::Crank), strip);
    // The strip is the current handler just while it is active: it withdraws when switched off and
    // registers again when switched on. Callers of Current must therefore expect null.
    strip->sceneObject().SetActive(false);
    EXPECT_EQ(IQuestItemsHandler::Current(), nullptr);
    strip->sceneObject().SetActive(true);
    EXPECT_EQ(IQuestItemsHandler::Current(), strip);
}

constexpr const char* kStrip = R"(
    {"id": 300, "name": "Strip", "rect": {}, "components": [{"type": "UIQuestItemDisplay", "fields": {
        "_itemHolder": {"object": 301}, "_cellTemplate": {"template": "templates/item-cell.json"}}}]},
    {"id": 301, "name": "Items", "parent": 300, "rect": {}})";

TEST_F(PlayerDisplayTest, TheQuestItemStripAddsNewItemsAtItsEndAndKeepsTheCellOfASpentOne) {
    // Must be written before the scene is loaded, because the strip's field names this path. The
    // cell is inactive in the template, so the strip has to switch on each copy it shows.
    Write("templates/item-cell.json", R"({"objects": [
        {"id": 1, "name": "Cell", "active": false, "rect": {}},
        {"id": 2, "name": "Icon", "parent": 1, "rect": {}, "components": [{"type": "Image"}]}]})");
    // Both amounts are held before Init, so the first list comes from the wallet's contents. Lever
    // gets a cell, while Glue, with 4 held, must not.
    SetWallet(CurrencyType::Lever, 1);
    SetWallet(CurrencyType::Glue, 4);
    StartScene(kStrip);
    ASSERT_FALSE(HasFatalFailure());
    auto* strip = Find<UIQuestItemDisplay>("Strip");
    ASSERT_NE(strip, nullptr);
    strip->Init();
    EXPECT_EQ(strip->ShownItems(), std::vector<CurrencyType>{CurrencyType::Lever});
    EXPECT_EQ(strip->CellIcon(CurrencyType::Lever), "icon_lever");

    // Crank comes before Lever in the strip's list, but a new cell goes to the end.
    Currencies::ModifyCurrency(CurrencyType::Crank, 1);
    EXPECT_EQ(strip->ShownItems(), (std::vector<CurrencyType>{CurrencyType::Lever, CurrencyType::Crank}));
    // Spent: hidden, kept, and shown in its old place when gained again.
    Currencies::ModifyCurrency(CurrencyType::Lever, -1);
    EXPECT_EQ(strip->ShownItems(), std::vector<CurrencyType>{CurrencyType::Crank});
    EXPECT_NE(strip->Cell(CurrencyType::Lever), nullptr);
    Currencies::ModifyCurrency(CurrencyType::Lever, 2);
    EXPECT_EQ(strip->ShownItems(), (std::vector<CurrencyType>{CurrencyType::Lever, CurrencyType::Crank}));
    // Still flying: not counted until it lands.
    Currencies::ModifyReserve(CurrencyType::Tape, 1);
    // Reserved amounts are taken off the balance: 1 held less 1 reserved leaves 0, so no cell
    // appears. The reserve has to be raised first, or the gain itself would create the cell at
    // once.
    Currencies::ModifyCurrency(CurrencyType::Tape, 1);
    EXPECT_EQ(strip->Cell(CurrencyType::Tape), nullptr);
    // The balance stays at 1 and just the reserve falls, so the strip must respond to changes of
    // the reserve as well: 1 - 0 = 1 now brings the cell.
    Currencies::ModifyReserve(CurrencyType::Tape, -1);
    EXPECT_NE(strip->Cell(CurrencyType::Tape), nullptr);
    // Glue is a quest item the strip does not show.
    EXPECT_EQ(strip->Cell(CurrencyType::Glue), nullptr);
}

// The toast is hidden by an alpha of 0 and not by switching its object off, so it stays active and
// can receive the squad power event.
constexpr const char* kSquad = R"(
    {"id": 400, "name": "SquadPower", "rect": {}, "components": [{"type": "UISquadPowerDisplay", "fields": {
        "_valueLabel": {"object": 401, "component": "Text"}}}]},
    {"id": 401, "name": "SquadPowerValue", "parent": 400, "rect": {}, "components": [{"type": "Text"}]},
    {"id": 410, "name": "Toast", "rect": {}, "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "UISquadPowerUp", "fields": {"_canvasGroup": {"object": 410, "component": "CanvasGroup"},
         "_valueLabel": {"object": 411, "component": "Text"}}}]},
    {"id": 411, "name": "ToastValue", "parent": 410, "rect": {}, "components": [{"type": "Text"}]})";

TEST_F(PlayerDisplayTest, TheSquadPowerCounterShowsOnlyWhenTheRemoteSwitchIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Set before the scene is loaded, because the display decides on showing itself while it
        // starts up; the check comes with no frame or event in between.
        Remote::Config().showSquadPowerDisplay = on ? 1 : 0;
        StartScene(kSquad);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Object("SquadPower")->activeSelf(), on);
        if (on) {
            EXPECT_EQ(TextOf("SquadPowerValue"), std::to_string(Player::SquadPower()));
        }
    }
}

TEST_F(PlayerDisplayTest, ASecondSquadPowerChangeRestartsTheToastFromTheFirstChangesValue) {
    // Must come before the scene is loaded: the toast takes the power it finds then as the value
    // to count from, which is why the first label below is "10".
    Player::PlayerSave()->SetSquadPower(10);
    StartScene(kSquad);
    ASSERT_FALSE(HasFatalFailure());
    auto* toast = Find<UISquadPowerUp>("Toast");
    auto* group = Find<engine::CanvasGroup>("Toast");
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(group, nullptr);
    // Every value the label shows, in order, without repeats.
    std::vector<std::string> shown;
    // Samples the label after each frame and records a value when it differs from the last one
    // recorded, so "10", "10", "11" is stored as "10", "11". Empty text is skipped. A value that
    // came and went within a single frame would be missed.
    auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            Frames(1);
            const std::string text = TextOf("ToastValue");
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
    };
    // The save comes first, as the toast reads the new power when the event reaches it.
    auto change = [](int power) {
        Player::PlayerSave()->SetSquadPower(power);
        Player::SquadPowerChanged.Raise();
    };

    change(14);
    watch(2.5);  // the 2 s pause, the fade in, half of the count
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "10");
    // The second change replaces the toast where it stands and counts on from 14.
    change(12);
    // The remembered value moves to the new target as soon as the change arrives, not when the
    // count ends. That is why this second count starts from 14, the first change's target,
    // although the label had not got there yet.
    EXPECT_EQ(toast->previousSquadPower(), 12);
    // Which number the label stopped on depends on frame timing, so it is read here and not
    // written into the expectation. It has to differ from "14", or watch would merge the two;
    // stopping halfway through the count sees to that.
    const std::string stale = TextOf("ToastValue");
    shown.clear();
    watch(3.0);
    // Through the pause and the fade the label keeps what it showed; then it counts down from 14.
    EXPECT_EQ(shown, (std::vector<std::string>{stale, "14", "13", "12"}));
    // 5.5 s after the second change the toast has faded out and finished. The label keeps its last
    // number, since hiding goes through the alpha and does not clear the text.
    watch(2.5);
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
    EXPECT_FALSE(toast->animating());
    EXPECT_EQ(TextOf("ToastValue"), "12");
}

}  // namespace
}  // namespace vexa::test
