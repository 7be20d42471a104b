// The seven kinds of building action: how each is paid, named for analytics, levelled and limited, the break power's
// ready look and alternative table, and the nest's free first level.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/actors/player/Player.h"
#include "game/core/level/NestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeBreakPowerAction.h"
#include "game/progression/buildings/UpgradeNestAction.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

// One building of the given type holding one action of the given kind; every action has a two-level table.
std::string OneActionScene(const std::string& building, const std::string& kind, const std::string& fields = "") {
    // The extra fields are pasted in right after actionRequirementData, so a non-empty text has to
    // begin with a comma, as in , "_aiPowerType": "Red". The kind is used twice, for the component
    // and for the building's reference to it, and the two must match.
    return R"({"objects": [
        {"id": 1, "name": "Building", "components": [{"type": "Building", "fields": {"_type": ")" +
           building + R"(", "_actions": [{"object": 2, "component": ")" + kind + R"("}]}}]},
        {"id": 2, "name": "Action", "components": [{"type": ")" +
           kind + R"(", "fields": {"_uid": "a", "actionRequirementData": {"asset": "assets/two.json"})" + fields +
           "}}]}]}";
}

// The number of entries gives the maximum level of the actions that take their limit from the
// table, here 2. Only the first level costs anything: one Stone, which the nest test deposits.
constexpr const char* kTwoLevels = R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
    {"loot": [{"type": "Stone", "amount": 1}], "duration": 10}, {"loot": [], "duration": 10}]}})";

// Writes the requirement tables that the scenes name by path. A test fills the save first and
// calls StartRun after it, because the actions take their state from the record at load.
class BuildingActionKindsTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/two.json", kTwoLevels);
        Write("assets/five.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [], "duration": 10}, {"loot": [], "duration": 10}, {"loot": [], "duration": 10},
            {"loot": [], "duration": 10}, {"loot": [], "duration": 10}]}})");
    }
    // Looks the building up in the run now loaded and takes its first action. Both must exist, as
    // nothing is checked before the dereference, so call it after StartRun and fetch it again
    // after the next one.
    static BuildingAction& Action(BuildingType type) {
        return *BuildingManager::GetBuilding(type)->GetAllActions()[0].Get();
    }
};

// Each case builds the save from nothing, starts a run with one building and one action, and
// compares the action's answers. The building's level and the action's level are separate: the
// first can unlock an action, while the second comes from the stat that the action raises.
TEST_F(BuildingActionKindsTest, EachKindHasItsPaymentNameLevelAndLimit) {
    struct Case {
        std::string kind;
        std::string building;
        std::string fields;
        int buildingLevel;
        BuildingAction::PaymentType payment;
        std::string analyticsName;
        int level;
        int maxLevel;
        State state;
    };
    using P = BuildingAction::PaymentType;
    // Evolution 3 and break power 2 read as levels 2 and 1, since those stats start at 1; gear,
    // AI, minion and nest levels are taken as they stand. The limits of 13 and 8 do not come from
    // the table, which has two entries. A level at or past its limit is Inactive, as gear power 4
    // of 2 shows at either building level.
    const std::vector<Case> cases = {
        {"BuildingConstructionAction", "MiniGasLeakBlocker", R"(, "_buildingName": "Mini Gas  Leak")", 0, P::FromSave,
         "Mini_Gas__Leak_construction", 0, 2, State::Default},
        {"BuildingConstructionAction", "MiniGasLeakBlocker", "", 2, P::FromSave, "_construction", 2, 2,
         State::Inactive},
        // Saved stats: evolution 3, break power 2, gear power 4, red AI power 1, ranged minion 2, nest 5.
        {"UpgradeEvolutionAction", "EvolutionStation", "", 1, P::FromSave, "evolution_upgrade", 2, 13, State::Default},
        {"UpgradeEvolutionAction", "EvolutionStation", "", 0, P::FromSave, "evolution_upgrade", 2, 13, State::Inactive},
        {"UpgradeBreakPowerAction", "BreakPowerStation", "", 0, P::FromInventory, "break_power_upgrade", 1, 2,
         State::Default},
        {"UpgradeGearPowerAction", "GearArmory", "", 1, P::FromInventory, "gear_power_upgrade", 4, 2, State::Inactive},
        {"UpgradeGearPowerAction", "GearArmory", "", 0, P::FromInventory, "gear_power_upgrade", 4, 2, State::Inactive},
        {"UpgradeAiPowerAction", "AiAltar", R"(, "_aiPowerType": "Red")", 0, P::FromInventory, "ai_power_upgrade", 1, 2,
         State::Default},
        {"UpgradeMinionAction", "CompyStation", R"(, "_agentType": "VexaRanged")", 1, P::FromInventory,
         "minion_upgrade", 2, 2, State::Inactive},
        {"UpgradeNestAction", "Nest", "", 2, P::FromSave, "nest_upgrade", 5, 8, State::Default},
        {"UpgradeNestAction", "Nest", "", 0, P::FromSave, "nest_upgrade", 5, 8, State::Inactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " in " + c.building + " at " + std::to_string(c.buildingLevel));
        // Needed because the building level below is raised step by step. Nest runs at level 2 and
        // then at 0, and without a new record the second case would still find level 2.
        Progress() = GameProgressSave();
        PlayerSave& player = *Player::PlayerSave();
        player.SetEvolution(3);
        player.SetBreakPower(2);
        player.SetGearPower(4);
        player.SetAiPower(AiPowerType::Red, 1);
        Progress().GetBaseSave().GetMinionSave(AgentType::VexaRanged).SetLevel(2);
        Progress().GetBaseSave().SetNestLevel(5);
        // A case that uses another building needs an entry here, or the at() below throws.
        const std::map<std::string, BuildingType> types = {{"MiniGasLeakBlocker", BuildingType::MiniGasLeakBlocker},
                                                           {"EvolutionStation", BuildingType::EvolutionStation},
                                                           {"BreakPowerStation", BuildingType::BreakPowerStation},
                                                           {"GearArmory", BuildingType::GearArmory},
                                                           {"AiAltar", BuildingType::AiAltar},
                                                           {"CompyStation", BuildingType::CompyStation},
                                                           {"Nest", BuildingType::Nest}};
        const BuildingType type = types.at(c.building);
        // The record is raised one level at a time, so a case at level 2 takes two steps and one
        // at level 0 takes none.
        for (int i = 0; i < c.buildingLevel; ++i)
            Progress().GetBaseSave().GetBuildingSave(type).IncrementLevel();
        StartRun(OneActionScene(c.building, c.kind, c.fields));
        BuildingAction& action = Action(type);
        EXPECT_EQ(action.Payment(), c.payment);
        // Spaces become underscores one for one, so the double space in "Mini Gas  Leak" gives
        // two. An empty building name leaves just "_construction".
        EXPECT_EQ(action.AnalyticsName(), c.analyticsName);
        EXPECT_EQ(action.GetActionLevel(), c.level);
        EXPECT_EQ(action.GetMaxLevel(), c.maxLevel);
        EXPECT_EQ(action.CurrentState(), c.state);
    }
}

TEST_F(BuildingActionKindsTest, TheEvolutionUpgradeOffersEvolutionsUpToTheRemoteMaximum) {
    // Replaces the two-level table with one of 20 entries, more than the evolutions on offer, so
    // that the limit seen below is the remote maximum and not the end of the table.
    Write(
        "assets/two.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [)" + [] {
            // Joins the entries with commas and puts none before the first, as JSON allows no
            // stray comma.
            std::string entries;
            for (int i = 0; i < 20; ++i)
                entries += std::string(i > 0 ? "," : "") + R"({"loot": [], "duration": 1})";
            return entries;
        }() + "]}}");
    // At building level 0 the evolution upgrade is Inactive whatever the evolution, which would
    // hide the limit under test.
    Progress().GetBaseSave().GetBuildingSave(BuildingType::EvolutionStation).IncrementLevel();
    // The first evolution, the last one with an offer and the first without: action levels 0, 12
    // and 13.
    for (int evolution : {1, 13, 14}) {
        SCOPED_TRACE(evolution);
        Player::PlayerSave()->SetEvolution(evolution);
        StartRun(OneActionScene("EvolutionStation", "UpgradeEvolutionAction"));
        // Evolution 13 -> 14 is the last offer, from the table's entry 12.
        EXPECT_EQ(Action(BuildingType::EvolutionStation).CurrentState(),
                  evolution < 14 ? State::Default : State::Inactive);
        EXPECT_EQ(Action(BuildingType::EvolutionStation).GetActionLevel(), evolution - 1);
    }
}

TEST_F(BuildingActionKindsTest, ABreakPowerUpgradeShowsItsReadyLookFromTheLoadAndItsTableFollowsTheRemoteSwitch) {
    // The swapper's options are the idle look, then one look for each upgrade. Stations, upgrade
    // and looks are all roots, so the list from StartRun has them in this order: object 3 is
    // roots[2].
    const std::string scene = R"({"objects": [
        {"id": 1, "name": "Station", "components": [{"type": "Building", "fields": {"_type": "BreakPowerStation",
            "_actions": [{"object": 2, "component": "UpgradeBreakPowerAction"}]}}]},
        {"id": 2, "name": "Upgrade", "components": [
            {"type": "UpgradeBreakPowerAction", "fields": {"_uid": "a", "actionRequirementData": {"asset": "assets/two.json"},
                "_alternativeRequirementData": {"asset": "assets/five.json"},
                "_attachmentVisualSwapper": {"$type": "ActiveObjectSwapper",
                    "_options": [{"object": 3}, {"object": 4}, {"object": 5}]}}}]},
        {"id": 3, "name": "Idle"}, {"id": 4, "name": "Ready1"}, {"id": 5, "name": "Ready2"}]})";
    Player::PlayerSave()->SetBreakPower(2);
    // A run-out timer found at load enters Claim, and the attachment of the next break power shows.
    Progress()
        .GetBaseSave()
        .GetBuildingSave(BuildingType::BreakPowerStation)
        .GetActionSave("a")
        .SetTimestamp(services->now - 100);
    // The timer started 100 s ago and the first levels of both tables last 10 s, so it has long
    // run out when the action loads.
    auto roots = StartRun(scene);
    // The cast is unchecked and relies on the scene above, which gives the station this one kind
    // of action.
    auto& action = static_cast<UpgradeBreakPowerAction&>(Action(BuildingType::BreakPowerStation));
    EXPECT_EQ(action.CurrentState(), State::Claim);
    // Break power 2 is index 1: the look of the upgrade to 3 is option 2.
    EXPECT_FALSE(roots[2]->activeSelf());
    EXPECT_FALSE(roots[3]->activeSelf());
    EXPECT_TRUE(roots[4]->activeSelf());
    // Claiming returns the idle look (the stat itself rises through the level's player).
    action.Complete();
    // Option 0 shows again and option 2 is off, so one look is active at a time both before and
    // after the claim.
    EXPECT_TRUE(roots[2]->activeSelf());
    EXPECT_FALSE(roots[4]->activeSelf());
    // The switch is still off, so the limit is the two entries of two.json.
    EXPECT_EQ(action.GetMaxLevel(), 2);

    // The switch is filled in while the run goes on. The same action object then answers 5, the
    // length of five.json, so the table is chosen at each question and not once at load.
    auto filled = Remote::FillFrom(nlohmann::json::object({{"useAlternativeBreakPowerUpgradeRequirements", 1}}).dump());
    ASSERT_TRUE(filled) << filled.error().message;
    EXPECT_EQ(action.GetMaxLevel(), 5);
    Remote::ResetForTests();
}

// The nest building's construction and the nest upgrade; the nest follows the level-up request as it will.
class NestUpgradeTest : public BuildingActionKindsTest {
protected:
    // The base set-up comes first, as it writes the table that the nest scene uses. The listeners
    // are added before any run starts, so a request raised during a load is counted too.
    void SetUp() override {
        BuildingActionKindsTest::SetUp();
        // The level is stored before LevelledUp is raised, so its listeners already read the new
        // one. Without this handler a request would be counted but the nest would stay at its old
        // level.
        NestEvents::LevelUpRequested.Add(this, [this] {
            ++requests;
            Progress().GetBaseSave().SetNestLevel(Progress().GetBaseSave().NestLevel() + 1);
            NestEvents::LevelledUp.Raise(Progress().GetBaseSave().NestLevel());
        });
        // Keeps the names in the order logged and drops the levels, which the nest tests do not
        // compare.
        AnalyticsEvents::UpgradeFinishedLogged.Add(
            this, [this](const std::string& name, int, int) { finished.push_back(name); });
    }
    // Both actions belong to the Nest building and share a table, but their uids differ, so their
    // deposits and timers are stored apart.
    std::vector<engine::SceneObject*> StartNest() {
        return StartRun(R"({"objects": [
            {"id": 1, "name": "Nest", "components": [{"type": "Building", "fields": {"_type": "Nest", "_actions": [
                {"object": 2, "component": "BuildingConstructionAction"}, {"object": 3, "component": "UpgradeNestAction"}]}}]},
            {"id": 2, "name": "Build", "components": [{"type": "BuildingConstructionAction", "fields": {"_uid": "build",
                "_buildingName": "Nest", "_playVfxOnComplete": false, "actionRequirementData": {"asset": "assets/two.json"}}}]},
            {"id": 3, "name": "Upgrade", "components": [{"type": "UpgradeNestAction", "fields": {"_uid": "upgrade",
                "actionRequirementData": {"asset": "assets/two.json"}}}]}]})");
    }
    // Lives in the fixture and not in the scene, so it adds up over the restarts within a test.
    int requests = 0;
    std::vector<std::string> finished;
};

TEST_F(NestUpgradeTest, BuildingTheNestGrantsTheFirstNestLevelOnceWithoutPaymentOrTimer) {
    StartNest();
    Building& nest = *BuildingManager::GetBuilding(BuildingType::Nest);
    EXPECT_EQ(requests, 0);
    // The building is still at level 0, and the upgrade stays Inactive until it is built.
    EXPECT_EQ(nest.TryGetBuildingAction<UpgradeNestAction>()->CurrentState(), State::Inactive);
    SetWallet(CurrencyType::Stone, 5);
    auto& build = *nest.TryGetBuildingAction<BuildingConstructionAction>();
    // The first level asks for one Stone. The deposit must be complete before the start, or
    // StartAction would leave the action in Default.
    build.PayResource(0, 1);
    build.StartAction();
    // The clock moves by the full 10 s duration, but the action notices at its one-second check,
    // which runs on frame time; hence the second of frames that follows.
    services->now += 10;
    Seconds(1);
    build.Complete();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(NestEvents::Level(), 1);
    // The construction is logged first and the nest upgrade it grants after it, although that
    // upgrade was neither paid nor started.
    EXPECT_EQ(finished, (std::vector<std::string>{"Nest_construction", "nest_upgrade"}));
    // 5 - 1 = 4: only the construction's deposit was taken, and the granted level cost nothing.
    EXPECT_EQ(Wallet(CurrencyType::Stone), 4);
    // The nest's second level is a paid upgrade, and a level-up of the building grants nothing more.
    auto& upgrade = *nest.TryGetBuildingAction<UpgradeNestAction>();
    EXPECT_EQ(upgrade.CurrentState(), State::Default);
    // Raises the building from 1 to 2. The nest already has its first level, so no second request
    // follows.
    nest.LevelUp();
    EXPECT_EQ(requests, 1);
    // The stored nest level is 1 by now, so the load finds nothing to grant.
    Restart();
    EXPECT_EQ(requests, 1);
}

TEST_F(NestUpgradeTest, ALoadWithTheNestBuiltButNoNestLevelGrantsItAtOnce) {
    // Sets up the odd record directly: the building at level 1 while the nest level is still 0.
    Progress().GetBaseSave().GetBuildingSave(BuildingType::Nest).IncrementLevel();
    // The grant happens inside this call, with no command from the test.
    StartNest();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(NestEvents::Level(), 1);
    // The first load's grant was stored as nest level 1, so loading the same record again asks for
    // nothing.
    Restart();
    EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace vexa::test
