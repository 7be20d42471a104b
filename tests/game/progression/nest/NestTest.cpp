// The nest's level-up: the rewards of the level it leaves, the new level stored with them and with the claimed
// upgrade, and the minion unlocks those rewards make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/prefs/Preferences.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/minions/NewFennikUpgrade.h"
#include "game/actors/minions/StatIncreaseUpgrade.h"
#include "game/core/config/GameResources.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/NestEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeMinionAction.h"
#include "game/progression/buildings/UpgradeNestAction.h"
#include "game/progression/nest/MinionManager.h"
#include "game/progression/nest/Nest.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

using State = BuildingAction::State;

// Level index 0 unlocks two minions, index 1 shows a stat line; there is nothing past it.
constexpr const char* kNestConfig = R"({"type": "NestUpgradesConfig", "fields": {"_nestLevelInfos": [
    {"_upgrades": [{"$type": "NewFennikUpgrade", "_fennikType": "VexaMelee"},
                   {"$type": "NewFennikUpgrade", "_fennikType": "VexaRanged"}], "_squadPowerIncrease": 10},
    {"_upgrades": [{"$type": "StatIncreaseUpgrade", "_statType": "Damage", "_value": 2}], "_squadPowerIncrease": 5}]}})";

// Both actions share assets/one.json, so building and upgrading each cost one Stone and take 10
// seconds. The "object" numbers under _actions are the ids of the entries below and have to change
// together with them.
constexpr const char* kNestScene = R"({"objects": [
    {"id": 1, "name": "Nest", "components": [{"type": "Building", "fields": {"_type": "Nest", "_actions": [
        {"object": 2, "component": "BuildingConstructionAction"}, {"object": 3, "component": "UpgradeNestAction"}]}},
        {"type": "Nest"}]},
    {"id": 2, "name": "Build", "components": [{"type": "BuildingConstructionAction", "fields": {"_uid": "build",
        "_buildingName": "Nest", "_playVfxOnComplete": false, "actionRequirementData": {"asset": "assets/one.json"}}}]},
    {"id": 3, "name": "Upgrade", "components": [{"type": "UpgradeNestAction", "fields": {"_uid": "upgrade",
        "actionRequirementData": {"asset": "assets/one.json"}}}]}]})";

// SetUp only prepares content and listeners; each test starts its own scene, or none, so it can
// fill the save first. The listeners append to one shared list, which lets a test compare the
// order of events and not just their number.
class NestTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/one.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [{"type": "Stone", "amount": 1}], "duration": 10}]}})");
        Write("assets/nest.json", kNestConfig);
        // The three files form a chain: resources name the global configs, which name the nest
        // levels. All of them have to be on disk before the Load below follows it.
        Write("assets/global.json",
              R"({"type": "GlobalConfigs", "fields": {"_nestUpgrades": {"asset": "assets/nest.json"}}})");
        Write("assets/resources.json",
              R"({"type": "GameResources", "fields": {"_globalConfigs": {"asset": "assets/global.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        // The text includes the nest level read at the moment of the unlock, so the log shows
        // whether the new level was already visible when the reward was given.
        MinionEvents::MinionUnlocked.Add(this, [this](AgentType type) {
            news.push_back("unlocked " + std::to_string(static_cast<int>(type)) + " at nest level " +
                           std::to_string(NestEvents::Level()));
        });
        NestEvents::LevelledUp.Add(this, [this](int level) { news.push_back("nest " + std::to_string(level)); });
    }
    void TearDown() override {
        // The events are static while the listeners capture this fixture, so they have to go
        // before it does. The key passed here must be the one used in Add.
        MinionEvents::MinionUnlocked.Remove(this);
        NestEvents::LevelledUp.Remove(this);
        BuildingFixture::TearDown();
    }
    static VexaBaseSave& Base() { return Progress().GetBaseSave(); }
    // Looks the building up on each call, so no pointer is kept across a CrashAndRestart. It
    // dereferences the result unchecked and is only for use after StartRun with a scene that holds
    // a Nest.
    Building& NestBuilding() { return *BuildingManager::GetBuilding(BuildingType::Nest); }
    // Pays and starts the action, lets its timer run out and claims it.
    void PlayThrough(BuildingAction& action) {
        // Pays one unit of the loot at index 0, which is the whole price in assets/one.json. The
        // clock then jumps by that table's full duration of 10 before the game runs on.
        action.PayResource(0, 1);
        action.StartAction();
        services->now += 10;
        Seconds(1);
        // A failed ASSERT leaves only this helper, before the claim; the calling test goes on to
        // its own expectations.
        ASSERT_EQ(action.CurrentState(), State::Claim);
        action.Complete();
    }
    std::vector<std::string> news;
};

TEST_F(NestTest, TheFirstLevelUnlocksItsMinionsInRewardOrderBeforeTheLevelIsAnnounced) {
    StartRun(kNestScene);
    SetWallet(CurrencyType::Stone, 5);
    PlayThrough(*NestBuilding().TryGetBuildingAction<BuildingConstructionAction>());
    // 100 and 101 are the numeric values of VexaMelee and VexaRanged, in the order the config
    // lists them. Both lines say level 0 because the rewards of index 0 are claimed while the nest
    // is still at that level; storing the new level first would turn them into "at nest level 1".
    EXPECT_EQ(news,
              (std::vector<std::string>{"unlocked 100 at nest level 0", "unlocked 101 at nest level 0", "nest 1"}));
    EXPECT_EQ(Nest::Level(), 1);
    EXPECT_EQ(MinionEvents::GetMinionLevel(AgentType::VexaMelee), 1);
    EXPECT_EQ(MinionEvents::GetMinionLevel(AgentType::VexaRanged), 1);
}

// Flush marks what a kill cannot take away. The first half kills after a flushed claim and expects
// everything kept; the second kills after an unflushed claim and expects the state of the last
// flush, with the upgrade still to be claimed.
TEST_F(NestTest, AKillRightAfterAClaimKeepsTheLevelItsRewardsAndThePaymentTogether) {
    StartRun(kNestScene);
    SetWallet(CurrencyType::Stone, 5);
    PlayThrough(*NestBuilding().TryGetBuildingAction<BuildingConstructionAction>());
    ASSERT_TRUE(engine::Preferences::Flush());
    CrashAndRestart();
    EXPECT_EQ(Nest::Level(), 1);
    EXPECT_TRUE(Base().IsMinionUnlocked(AgentType::VexaMelee));
    EXPECT_TRUE(Base().IsMinionUnlocked(AgentType::VexaRanged));

    // The listeners outlive the restart, so the lines from the construction have to be cleared
    // before the upgrade is checked.
    news.clear();
    auto& upgrade = *NestBuilding().TryGetBuildingAction<UpgradeNestAction>();
    ASSERT_EQ(upgrade.CurrentState(), State::Default);
    upgrade.PayResource(0, 1);
    upgrade.StartAction();
    // Puts the paid and started upgrade on disk while the nest is still at level 1. The claim
    // below is not flushed, so this is the state the next restart returns to.
    ASSERT_TRUE(engine::Preferences::Flush());
    services->now += 10;
    Seconds(1);
    upgrade.Complete();
    EXPECT_EQ(news, (std::vector<std::string>{"nest 2"}));
    // Killed before the disk saw the claim: the paid upgrade waits to be claimed again.
    CrashAndRestart();
    EXPECT_EQ(Nest::Level(), 1);
    auto& again = *NestBuilding().TryGetBuildingAction<UpgradeNestAction>();
    // The clock had already passed the end of the timer before the kill, so the restored upgrade
    // comes back ready to claim, with no second wait or payment.
    EXPECT_EQ(again.CurrentState(), State::Claim);
    again.Complete();
    ASSERT_TRUE(engine::Preferences::Flush());
    CrashAndRestart();
    // Neither lost nor claimable a second time.
    EXPECT_EQ(Nest::Level(), 2);
    // 5 stones, less 1 for the construction and 1 for the upgrade, leaves 3. Claiming again after
    // the kill costs nothing.
    EXPECT_EQ(Wallet(CurrencyType::Stone), 3);
    EXPECT_EQ(NestBuilding().TryGetBuildingAction<UpgradeNestAction>()->CurrentState(), State::Default);
}

// The config has entries for indexes 0 and 1, so level 2 is the first one with no rewards to leave
// behind. The cases start there and go further past the end.
TEST_F(NestTest, LevelsPastTheConfiguredOnesGrantNothingAndKeepBoughtMinionLevels) {
    struct Case {
        int nestLevel;
        int meleeLevel;
    };
    for (const Case& c : std::vector<Case>{{2, 3}, {5, 1}, {9, 4}}) {
        SCOPED_TRACE(c.nestLevel);
        news.clear();
        Base().SetNestLevel(c.nestLevel);
        Base().GetMinionSave(AgentType::VexaMelee).SetLevel(c.meleeLevel);
        // With the ranged minion locked again, a reward granted by mistake would show as level 1
        // instead of 0 and add an unlock line to the news.
        Base().LockMinion(AgentType::VexaRanged);
        // No scene is started in this test: the static level-up works from the save and from the
        // resources loaded in SetUp.
        Nest::LevelUp();
        EXPECT_EQ(Nest::Level(), c.nestLevel + 1);
        EXPECT_EQ(MinionEvents::GetMinionLevel(AgentType::VexaMelee), c.meleeLevel);
        EXPECT_EQ(MinionEvents::GetMinionLevel(AgentType::VexaRanged), 0);
        EXPECT_EQ(news, (std::vector<std::string>{"nest " + std::to_string(c.nestLevel + 1)}));
    }
}

TEST_F(NestTest, AnUnlockRaisesOnlyForALockedFriendlyTypeAndNeverLowersALevel) {
    struct Case {
        AgentType type;
        int before;
        int after;
        bool announced;
    };
    // One row each for a locked type, one raised by upgrades, one just unlocked and one that is
    // not friendly. Only the first changes: 0 becomes 1 and is announced. Each type appears once,
    // so the rows can share a save.
    const std::vector<Case> cases = {{AgentType::VexaMelee, 0, 1, true},
                                     {AgentType::VexaRanged, 3, 3, false},
                                     {AgentType::VexaTricer, 1, 1, false},
                                     {AgentType::HumanAxe, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        news.clear();
        // Types that start at 0 are left untouched by the test itself, so the MinionSaves check at
        // the end speaks only for the code being tested.
        if (c.before > 0) Base().GetMinionSave(c.type).SetLevel(c.before);
        NewFennikUpgrade(c.type).Claim();
        EXPECT_EQ(MinionEvents::GetMinionLevel(c.type), c.after);
        EXPECT_EQ(news.size(), c.announced ? 1u : 0u);
    }
    // Level 0 alone could also come from an empty record; this makes sure that neither the claim
    // nor the level query left one behind for a foreign type.
    EXPECT_EQ(Base().MinionSaves().count(AgentType::HumanAxe), 0u);
}

TEST_F(NestTest, TheRewardKindsShowTheirLabelsAndColours) {
    const NewFennikUpgrade fennik(AgentType::VexaMelee);
    EXPECT_EQ(fennik.GetLabel(), "New Fennik");
    EXPECT_EQ(fennik.GetLabelColor(), (engine::Color{1.0f, 0.45f, 0.95f, 1.0f}));
    const StatIncreaseUpgrade stat(AgentStatsType::Damage);
    EXPECT_EQ(stat.GetLabel(), AgentStats::GetStatName(AgentStatsType::Damage));
    EXPECT_EQ(stat.GetLabelColor(), engine::Color::White());
    // Claiming a stat line must leave the nest level and the unlocks as they were; raising the
    // level is the job of the nest's level-up, not of the reward.
    const int before = Base().NestLevel();
    StatIncreaseUpgrade(AgentStatsType::Health).Claim();
    EXPECT_EQ(Base().NestLevel(), before);
    EXPECT_TRUE(Base().UnlockedMinions().empty());
}

// The price table named here is not among the files SetUp writes, so a test has to write
// assets/three.json before it starts this scene.
constexpr const char* kStationScene = R"({"objects": [
    {"id": 1, "name": "Station", "components": [{"type": "Building", "fields": {"_type": "CompyStation", "_actions": [
        {"object": 2, "component": "UpgradeMinionAction"}]}}, {"type": "MinionManager"}]},
    {"id": 2, "name": "Upgrade", "components": [{"type": "UpgradeMinionAction", "fields": {"_uid": "ranged",
        "_agentType": "VexaRanged", "actionRequirementData": {"asset": "assets/three.json"}}}]}]})";

TEST_F(NestTest, AClaimedMinionUpgradeRaisesTheLevelOnceAndAKillNeverLosesIt) {
    Write("assets/three.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
        {"loot": [{"type": "Stone", "amount": 1}], "duration": 10}, {"loot": [{"type": "Stone", "amount": 1}],
        "duration": 10}, {"loot": [{"type": "Stone", "amount": 1}], "duration": 10}]}})");
    // Prepared before StartRun, so the scene comes up with a station that has a level and a ranged
    // minion at level 1.
    Base().GetBuildingSave(BuildingType::CompyStation).IncrementLevel();
    Base().UnlockMinion(AgentType::VexaRanged);
    std::vector<AgentType> levelled;
    // The listener holds a reference to a local vector, so this test removes it itself at the end;
    // TearDown only covers the two events added in SetUp.
    MinionEvents::MinionLevelledUp.Add(this, [&](AgentType type) { levelled.push_back(type); });
    StartRun(kStationScene);
    SetWallet(CurrencyType::Stone, 5);
    ASSERT_TRUE(engine::Preferences::Flush());
    // The pointer is looked up again after each restart below. No PayResource call is needed here:
    // the wallet still ends one stone lower, 5 to 4, so this action collects its price by itself.
    auto* upgrade =
        BuildingManager::GetBuilding(BuildingType::CompyStation)->TryGetBuildingAction<UpgradeMinionAction>();
    upgrade->StartAction();
    ASSERT_TRUE(engine::Preferences::Flush());
    services->now += 10;
    Seconds(1);
    upgrade->Complete();
    EXPECT_EQ(MinionManager::GetMinionLevel(AgentType::VexaRanged), 2);
    EXPECT_EQ(levelled, std::vector<AgentType>{AgentType::VexaRanged});

    CrashAndRestart();
    upgrade = BuildingManager::GetBuilding(BuildingType::CompyStation)->TryGetBuildingAction<UpgradeMinionAction>();
    // The claim had raised the level from 1 to 2 only in memory. The last flush came before it, so
    // the restart brings back level 1 together with the finished upgrade.
    EXPECT_EQ(MinionManager::GetMinionLevel(AgentType::VexaRanged), 1);
    ASSERT_EQ(upgrade->CurrentState(), State::Claim);
    upgrade->Complete();
    ASSERT_TRUE(engine::Preferences::Flush());
    CrashAndRestart();
    upgrade = BuildingManager::GetBuilding(BuildingType::CompyStation)->TryGetBuildingAction<UpgradeMinionAction>();
    EXPECT_EQ(MinionManager::GetMinionLevel(AgentType::VexaRanged), 2);
    EXPECT_EQ(upgrade->CurrentState(), State::Default);
    EXPECT_EQ(Wallet(CurrencyType::Stone), 4);
    MinionEvents::MinionLevelledUp.Remove(this);
}

// Nothing has unlocked the melee minion here, and HumanAxe is not a friendly type. Levelling up
// must not work as a hidden unlock, hence the check on the unlocked list as well.
TEST_F(NestTest, AnUpgradeOfALockedOrForeignTypeRaisesNoLevel) {
    for (AgentType type : {AgentType::VexaMelee, AgentType::HumanAxe}) {
        SCOPED_TRACE(static_cast<int>(type));
        MinionManager::LevelUpMinion(type);
        EXPECT_EQ(MinionManager::GetMinionLevel(type), 0);
        EXPECT_TRUE(Base().UnlockedMinions().empty());
    }
}

// A plain TEST without the fixture, because FanOffsets needs only its arguments. The angle is the
// width of the whole fan: 3 minions over 90 degrees stand 45 apart, at 45 to one side, straight
// behind and 45 to the other, each 3 units away.
TEST(MinionFanTest, TheSquadLandsInAFanBehindThePlayer) {
    constexpr float d = 2.1213203f;  // 3 * sin 45
    struct Case {
        int count;
        float angle;
        engine::Vector3 heading;
        std::vector<engine::Vector3> expected;
    };
    // With a zero angle both minions share the one spot straight behind the heading, and a count
    // of zero gives an empty list.
    const std::vector<Case> cases = {
        {3, 90.0f, {0, 0, 1}, {{d, 0, -d}, {0, 0, -3}, {-d, 0, -d}}},
        // Alone, it still takes the fan's first angle, not the middle.
        {1, 90.0f, {0, 0, 1}, {{d, 0, -d}}},
        {2, 0.0f, {1, 0, 0}, {{-3, 0, 0}, {-3, 0, 0}}},
        {0, 90.0f, {0, 0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<engine::Vector3> offsets = MinionManager::FanOffsets(c.count, c.angle, 3.0f, c.heading);
        // Fatal on purpose: the loop below indexes the expected list by the size of the actual
        // one.
        ASSERT_EQ(offsets.size(), c.expected.size());
        for (size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_NEAR(offsets[i].x, c.expected[i].x, 1e-4f) << i;
            EXPECT_NEAR(offsets[i].y, c.expected[i].y, 1e-4f) << i;
            EXPECT_NEAR(offsets[i].z, c.expected[i].z, 1e-4f) << i;
        }
    }
}

}  // namespace
}  // namespace vexa::test
