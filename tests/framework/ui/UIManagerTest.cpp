/*
 * Checks that the UI manager keeps time scale, visible screens, currency bar and sound muffling in
 * step while panels and pop-ups replace, queue and close one another. Two parameterised suites run
 * a table of scripts, let the animations finish and compare the result: one looks at the final
 * state, the other at the order of shown and closed events and at what is left in the queue. The
 * single tests after them cover instance reuse, template lookup, the panel back stack, popovers
 * and fading the whole interface.
 */
#include "framework/ui/UIManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/debug/Popup1.h"
#include "framework/ui/debug/Popup2.h"
#include "framework/ui/debug/Popup3.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

using Strings = std::vector<std::string>;

// ---- time scale, shown screens, currency bar and muffling over scripted sequences ------------------------------

struct ScriptCase {
    // Becomes part of the generated test's name, so it may hold just letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    std::function<void(UIFixture&)> script;
    float timeScale;
    // Names of the visible screens joined by commas, the panel first and the pop-ups after it.
    std::string visible;
    // One entry for the active panel plus one for each listed pop-up, so "ShopPanel,RewardPopup"
    // gives 2.
    int currencyDepth;
    // Muffles still in force at the end. HudPanel adds none, so "HudPanel,InfoPopup" gives 1 and
    // "ShopPanel,RewardPopup" gives 2.
    int muffles;
    // GoogleTest finds this by argument lookup and prints the name in its output in place of the
    // struct's raw bytes.
    friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }
};

class UIManagerScriptTest : public UIFixture, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(UIManagerScriptTest, EndsInTheExpectedState) {
    GetParam().script(*this);
    // Lets a show or hide started by the script's last line finish before the state is read.
    Settle();
    EXPECT_EQ(engine::Time::timeScale(), GetParam().timeScale);
    EXPECT_EQ(Visible(), GetParam().visible);
    EXPECT_EQ(bar->depth(), GetParam().currencyDepth);
    EXPECT_EQ(audio->muffles, GetParam().muffles);
    // Every listed pop-up is on screen; nothing hidden is still listed.
    for (const auto& entry : manager->activePopups())
        EXPECT_TRUE(entry->IsActive()) << entry->Popup()->sceneObject().name();
}

const ScriptCase kScripts[] = {
    {"PausingPanelThenPlainPanelThenBack",
     [](UIFixture& f) {
         // The last argument asks for the pause. It is kept with the panel: ShopPanel resumes the
         // game, and hiding ShopPanel brings MenuPanel back and sets the scale to 0 again.
         f.manager->ShowPanel<MenuPanel>(true, true, {}, true);
         f.Settle();
         f.manager->ShowPanel<ShopPanel>();
         f.Settle();
         f.manager->GetPanel<ShopPanel>()->Hide(true);
     },
     0.0f, "MenuPanel", 1, 1},
    {"PausingPopupOverPlainPanelWhileOpen",
     [](UIFixture& f) {
         f.manager->ShowPanel<ShopPanel>();
         // The four flags of Settings are, in order, pause, show on top, put first in the queue
         // and close others.
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
     },
     0.0f, "ShopPanel,RewardPopup", 2, 2},
    {"PausingPopupOverPlainPanelClosed",
     [](UIFixture& f) {
         f.manager->ShowPanel<ShopPanel>();
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         f.Settle();
         f.Close<RewardPopup>();
     },
     1.0f, "ShopPanel", 1, 1},
    // The last change wins: closing the pop-up resumes the game behind a panel that paused it.
    {"PausingPopupClosedOverPausingPanel",
     [](UIFixture& f) {
         f.manager->ShowPanel<MenuPanel>(true, true, {}, true);
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         f.Settle();
         f.Close<RewardPopup>();
     },
     1.0f, "MenuPanel", 1, 1},
    {"PanelChangeUnderPausingPopup",
     [](UIFixture& f) {
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         f.Settle();
         // A panel that does not pause sets the scale to 1 even though the pausing pop-up stays
         // open. The pop-up keeps its currency entry and its muffle, hence 2 and 2.
         f.manager->ShowPanel<ShopPanel>();
     },
     1.0f, "ShopPanel,RewardPopup", 2, 2},
    {"HideAllPopupsWithThreePausingPopups",
     [](UIFixture& f) {
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         // On top, so that all three are visible together; without that flag the second and third
         // would wait in the queue and have no pause to undo.
         f.manager->ShowPopup<InfoPopup>(f.Settings(true, true));
         f.manager->ShowPopup<ConfirmPopup>(f.Settings(true, true));
         f.Settle();
         f.manager->HideAllPopups();
     },
     1.0f, "HudPanel", 1, 0},
    // Close-others really hides what it closes: no pause, muffle or currency entry of it stays behind.
    {"CloseOthersOverPausingPopup",
     [](UIFixture& f) {
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         f.Settle();
         f.manager->ShowPopup<InfoPopup>(f.Settings(false, false, false, true));
     },
     1.0f, "HudPanel,InfoPopup", 2, 1},
    {"PausingCloseOthersOverPausingPopup",
     [](UIFixture& f) {
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         f.Settle();
         // The old pop-up's close resumes the game and the new one's show pauses it, in that
         // order. The other way round, the scale would end at 1 behind a pausing pop-up.
         f.manager->ShowPopup<InfoPopup>(f.Settings(true, false, false, true));
     },
     0.0f, "HudPanel,InfoPopup", 2, 1},
    {"HideAllOverPausingPanelAndPopup",
     [](UIFixture& f) {
         f.manager->ShowPanel<MenuPanel>(true, true, {}, true);
         f.manager->ShowPopup<RewardPopup>(f.Settings(true));
         f.Settle();
         // Goes back to the initial panel, not just to an interface without pop-ups, so the depth
         // ends at 1 and the muffles at 0.
         f.manager->HideAll();
     },
     1.0f, "HudPanel", 1, 0},
};

// Names the tests after their cases; by default GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(Sequences, UIManagerScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the pop-up queue -------------------------------------------------------------------------------------------

struct QueueCase {
    const char* name;
    std::function<void(UIFixture&)> script;
    // The "shown" and "closed" reports in the order they arrived. A pop-up that is dropped from
    // the queue unseen leaves no entry.
    Strings events;
    // Names still waiting at the end, the next one to be shown first.
    Strings queue;
    Strings active;
    friend void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }
};

// On the test bed's pop-ups, the screens the interface framework is exercised with.
class UIManagerQueueTest : public HarnessFixture, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(UIManagerQueueTest, ShowsAndClosesInOrder) {
    GetParam().script(*this);
    Settle();
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(Names(manager->popupQueue()), GetParam().queue);
    EXPECT_EQ(Names(manager->activePopups()), GetParam().active);
    for (const auto& entry : manager->activePopups())
        EXPECT_TRUE(entry->IsActive());
    // A waiting entry must not count as active, or it would be taken for a pop-up on screen.
    for (const auto& entry : manager->popupQueue())
        EXPECT_FALSE(entry->IsActive());
}

const QueueCase kQueues[] = {
    {"RequestsInARowShowOneAtATime",
     [](UIFixture& f) {
         // The first request finds nothing visible and is shown; the other two queue up behind it.
         // Each close then lets one more in, so two closes end with Popup3 on screen.
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         f.manager->ShowPopup<Popup3>();
         f.Settle();
         f.Close<Popup1>();
         f.Close<Popup2>();
     },
     {"shown Popup1", "closed Popup1", "shown Popup2", "closed Popup2", "shown Popup3"},
     {},
     {"Popup3"}},
    {"PrependGoesFirstWithoutInterrupting",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         // Goes in front of the waiting Popup2, making the queue Popup3, Popup2. Popup1 stays on
         // screen until it is closed.
         f.manager->ShowPopup<Popup3>(f.Settings(false, false, true));
         f.Settle();
         f.Close<Popup1>();
     },
     {"shown Popup1", "closed Popup1", "shown Popup3"},
     {"Popup2"},
     {"Popup3"}},
    {"OnTopShowsOverAVisiblePopup",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         // Skips the queue. Popup2 stays queued even after Popup3 closes, because Popup1 is still
         // visible.
         f.manager->ShowPopup<Popup3>(f.Settings(false, true));
         f.Settle();
         // The next queued one waits while the first is still visible.
         f.Close<Popup3>();
     },
     {"shown Popup1", "shown Popup3", "closed Popup3"},
     {"Popup2"},
     {"Popup1"}},
    {"RepeatedRequestWhileQueuedKeepsItsPlace",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         f.manager->ShowPopup<Popup3>();
         // Updates the entry where it stands: the queue stays Popup2, Popup3. Appending it anew
         // would bring Popup3 up first.
         f.manager->ShowPopup<Popup2>(f.Settings(true));
         f.Settle();
         f.Close<Popup1>();
     },
     {"shown Popup1", "closed Popup1", "shown Popup2"},
     {"Popup3"},
     {"Popup2"}},
    {"CloseOthersClosesTheVisibleAndEmptiesTheQueue",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         f.Settle();
         // Popup1 is visible and gets a "closed" event. Popup2 was still waiting, so it vanishes
         // from the queue without one.
         f.manager->ShowPopup<Popup3>(f.Settings(false, false, false, true));
     },
     {"shown Popup1", "closed Popup1", "shown Popup3"},
     {},
     {"Popup3"}},
    {"QueuedRequestAgainWithCloseOthersShowsIt",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         f.manager->ShowPopup<Popup3>();
         f.Settle();
         // The requested pop-up is itself in the queue that gets emptied. It must still be shown,
         // while Popup3 is dropped.
         f.manager->ShowPopup<Popup2>(f.Settings(false, false, false, true));
     },
     {"shown Popup1", "closed Popup1", "shown Popup2"},
     {},
     {"Popup2"}},
    {"VisibleRequestAgainWithCloseOthersShowsItAfresh",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>(f.Settings(false, true));
         f.Settle();
         // Popup1 is visible beneath Popup2, so both are closed, the later one first, and Popup1
         // is then shown anew. That is why it appears twice among the shown events.
         f.manager->ShowPopup<Popup1>(f.Settings(false, false, false, true));
     },
     {"shown Popup1", "shown Popup2", "closed Popup2", "closed Popup1", "shown Popup1"},
     {},
     {"Popup1"}},
    // A request made while the pop-up's own hide runs brings it back once that hide is over.
    {"RequestDuringItsOwnHideIsShownAfterIt",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.Settle();
         f.manager->GetPopup<Popup1>()->Hide(true);
         // Leaves the hide unfinished, so the request meets a pop-up that is on its way out but
         // still listed.
         f.Frames(5);
         f.manager->ShowPopup<Popup1>();
     },
     {"shown Popup1", "closed Popup1", "shown Popup1"},
     {},
     {"Popup1"}},
    {"RequestDuringItsOwnHideWaitsBehindEarlierRequests",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>();
         f.Settle();
         f.manager->GetPopup<Popup1>()->Hide(true);
         f.Frames(5);
         // Popup2 asked earlier, so the queue becomes Popup2, Popup1. When the hide ends, Popup2
         // is shown and Popup1 goes on waiting.
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup1>(f.Settings(true));  // updates the new entry, does not add one
     },
     {"shown Popup1", "closed Popup1", "shown Popup2"},
     {"Popup1"},
     {"Popup2"}},
    {"HideAllPopupsClosesLastShownFirst",
     [](UIFixture& f) {
         f.manager->ShowPopup<Popup1>();
         f.manager->ShowPopup<Popup2>(f.Settings(false, true));
         f.manager->ShowPopup<Popup3>(f.Settings(false, true));
         f.manager->ShowPopup<Popup2>();  // already shown: nothing new
         f.Settle();
         // Closing runs from the newest to the oldest, the reverse of the order in which they were
         // shown.
         f.manager->HideAllPopups();
     },
     {"shown Popup1", "shown Popup2", "shown Popup3", "closed Popup3", "closed Popup2", "closed Popup1"},
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Orders, UIManagerQueueTest, ::testing::ValuesIn(kQueues),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- everything else ----------------------------------------------------------------------------------------------

class UIManagerTest : public UIFixture {};

TEST_F(UIManagerTest, InitShowsTheInitialPanelAtOnceWithItsCallback) {
    // The audio must be initialised before a screen asks it for a sound, so this has to be the
    // first call it receives.
    EXPECT_EQ(audio->calls.front(), "Init");
    EXPECT_EQ(bar->inits, 1);
    EXPECT_EQ(ActivePanelName(), "HudPanel");
    // Counts the callback passed for the initial panel; a second run here would mean that the
    // panel was shown twice.
    EXPECT_EQ(hudShows, 1);
    EXPECT_EQ(bar->depth(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->GetPanel<HudPanel>()->inits, 1);
}

TEST_F(UIManagerTest, ARepeatedRequestReplacesTheSettingsOfTheQueuedEntry) {
    // Both objects are kept so that the test can tell which of them the queue entry holds in the
    // end.
    auto first = Settings();
    auto second = Settings(true);
    // Occupies the screen, which forces both InfoPopup requests into the queue.
    manager->ShowPopup<RewardPopup>();
    InfoPopup* info = manager->ShowPopup<InfoPopup>(first);
    manager->ShowPopup<InfoPopup>(second);
    ASSERT_EQ(manager->popupQueue().size(), 1u);
    EXPECT_EQ(manager->popupQueue()[0]->Settings(), second);
    // Both requests name the instance they resolved to.
    EXPECT_EQ(first->Popup(), info);
    EXPECT_EQ(second->Popup(), info);
    Settle();
    Close<RewardPopup>();
    // The first settings did not ask for a pause and the second did, so a scale of 0 shows that
    // the replacement was the one used.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(UIManagerTest, EachScreenIsMadeOnceAndReused) {
    RewardPopup* reward = manager->ShowPopup<RewardPopup>();
    Settle();
    Close<RewardPopup>();
    EXPECT_EQ(manager->ShowPopup<RewardPopup>(), reward);
    manager->ShowPanel<MenuPanel>();
    manager->ShowPanel<HudPanel>();
    manager->ShowPanel<MenuPanel>();
    // Two shows of RewardPopup made one clone. The panels give 2: HudPanel from Init and
    // MenuPanel, which was shown twice.
    EXPECT_EQ(popupHolder->childCount(), 1);
    EXPECT_EQ(panelHolder->childCount(), 2);
    EXPECT_EQ(manager->GetPanel<MenuPanel>()->inits, 1);
    // A clone keeps the wiring of its own copy, not the template's.
    EXPECT_EQ(reward->GetCanvasGroup(), reward->sceneObject().GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(reward->Background()->sceneObject().transform().parent(), &reward->transform());
}

TEST_F(UIManagerTest, AskingWithABaseClassFindsTheInstanceInsteadOfCloningAgain) {
    // Has to come first, as the base class lookups below are meant to find this existing instance.
    RewardPopup* reward = manager->GetPopup<RewardPopup>();
    EXPECT_EQ(manager->GetPopup<Popup>(), reward);
    EXPECT_EQ(manager->GetPopup<TestPopup>(), reward);
    EXPECT_EQ(manager->GetElement(typeid(RewardPopup)), reward);
    EXPECT_EQ(manager->GetPanel<Panel>(), manager->GetPanel<HudPanel>());
    EXPECT_EQ(popupHolder->childCount(), 1);
    // HudPanel from Init is the sole panel made so far, so asking for Panel must return it and not
    // clone another template.
    EXPECT_EQ(panelHolder->childCount(), 1);
}

TEST_F(UIManagerTest, AskingBeforeTheDerivedClassIsMadeMakesOneInstanceForBoth) {
    manager->DebugPushPopup(*PopupTemplate<BigRewardPopup>("BigRewardPopup"));
    // The first template that is a RewardPopup is the plain one; the big one is found by its own class.
    BigRewardPopup* big = manager->GetPopup<BigRewardPopup>();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(manager->GetPopup<BigRewardPopup>(), big);
    EXPECT_EQ(manager->GetElement(typeid(BigRewardPopup)), big);
    // Asking for the base class resolves to the plain template, so it adds a second instance
    // beside the big one instead of returning it.
    EXPECT_NE(manager->GetPopup<RewardPopup>(), big);
    EXPECT_EQ(popupHolder->childCount(), 2);
    // Exactly that class: a base class names no template of its own.
    EXPECT_EQ(manager->GetElement(typeid(TestPopup)), nullptr);
}

TEST_F(UIManagerTest, AClassWithoutATemplateGivesNoneAndIsReported) {
    // Takes all templates away after Init; the initial panel is already made and does not need
    // one.
    manager->SetTemplates({}, {}, {});
    ClearLog();
    EXPECT_EQ(manager->GetPopup<ConfirmPopup>(), nullptr);
    EXPECT_EQ(manager->ShowPopup<ConfirmPopup>(), nullptr);
    EXPECT_EQ(manager->ShowPanel<ShopPanel>(), nullptr);
    // Three requests fail but two errors are logged, so not every failed request adds one.
    EXPECT_EQ(CountLogged(engine::LogType::Error), 2);
    // A request that could not be resolved must not leave an empty entry waiting.
    EXPECT_FALSE(manager->AnyPopupInQueue());
}

TEST_F(UIManagerTest, AReplacedPanelComesBackAsItsReplacerSaid) {
    int menuShows = 0;
    std::vector<std::string> activated;
    // Subscribed after Init, so the initial panel's activation is missing from the list.
    auto sub = UIManager::ActivePanelChanged.Subscribe(
        [&activated](Panel& p) { activated.push_back(p.sceneObject().name()); });
    manager->ShowPanel<MenuPanel>(
        true, true, [&menuShows](Panel&) { ++menuShows; }, true);
    Settle();
    // The second argument belongs to the panel being replaced: false means that MenuPanel comes
    // back without animation.
    manager->ShowPanel<ShopPanel>(true, false);
    Settle();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    manager->GetPanel<ShopPanel>()->Hide(false);
    // Back at once, without animation, with its own callback and pause flag.
    MenuPanel* menu = manager->GetPanel<MenuPanel>();
    EXPECT_EQ(ActivePanelName(), "MenuPanel");
    EXPECT_TRUE(menu->interactable());
    EXPECT_FALSE(engine::Tweens::IsTweening(&menu->transform()));
    // Once for the original show and once for the return; the callback is stored with the panel on
    // the back stack.
    EXPECT_EQ(menuShows, 2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(activated, (Strings{"MenuPanel", "ShopPanel", "MenuPanel"}));
    // Three panel changes leave a single entry, so a replaced panel's currency entry does not stay
    // beneath its successor's.
    EXPECT_EQ(bar->depth(), 1);
}

TEST_F(UIManagerTest, HidingTheInitialPanelWithAnEmptyBackStackShowsItAgain) {
    HudPanel* hud = manager->GetPanel<HudPanel>();
    // There is no earlier panel to return to, so the manager falls back on the initial one, even
    // though it is the one just hidden.
    hud->Hide(false);
    EXPECT_EQ(ActivePanelName(), "HudPanel");
    EXPECT_TRUE(hud->sceneObject().activeSelf());
    EXPECT_TRUE(hud->interactable());
    // The first was during Init, the second is the return, which runs the same callback.
    EXPECT_EQ(hudShows, 2);
    EXPECT_EQ(bar->depth(), 1);
}

TEST_F(UIManagerTest, ShowingTheActivePanelChangesNothing) {
    int shows = 0;
    MenuPanel* menu = manager->ShowPanel<MenuPanel>(true, true, [&shows](Panel&) { ++shows; });
    Settle();
    // Taken after the first show has settled, so that the checks below see just what the repeated
    // request adds.
    const int pushes = bar->pushes;
    const auto calls = audio->calls;
    // Differs from the first request in its flags, including a pause. None of it may take effect,
    // so the scale stays at 1 and the callback count at 1.
    EXPECT_EQ(manager->ShowPanel<MenuPanel>(
                  false, false, [&shows](Panel&) { ++shows; }, true),
              menu);
    EXPECT_EQ(shows, 1);
    // Holds just HudPanel. Pushing MenuPanel here would make its later hide return to itself.
    EXPECT_EQ(manager->prevPanels().size(), 1u);
    EXPECT_EQ(bar->pushes, pushes);
    EXPECT_EQ(audio->calls, calls);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(manager->PanelIsActivePanel<MenuPanel>());
    EXPECT_FALSE(manager->PanelIsActivePanel<HudPanel>());
}

// The back stack is kept whole on purpose: every replaced panel comes back in turn, repeats included.
TEST_F(UIManagerTest, TheBackStackKeepsEveryReplacedPanel) {
    manager->ShowPanel<MenuPanel>();
    manager->ShowPanel<ShopPanel>();
    manager->ShowPanel<MenuPanel>();
    manager->ShowPanel<ShopPanel>();
    // From the bottom the stack is HudPanel, MenuPanel, ShopPanel, MenuPanel, with the second
    // ShopPanel active.
    ASSERT_EQ(manager->prevPanels().size(), 4u);
    Strings restored;
    for (int i = 0; i < 4; ++i) {
        // Each hide takes the top of the stack, so the names come back in reverse order and end
        // with HudPanel.
        manager->activePanel().panel->Hide(false);
        restored.push_back(ActivePanelName());
    }
    EXPECT_EQ(restored, (Strings{"MenuPanel", "ShopPanel", "MenuPanel", "HudPanel"}));
    EXPECT_EQ(bar->depth(), 1);
}

TEST_F(UIManagerTest, APanelChangeHidesPopoversAndKeepsPopups) {
    HintPopover* hint = manager->GetPopover<HintPopover>();
    hint->Show(engine::Vector3(1, 2, 0));
    manager->ShowPopup<RewardPopup>();
    // RewardPopup is already visible, so this one is queued; the panel change must leave both the
    // list and the queue as they are.
    manager->ShowPopup<InfoPopup>();
    Settle();
    ASSERT_EQ(manager->activePopovers().size(), 1u);
    manager->ShowPanel<ShopPanel>();
    EXPECT_TRUE(manager->activePopovers().empty());
    EXPECT_EQ(audio->Count("PopoverHide"), 1);
    EXPECT_EQ(Names(manager->activePopups()), Strings{"RewardPopup"});
    EXPECT_EQ(Names(manager->popupQueue()), Strings{"InfoPopup"});
    // The popover left the active list at once, but its object is switched off when its hide
    // animation ends.
    Settle();
    EXPECT_FALSE(hint->sceneObject().activeSelf());
}

// HideAllPopups drops only what it hid: a pop-up asked for by a PopupClosed listener stays listed, so that its own
// close later undoes its pause and currency entry.
TEST_F(UIManagerTest, APopupRequestedWhileHidingAllStaysTracked) {
    auto sub = UIManager::PopupClosed.Subscribe([this](Popup& p) {
        // Limited to RewardPopup, because the listener also runs when ConfirmPopup closes and
        // would otherwise ask for it again without end.
        if (&p == manager->GetPopup<RewardPopup>()) manager->ShowPopup<ConfirmPopup>(Settings(true));
    });
    manager->ShowPopup<RewardPopup>();
    Settle();
    manager->HideAllPopups();
    // ConfirmPopup was added in the middle of HideAllPopups; clearing the whole list at the end of
    // that call would lose it.
    EXPECT_EQ(Names(manager->activePopups()), Strings{"ConfirmPopup"});
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Settle();
    Close<ConfirmPopup>();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Back to the panel's own entry, so the late pop-up's close removed what its show had pushed.
    EXPECT_EQ(bar->depth(), 1);
    EXPECT_EQ(Visible(), "HudPanel");
}

TEST_F(UIManagerTest, AShownPopupDrawsOverTheOthersAndPushesItsCurrencySettings) {
    manager->ShowPopup<RewardPopup>();
    manager->ShowPopup<InfoPopup>(Settings(false, true));
    // Later siblings are drawn over earlier ones, so the newest pop-up has to be the last child of
    // the holder.
    EXPECT_EQ(popupHolder->children().back(), &manager->GetPopup<InfoPopup>()->transform());
    // From the bottom: the panel's default, then one entry for each pop-up. Equal values are not
    // merged, so each close has its own entry to take away.
    EXPECT_EQ(bar->stack, (std::vector<int>{RecordingCurrencyBar::kDefaultSorting, -500, -500}));
    EXPECT_EQ(bar->sorting(), -500);
}

TEST_F(UIManagerTest, WithoutACurrencyHandlerScreensStillShowAndHide) {
    auto* other = engine::SceneObject::Create("Other")->AddComponent<TestUIManager>();
    other->Wire(*manager->GetCanvas(), *rootGroup, *panelHolder, *popupHolder, *popoverHolder);
    // The names end in 2 because this manager shares its holders with the fixture's; they tell its
    // screens from the others.
    other->SetTemplates({PanelTemplate<HudPanel>("HudPanel2", false)}, {PopupTemplate<InfoPopup>("InfoPopup2")}, {});
    // The second argument is the currency handler. Showing and hiding must both cope with its
    // being null.
    other->Init(nullptr, nullptr, audio.get(), typeid(HudPanel));
    other->ShowPopup<InfoPopup>();
    Settle();
    other->GetPopup<InfoPopup>()->Hide(true);
    Settle();
    EXPECT_FALSE(other->AnyActivePopup());
    EXPECT_EQ(other->activePanel().panel->sceneObject().name(), "HudPanel2");
}

TEST_F(UIManagerTest, ToggleUIFadesTheWholeInterfaceOnUnscaledTime) {
    // With the game paused, a fade tied to scaled time would stay at its start value.
    engine::Time::SetTimeScale(0.0f);
    manager->ToggleUI(false);
    // Input is cut off at once, while the alpha is still 1 and the fade has yet to begin.
    EXPECT_FALSE(rootGroup->interactable());
    EXPECT_EQ(rootGroup->alpha(), 1.0f);
    Settle();
    EXPECT_EQ(rootGroup->alpha(), 0.0f);
    manager->ToggleUI(true);
    EXPECT_EQ(rootGroup->alpha(), 0.0f);
    // Just far enough to have the fade in running when it is interrupted.
    Frames(2);
    // Switched off again mid-fade: the fade in is dropped, not left to finish on 1.
    manager->ToggleUI(false, false);
    // Gives a fade that was not dropped the time to reach 1, which the alpha check would then
    // catch.
    Settle();
    EXPECT_EQ(rootGroup->alpha(), 0.0f);
    EXPECT_FALSE(rootGroup->interactable());
}

}  // namespace
}  // namespace vexa::test::ui
