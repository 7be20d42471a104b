// Unlock rules authored in content and the one-shot waits on them: which state each kind reads, when it notifies,
// and that waits fire once, leave the registry and detach their rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/level/NestEvents.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingLevelCondition.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/conditions/ConditionSubscriber.h"
#include "game/progression/conditions/PlayerStatCondition.h"
#include "game/progression/conditions/QuestClaimedCondition.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

// Holds authored rules as the requirement tables and converters do.
class ConditionHolder : public engine::DataAsset {
public:
    // The holder owns its rules, so the references handed out by Rule() last as long as the loaded
    // asset does.
    std::vector<std::unique_ptr<SubscribableCondition>> conditions;
    static void Reflect(engine::TypeBuilder<ConditionHolder>& t) {
        t.Field("conditions", &ConditionHolder::conditions);
    }
};
// The registered name has to match the "type" in kRules, and registration happens during static
// initialisation, before a test can load the asset.
const engine::TypeRegistrar<ConditionHolder> holderRegistrar("ConditionsTest.Holder");

// The tests address these rules by position: 0 is the building rule, 1 the stat rule, 2 the quest
// rule and 3 the nest rule. Reordering the array changes what Rule(i) means everywhere below.
constexpr const char* kRules = R"({"type": "ConditionsTest.Holder", "fields": {"conditions": [
    {"$type": "BuildingLevelCondition", "_buildingType": "Nest", "_level": 2},
    {"$type": "PlayerStatCondition", "_statType": "BreakPower", "_level": 3},
    {"$type": "QuestClaimedCondition", "_quest": {"_id": "q-bridge", "_index": 4}},
    {"$type": "NestLevelCondition", "_level": 1}]}})";

constexpr const char* kNestScene = R"({"objects": [
    {"id": 1, "name": "Nest", "components": [{"type": "Building", "fields": {"_type": "Nest"}}]}]})";

class ConditionsTest : public BuildingFixture {
protected:
    // The rules file has to be written before it is loaded, and the base fixture has to be set up
    // before either. The size check matters because Rule() indexes without a bounds check.
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/rules.json", kRules);
        auto loaded = engine::Assets::Load<ConditionHolder>("assets/rules.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        holder = *loaded;
        ASSERT_EQ(holder->conditions.size(), 4u);
    }
    SubscribableCondition& Rule(int i) { return *holder->conditions[static_cast<size_t>(i)]; }
    // The save is written before the event is raised, so a listener that reads the stat during the
    // raise sees the new value. A stat other than the two handled here would raise the event with
    // nothing stored.
    static void SetStat(PlayerStat stat, int value) {
        if (stat == PlayerStat::BreakPower) Player::PlayerSave()->SetBreakPower(value);
        if (stat == PlayerStat::GearPower) Player::PlayerSave()->SetGearPower(value);
        Player::StatChanged.Raise(stat);
    }
    // The event is raised with a null argument, so a rule cannot learn from it which quest was
    // claimed and has to look in the save, which is why the claim is stored first.
    static void ClaimQuest(const std::string& id) {
        Save::Instance().GetData<QuestSave>()->ClaimQuest(id);
        QuestEvents::QuestClaimed.Raise(nullptr);
    }
    // This moves the nest level kept in the base save and is separate from Building::LevelUp: rule
    // 3 follows this one, rule 0 follows the building.
    static void LevelUpNest() {
        GameProgressSave& progress = Progress();
        progress.GetBaseSave().SetNestLevel(progress.GetBaseSave().NestLevel() + 1);
        NestEvents::LevelledUp.Raise(progress.GetBaseSave().NestLevel());
    }

    ConditionHolder* holder = nullptr;
};

TEST_F(ConditionsTest, EachKindReadsItsOwnStateAndNotifiesOnlyOnItsOwnNews) {
    StartRun(kNestScene);
    std::vector<int> notified(4, 0);
    for (int i = 0; i < 4; ++i)
        Rule(i).Subscribe(ConditionCallback([&notified, i] { ++notified[static_cast<size_t>(i)]; }));
    // The starting state must fall short of all four rules, otherwise the later checks would pass
    // without the change they are meant to observe.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Rule(i).IsConditionMet()) << i;

    // A stat rule hears its own stat even while it still falls short, and never another stat.
    SetStat(PlayerStat::GearPower, 9);
    // 2 is below the required 3, yet it still counts as one notification; the step to 3 is the
    // second. The GearPower change adds none.
    SetStat(PlayerStat::BreakPower, 2);
    EXPECT_FALSE(Rule(1).IsConditionMet());
    SetStat(PlayerStat::BreakPower, 3);
    EXPECT_TRUE(Rule(1).IsConditionMet());
    // A quest rule hears the claim of its own quest only.
    ClaimQuest("q-other");
    ClaimQuest("q-bridge");
    ClaimQuest("q-later");
    EXPECT_TRUE(Rule(2).IsConditionMet());
    // The nest rule hears every nest level-up; the building rule every level-up of its building.
    LevelUpNest();
    EXPECT_TRUE(Rule(3).IsConditionMet());
    Building* nest = BuildingManager::GetBuilding(BuildingType::Nest);
    // The rule asks for level 2, so the first level-up notifies without meeting it and the second
    // one meets it.
    nest->LevelUp();
    EXPECT_FALSE(Rule(0).IsConditionMet());
    nest->LevelUp();
    EXPECT_TRUE(Rule(0).IsConditionMet());

    // In rule order: two building level-ups, BreakPower at 2 and at 3, one claim of q-bridge among
    // three claims, and one nest level-up.
    EXPECT_EQ(notified, (std::vector<int>{2, 2, 1, 1}));
    // Idle rules hear nothing.
    for (int i = 0; i < 4; ++i)
        Rule(i).Unsubscribe();
    // One more change from each of the four sources, so a rule that stayed attached would show up
    // as a higher count.
    SetStat(PlayerStat::BreakPower, 4);
    ClaimQuest("q-bridge");
    LevelUpNest();
    nest->LevelUp();
    EXPECT_EQ(notified, (std::vector<int>{2, 2, 1, 1}));
}

TEST_F(ConditionsTest, AWaitOnARuleThatHoldsCallsAtOnceAndStoresNothing) {
    // 3 is exactly the authored level, so this also pins the comparison as "at least" rather than
    // "more than".
    SetStat(PlayerStat::BreakPower, 3);
    int called = 0;
    // The condition is tested before anything is registered. A wait stored here would hang until
    // some later stat change, since the news that made the rule hold has already passed.
    ConditionSubscriber::SubscribeToCondition(&Rule(1), [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 0);
    EXPECT_FALSE(Rule(1).IsListening());
}

TEST_F(ConditionsTest, TwoWaitsOnOneRuleBothFireOnTheNewsThatMakesItHoldAndBothLeave) {
    int first = 0;
    int second = 0;
    ConditionSubscriber::SubscribeToCondition(&Rule(1), [&] { ++first; });
    ConditionSubscriber::SubscribeToCondition(&Rule(1), [&] { ++second; });
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 2);
    // The rule notifies at 2 without holding, so a wait has to test the condition again on each
    // notice instead of taking the notice itself as success.
    SetStat(PlayerStat::BreakPower, 2);
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 2);
    // Jumping from 2 to 5 skips the exact level 3 and must still count. Both waits finish within
    // this one raise, so removing the first must not make the second be passed over.
    SetStat(PlayerStat::BreakPower, 5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 0);
    EXPECT_FALSE(Rule(1).IsListening());
    SetStat(PlayerStat::BreakPower, 6);
    EXPECT_EQ(first + second, 2);
}

TEST_F(ConditionsTest, TheSameCallbackIsKeptOnceAndResetLeavesEveryRuleIdle) {
    struct Listener {
        int calls = 0;
        void OnMet() { ++calls; }
    } listener;
    // A callback built from an object and a method can be recognised as the same one when it is
    // added again, so the second call leaves the count at 1.
    Rule(1).Subscribe(ConditionCallback::Of(&listener, &Listener::OnMet));
    Rule(1).Subscribe(ConditionCallback::Of(&listener, &Listener::OnMet));
    EXPECT_EQ(Rule(1).CallbackCount(), 1);
    SetStat(PlayerStat::BreakPower, 1);
    EXPECT_EQ(listener.calls, 1);
    // The rule is made idle here so that the listening checks at the end depend on the waits and
    // Reset alone.
    Rule(1).Unsubscribe();

    // None of these three rules holds yet, so the waits really are stored; a rule that held would
    // call back at once and leave Reset nothing to clear.
    ConditionSubscriber::SubscribeToCondition(&Rule(1), [] {});
    ConditionSubscriber::SubscribeToCondition(&Rule(2), [] {});
    ConditionSubscriber::SubscribeToCondition(&Rule(3), [] {});
    ConditionSubscriber::Reset();
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 0);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(Rule(i).IsListening()) << i;
}

TEST_F(ConditionsTest, ABuildingRuleWaitsForItsBuildingToRegisterInsteadOfFailing) {
    int called = 0;
    // No nest is registered: the rule does not hold and the wait stays pending.
    EXPECT_EQ(BuildingManager::GetBuilding(BuildingType::Nest), nullptr);
    ConditionSubscriber::SubscribeToCondition(&Rule(0), [&] { ++called; });
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 1);
    // The nest's scene loads with the level already saved.
    Progress().GetBaseSave().GetBuildingSave(BuildingType::Nest).IncrementLevel();
    // Two increments bring the saved level to the required 2. No LevelUp is raised, so the wait
    // can complete only through the building registering as the scene loads.
    Progress().GetBaseSave().GetBuildingSave(BuildingType::Nest).IncrementLevel();
    StartRun(kNestScene);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(ConditionSubscriber::PendingCount(), 0);

    // A rule whose building goes away with its scene waits again for the next one.
    Rule(0).Unsubscribe();
    // The save still holds level 2 here, yet the rule reports false: it needs a registered
    // building and does not fall back on the saved level.
    StartRun(R"({"objects": []})", "Other");
    EXPECT_FALSE(Rule(0).IsConditionMet());
    StartRun(kNestScene);
    EXPECT_TRUE(Rule(0).IsConditionMet());
}

}  // namespace
}  // namespace vexa::test
