// The hunt manager on the game's own hunts: entering pays once and on disk before the level comes, every entry gets a
// fresh level, both objectives complete in either order with one completion, the tally counts only resources gained,
// and deaths, revives and leaving go where they should.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/save/Save.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPointerToggler.h"
#include "game/actors/camps/Camp.h"
#include "game/actors/player/PlayerDeathHandoff.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/HuntState.h"
#include "game/core/remote/Remote.h"
#include "game/progression/hunt/CampsManager.h"
#include "game/progression/hunt/HuntLevel.h"
#include "game/progression/hunt/HuntObjectiveTracker.h"
#include "tests/game/flow/hunt/HuntFixture.h"

namespace vexa::test {
namespace {

class HuntManagerTest : public HuntFixture {};

// Follows one entry step by step: the first event comes with the hunt still off, the second with
// it on but without a level, and the level itself only after some frames.
TEST_F(HuntManagerTest, EnteringWithExactlyTheCostPaysOnceOnDiskBeforeTheLevelComes) {
    Currencies::SetCurrency(CurrencyType::Energy, 5);
    std::vector<std::string> seen;
    // The events are static and these listeners capture locals by reference, so they are removed
    // before the test returns.
    HuntState::EnteringHunt.Add(
        this, [&] { seen.push_back(std::string("entering:") + (HuntState::huntActive ? "on" : "off")); });
    HuntState::HuntEntered.Add(this, [&] {
        seen.push_back(std::string("entered:") + (HuntState::huntActive ? "on" : "off") +
                       (hunts->GetActiveHuntLevel() == nullptr ? ":no level" : ":level"));
    });
    // Setting up the wallet may have written already, so the payment is measured as a difference
    // from here.
    const int walletWrites = store->writesOf("CURRENCIES_SAVE");

    hunts->EnterHunt(HuntType::Meat);
    EXPECT_EQ(seen, (std::vector<std::string>{"entering:off", "entered:on:no level"}));
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(store->writesOf("CURRENCIES_SAVE"), walletWrites + 1) << "the payment is on disk at once";
    EXPECT_EQ(hunts->GetActiveHuntLevel(), nullptr);

    // A second entry while the first loads is refused and costs nothing.
    Currencies::SetCurrency(CurrencyType::Energy, 5);
    // The wallet again covers the price, so only the entry in progress can be the reason for the
    // refusal.
    hunts->EnterHunt(HuntType::Meat);
    EXPECT_EQ(Energy(), 5);
    EXPECT_EQ(seen.size(), 2u);

    Frames(60);
    ASSERT_NE(hunts->GetActiveHuntLevel(), nullptr);
    EXPECT_EQ(screens.Count("entered"), 1);
    // The base spawn is at x 0, z -6, so x 100, z -10 shows that the player was moved to the
    // hunt's field.
    const engine::Vector3 at = player->transform().position();
    EXPECT_NEAR(at.x, 100.0f, 0.01f);
    EXPECT_NEAR(at.z, -10.0f, 0.01f);
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    HuntState::EnteringHunt.Remove(this);
    HuntState::HuntEntered.Remove(this);
}

// Covers two ways to have no usable level: a hunt type missing from the level map, and a template
// whose root lacks the hunt level component.
TEST_F(HuntManagerTest, AnEntryThatCannotMakeItsLevelCostsNothingAndRaisesNothing) {
    int events = 0;
    HuntState::EnteringHunt.Add(this, [&] { ++events; });
    // A level whose root is no hunt level is refused before the payment; the manager has no level for the seed hunt.
    Write("templates/hunts/Broken.json", R"({"objects": [{"id": 1, "name": "NotAHunt"}]})");
    auto op = LoadScene("Broken", R"({"objects": [{"id": 1, "name": "Hunts", "components": [{"type": "HuntManager",
        "fields": {"_huntLevels": {"Meat": {"template": "templates/hunts/Broken.json"}},
                   "_huntInfos": {"Meat": {"entryCost": 5}}}}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    // Taken from the scene just loaded, because the fixture's own manager is alive too and a
    // search by type could return that one.
    auto* broken = op->scene()->GetRootObjects()[0]->GetComponent<HuntManager>();
    ASSERT_NE(broken, nullptr);
    broken->EnterHunt(HuntType::Seeds);
    broken->EnterHunt(HuntType::Meat);
    // Gives a late event or a late level the time to show up before the checks that nothing
    // happened.
    Frames(60);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Energy(), 30);
    EXPECT_FALSE(HuntState::huntActive);
    EXPECT_EQ(broken->GetActiveHuntLevel(), nullptr);
    HuntState::EnteringHunt.Remove(this);
}

// Changes the first level, by a dead camp and some loot, so the second entry can show that neither
// carries over.
TEST_F(HuntManagerTest, EveryEntryCopiesAFreshLevelWithAllItsCamps) {
    EnterAndLoad(HuntType::Meat);
    const HuntLevel* first = hunts->GetActiveHuntLevel();
    const std::vector<Target*> camps = Camps();
    ASSERT_EQ(camps.size(), 2u);
    Kill(*camps[0]);
    EXPECT_EQ(Camps().size(), 1u);
    // Puts something into the first tally; without it the empty tally after the second entry would
    // prove nothing.
    Currencies::ModifyCurrency(CurrencyType::Meat, 7);
    hunts->LeaveHunt();
    Frames(2);

    EnterAndLoad(HuntType::Meat);
    EXPECT_NE(hunts->GetActiveHuntLevel(), first);
    EXPECT_EQ(Camps().size(), 2u) << "the camp destroyed in the last hunt stands again";
    EXPECT_TRUE(hunts->CollectedLoot().empty()) << "the tally starts again with the level";
    // Two entries at 5 from the 30 of the fixture: 30 - 5 - 5 = 20.
    EXPECT_EQ(Energy(), 20);
}

// The name becomes the suffix of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct CompletionOrder {
    const char* name;
    bool campsFirst;
};

class HuntCompletionTest : public HuntFixture, public ::testing::WithParamInterface<CompletionOrder> {};

// Runs once for each order of killing. After the first objective the hunt must still be open;
// after the second it must have completed exactly once.
TEST_P(HuntCompletionTest, BothObjectivesCompleteTheHuntOnce) {
    EnterAndLoad(HuntType::Meat);
    std::vector<HuntType> completed;
    HuntState::HuntCompleted.Add(this, [&](HuntType type) { completed.push_back(type); });
    HuntObjectiveTracker* tracker = hunts->ObjectiveTracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_EQ(tracker->Objectives().size(), 2u);
    // Both lists are taken before the first kill, because the units can no longer be reached once
    // their camps have fallen.
    const std::vector<Target*> units = Units();
    const std::vector<Target*> camps = Camps();
    // The first objective counts the units and the second the camps.
    EXPECT_EQ(tracker->Objectives()[0]->Requirement(), static_cast<int>(units.size()));
    EXPECT_EQ(tracker->Objectives()[1]->Requirement(), 2);
    ASSERT_FALSE(units.empty());

    const auto killAll = [](const std::vector<Target*>& targets) {
        for (Target* t : targets)
            Kill(*t);
    };
    // Pointer requests per agent: +1 shown, -1 withdrawn.
    std::map<AIAgent*, int> pointers;
    // A missing agent starts at 0 in the map, so a withdrawal without an earlier request would
    // show as -1.
    AgentPointerToggler::agentPointerRequested.Add(this,
                                                   [&](AIAgent* agent, bool on) { pointers[agent] += on ? 1 : -1; });
    if (GetParam().campsFirst) {
        killAll(camps);
        Frames(2);
        // Objectives holds the open ones, so it goes from two to one here; AllObjectives, read at
        // the end, still holds the finished ones.
        EXPECT_EQ(tracker->Objectives().size(), 1u) << "the units outlive their camps and still count";
        EXPECT_TRUE(completed.empty());
        EXPECT_EQ(pointers.size(), units.size()) << "every surviving unit is pointed at, once";
        for (const auto& [agent, count] : pointers)
            EXPECT_EQ(count, 1);
        killAll(units);
    } else {
        killAll(units);
        // With the units gone only the camp objective is left, and the hunt must wait for it.
        EXPECT_EQ(tracker->Objectives().size(), 1u);
        EXPECT_TRUE(completed.empty());
        killAll(camps);
    }
    // Comparing the whole list checks the type and the count at once: a second completion would
    // add another entry.
    EXPECT_EQ(completed, (std::vector<HuntType>{HuntType::Meat}));
    EXPECT_TRUE(hunts->HuntCompleted());
    // Nothing withdrawn that was never asked for: a unit's count never drops below zero.
    for (const auto& [agent, count] : pointers)
        EXPECT_GE(count, 0);
    if (!GetParam().campsFirst) EXPECT_TRUE(pointers.empty()) << "no pointers when the units fall first";
    AgentPointerToggler::agentPointerRequested.Remove(this);
    EXPECT_EQ(screens.Count("progress:stay"), 1);
    // The progress rows read done, and nothing completes twice.
    for (const auto& objective : tracker->AllObjectives())
        EXPECT_FLOAT_EQ(objective->GetProgress(), 1.0f);
    // Removed while the list it writes to still exists.
    HuntState::HuntCompleted.Remove(this);
}

INSTANTIATE_TEST_SUITE_P(Orders, HuntCompletionTest,
                         ::testing::Values(CompletionOrder{"CampsFirst", true}, CompletionOrder{"UnitsFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the tally and the wallet's writes side by side: gains are first held in memory, written
// together after the flush interval, and written again on leaving if more came in.
TEST_F(HuntManagerTest, TheTallyCountsResourcesGainedAndReachesTheDiskWithinSeconds) {
    EnterAndLoad(HuntType::Meat);
    const int before = store->writesOf("CURRENCIES_SAVE");
    Currencies::ModifyCurrency(CurrencyType::Meat, 10);
    Currencies::ModifyCurrency(CurrencyType::Gem, 3);
    Currencies::ModifyCurrency(CurrencyType::Meat, -4);     // spending is not taken off
    Currencies::ModifyCurrency(CurrencyType::Energy, 2);    // energy is no resource
    Currencies::ModifyCurrency(CurrencyType::PteroKey, 1);  // nor is a quest item
    Currencies::ModifyCurrency(CurrencyType::Meat, 5);
    // Meat is 10 + 5 = 15, with the 4 spent not taken off. The map is compared whole, so an entry
    // for energy or the key would fail too.
    EXPECT_EQ(hunts->CollectedLoot(), (std::map<CurrencyType, int>{{CurrencyType::Meat, 15}, {CurrencyType::Gem, 3}}));
    EXPECT_EQ(store->writesOf("CURRENCIES_SAVE"), before);
    // The interval is in seconds and a second has 60 frames; the two extra frames keep the check
    // clear of the exact boundary.
    Frames(static_cast<int>(HuntManager::kLootFlushInterval * 60) + 2);
    EXPECT_EQ(store->writesOf("CURRENCIES_SAVE"), before + 1) << "a kill now loses nothing picked up";
    // No further gain, no further write.
    Frames(240);
    EXPECT_EQ(store->writesOf("CURRENCIES_SAVE"), before + 1);

    // Left unflushed on purpose: the write that follows can then only come from leaving, which
    // makes two in total.
    Currencies::ModifyCurrency(CurrencyType::Meat, 1);
    hunts->LeaveHunt();
    EXPECT_EQ(store->writesOf("CURRENCIES_SAVE"), before + 2) << "leaving writes what came in since";
    // After leaving the tally stands still and keeps what the hunt brought in.
    Currencies::ModifyCurrency(CurrencyType::Meat, 50);
    // 15 + 1 = 16 from the hunt; the 50 added after leaving stay out.
    EXPECT_EQ(hunts->CollectedLoot().at(CurrencyType::Meat), 16);
}

// The length of the list also sets how many deaths the test plays through.
struct DeathCase {
    const char* name;
    bool autoRevive;
    // What each death in turn asks of the interface ("" for nothing), a revive by ad after the first.
    std::vector<std::string> afterDeaths;
};

class HuntDeathTest : public HuntFixture, public ::testing::WithParamInterface<DeathCase> {};

// Plays the deaths of a case one after the other in the same hunt, so a revive used up by one
// death is still used up at the next.
TEST_P(HuntDeathTest, DeathsReviveInPlaceOrAskAsTheSwitchSays) {
    Remote::Config().autoReviveInHunt = GetParam().autoRevive ? 1 : 0;
    EnterAndLoad(HuntType::Meat);
    const HuntLevel* level = hunts->GetActiveHuntLevel();
    for (std::size_t i = 0; i < GetParam().afterDeaths.size(); ++i) {
        // Moves the player off the spawn point first; otherwise a revive there could not be told
        // from one on the spot.
        player->transform().SetPosition(engine::Vector3(104.0f, 0.0f, 3.0f));
        player->ModifyHealth(-player->MaxHealth());
        // Both records are cleared, so the checks see what this death asked for and not the entry
        // or an earlier death.
        screens.calls.clear();
        restores.clear();
        // The event is raised by hand, so the check does not wait for a death animation or its
        // delay.
        PlayerDeathHandoff::PlayerDiedInHunt.Raise();
        const std::string wanted = GetParam().afterDeaths[i];
        if (wanted.empty()) {
            EXPECT_TRUE(screens.calls.empty());
            // The health was taken to zero above, so full health and the spawn point together show
            // that the revive ran without asking the interface.
            EXPECT_EQ(player->CurrentHealth(), player->MaxHealth()) << "death " << i;
            const engine::Vector3 at = player->transform().position();
            EXPECT_NEAR(at.x, level->GetSpawnPoint().x, 0.01f);
            EXPECT_NEAR(at.z, level->GetSpawnPoint().z, 0.01f);
        } else {
            EXPECT_EQ(screens.calls, std::vector<std::string>{wanted}) << "death " << i;
        }
        if (wanted == "death") {
            hunts->OnRevive();
            // One request with false, which the fixture's listener answers by reviving without
            // moving him. The revive is then spent, and the next death gets the final panel.
            EXPECT_EQ(restores, std::vector<bool>{false}) << "revived where he lies";
            EXPECT_FALSE(hunts->CanRevive());
        }
    }
    // The settings are static, so the switch is put back to on for the tests that follow.
    Remote::Config().autoReviveInHunt = 1;
}

// With the switch on, three deaths in a row ask for nothing, so those revives have no limit of
// one. With it off, the first death brings the pop-up and the second the final panel.
INSTANTIATE_TEST_SUITE_P(Switch, HuntDeathTest,
                         ::testing::Values(DeathCase{"AutoRevive", true, {"", "", ""}},
                                           DeathCase{
                                               "OnePopupReviveThenTheFinalPanel", false, {"death", "leave:final"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Completion and the right to stay are separate: the win is kept through both deaths, while the
// stay is lost once no revive is left.
TEST_F(HuntManagerTest, AWonHuntThatEndsInDeathShowsVictoryWithoutTheStayButton) {
    Remote::Config().autoReviveInHunt = 0;
    EnterAndLoad(HuntType::Meat);
    for (Target* unit : Units())
        Kill(*unit);
    for (Target* camp : Camps())
        Kill(*camp);
    ASSERT_TRUE(hunts->HuntCompleted());
    // He stays; two deaths later, the revive used up, the panel still reads victory and offers no stay.
    PlayerDeathHandoff::PlayerDiedInHunt.Raise();
    // Uses up the one revive, so that the next death goes straight to the panel.
    hunts->OnRevive();
    screens.calls.clear();
    PlayerDeathHandoff::PlayerDiedInHunt.Raise();
    EXPECT_EQ(screens.calls, std::vector<std::string>{"leave:final"});
    EXPECT_TRUE(screens.lastCompleted);
    Remote::Config().autoReviveInHunt = 1;
}

TEST_F(HuntManagerTest, LeavingBringsThePlayerHomeAndTakesTheLevelAway) {
    EnterAndLoad(HuntType::Meat);
    // Takes some health off, so full health at the end shows that he was revived on the way home.
    player->ModifyHealth(-30);
    std::vector<std::string> seen;
    HuntState::HuntExited.Add(this, [&] {
        seen.push_back(std::string("exited:") + (HuntState::huntActive ? "on" : "off") +
                       (hunts->GetActiveHuntLevel() == nullptr ? ":gone" : ":level"));
    });
    // Only asks for the panel; the hunt runs on until LeaveHunt is called.
    hunts->OnLeaveHunt();
    EXPECT_EQ(screens.calls.back(), "leave:stay") << "alive, he may stay";

    hunts->LeaveHunt();
    // Listeners are told last: the flag is already off and the level already gone when the event
    // arrives.
    EXPECT_EQ(seen, std::vector<std::string>{"exited:off:gone"});
    EXPECT_EQ(restores, std::vector<bool>{true});
    const engine::Vector3 at = player->transform().position();
    EXPECT_NEAR(at.x, kBaseSpawn.x, 0.01f);
    EXPECT_NEAR(at.z, kBaseSpawn.z, 0.01f);
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
    EXPECT_EQ(hunts->ObjectiveTracker(), nullptr);
    Frames(2);
    EXPECT_EQ(Camps().size(), 0u);
    // Searches the loaded objects themselves, because Camps() is empty whenever there is no active
    // level and could not show a camp left behind.
    EXPECT_EQ(engine::FindObjectsOfType<Camp>().size(), 0u) << "the level's camps went with it";
    // Leaving again does nothing.
    hunts->LeaveHunt();
    EXPECT_EQ(seen.size(), 1u);
    HuntState::HuntExited.Remove(this);
}

}  // namespace
}  // namespace vexa::test
