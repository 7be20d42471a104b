// Each quest kind's processor: the progress it starts from, what one game event makes of it, its text and fraction,
// and that it stops listening once disposed.
#include "game/progression/quests/QuestProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/areas/AreaManager.h"
#include "game/core/config/AiPowerCalculator.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/EncounterEvents.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/NestEvents.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"
#include "tests/game/progression/quests/QuestFixture.h"
#include "tests/game/progression/quests/WorldQuestFixture.h"

namespace vexa::test {
namespace {

// Fetches the record from the store on each call, so a case that runs after Save::ResetSave writes
// to what the store holds then.
PlayerSave& Stats() {
    return *Save::Instance().GetData<PlayerSave>();
}

// A processor that already exists learns of the new level through MinionEvents::MinionLevelledUp,
// which the caller raises after this.
void SetMinionLevel(AgentType type, int level) {
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetMinionSave(type).SetLevel(level);
}

class QuestProcessorsTest : public QuestFixture {};

// Each row sets up the world, makes the processor, fires one event and compares progress, text and
// completion. Rows whose start and end progress are equal show that an event is ignored.
TEST_F(QuestProcessorsTest, EachKindCountsItsEventIntoTheProgress) {
    struct Case {
        const char* name;
        std::string quest;  // the JSON fields after "$type"
        std::function<void()> before;
        int startProgress;
        std::function<void()> event;
        // This is in the quest's own unit, not a number of events: one matching encounter takes a
        // requirement of 2 from 0 straight to 2.
        int endProgress;
        // The power and evolution rows show the goal as a single step, so gear power 3 of 4 reads
        // "0/1" and not "3/4".
        const char* endText;
        bool endCompleted;
    } cases[] = {
        {"break power re-read on its gain", R"("ReachBreakPowerQuest", "_requirement": 3)",
         [] { Stats().SetBreakPower(2); }, 2,
         [] {
             // The value is stored before the event is raised, because the event carries no value
             // and the processor reads the record when it hears it.
             Stats().SetBreakPower(3);
             Player::BreakPowerGained.Raise();
         },
         3, "1/1", true},
        {"evolution", R"("ReachEvolutionQuest", "_requirement": 2)", [] { Stats().SetEvolution(1); }, 1,
         [] {
             Stats().SetEvolution(2);
             Player::EvolutionGained.Raise();
         },
         2, "1/1", true},
        {"gear power, still short", R"("ReachGearPowerQuest", "_requirement": 4)", [] { Stats().SetGearPower(1); }, 1,
         [] {
             Stats().SetGearPower(3);
             Player::GearPowerGained.Raise();
         },
         3, "0/1", false},
        {"squad power", R"("ReachSquadPowerQuest", "_requirement": 5)", [] { Stats().SetSquadPower(4); }, 4,
         [] {
             Stats().SetSquadPower(5);
             Player::SquadPowerChanged.Raise();
         },
         5, "1/1", true},
        {"minion upgrades beyond recruiting", R"("UpgradeMinionsQuest", "_requirement": 2)",
         [] {
             // Level 1 is mere recruiting and counts nothing; each level above it counts one.
             // Levels 1 and 2 give 0 + 1 = 1, and raising the second to 3 gives 0 + 2 = 2.
             SetMinionLevel(AgentType::VexaMelee, 1);
             SetMinionLevel(AgentType::VexaRanged, 2);
         },
         1,
         [] {
             SetMinionLevel(AgentType::VexaRanged, 3);
             MinionEvents::MinionLevelledUp.Raise(AgentType::VexaRanged);
         },
         2, "2/2", true},
        {"nest level", R"("UpgradeNestLevelQuest", "_requirement": 3)",
         [] { Save::Instance().GetData<GameProgressSave>()->GetBaseSave().SetNestLevel(1); }, 1,
         [] {
             Save::Instance().GetData<GameProgressSave>()->GetBaseSave().SetNestLevel(2);
             NestEvents::LevelledUp.Raise(2);
         },
         2, "2/3", false},
        {"another hunt type is ignored", R"("CompleteHuntQuest", "_type": "Seeds")", [] {}, 0,
         [] { HuntState::HuntCompleted.Raise(HuntType::Meat); }, 0, "0/1", false},
        {"its hunt type completes it", R"("CompleteHuntQuest", "_type": "Seeds")", [] {}, 0,
         [] { HuntState::HuntCompleted.Raise(HuntType::Seeds); }, 1, "1/1", true},
        {"another encounter is ignored", R"("CompleteEncounterQuest", "_type": "GPJeep", "_requirement": 2)", [] {}, 0,
         [] { EncounterEvents::Completed.Raise(EncounterType::Example); }, 0, "0/2", false},
        {"its encounter completes it", R"("CompleteEncounterQuest", "_type": "GPJeep", "_requirement": 2)", [] {}, 0,
         [] { EncounterEvents::Completed.Raise(EncounterType::GPJeep); }, 2, "2/2", true},
        {"an area unlock of its type counts one", R"("ExploreAreaQuest", "_areaType": "Jungle")", [] {}, 0,
         [] {
             // The Lab unlock comes first and must not count; if it did, the progress would end at
             // 2 instead of 1.
             AreaManager::AreaUnlocked.Raise(AreaType::Lab);
             AreaManager::AreaUnlocked.Raise(AreaType::Jungle);
         },
         1, "1/1", true},
        {"new pickups add their amount, spending and other currencies do nothing",
         R"("HaveResourcesQuest", "_type": "Metal", "_requirement": 10)",
         [] { Currencies::SetCurrency(CurrencyType::Metal, 50); }, 0,
         [] {
             // The 50 owned at the start count for nothing. Of the three changes only the gain of
             // 4 Metal is added: the loss of 3 is not subtracted and the 9 Glass are another
             // currency.
             Currencies::ModifyCurrency(CurrencyType::Metal, 4);
             Currencies::ModifyCurrency(CurrencyType::Metal, -3);
             Currencies::ModifyCurrency(CurrencyType::Glass, 9);
         },
         4, "4/10", false},
        // Owning 40 of 50 shows 40; spending 10 leaves it; collecting 5 sets it to the 35 owned.
        {"owned amount: a decrease is ignored and the next gain re-reads",
         R"("HaveResourcesQuest", "_type": "Metal", "_requirement": 50, "onlyCountNewPickups": false)",
         [] { Currencies::SetCurrency(CurrencyType::Metal, 40); }, 40,
         [] {
             Currencies::ModifyCurrency(CurrencyType::Metal, -10);
             Currencies::ModifyCurrency(CurrencyType::Metal, 5);
         },
         35, "35/50", false},
        {"owned amount above the requirement caps the text",
         R"("HaveResourcesQuest", "_type": "Metal", "_requirement": 50, "onlyCountNewPickups": false)",
         [] { Currencies::SetCurrency(CurrencyType::Metal, 60); }, 60,
         [] { Currencies::ModifyCurrency(CurrencyType::Metal, 10); }, 70, "50/50", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's text begins with the value of "$type", so the pieces join into one JSON object
        // whose id is "q" in every case.
        LoadChain(std::string(R"({"_id": "q", "$type": )") + c.quest + "}");
        // This must run before Make, since the processor takes its starting progress from the
        // world when it is created.
        c.before();
        QuestSave save;
        auto processor = Make("q", save);
        ASSERT_NE(processor, nullptr);
        EXPECT_EQ(processor->Progress(), c.startProgress);

        int progressed = 0;
        int completed = 0;
        // Both listeners are added after Make, so the counters hold only what the event causes,
        // not anything from the setup.
        processor->Progressed.Add(this, [&](QuestProcessor*) { ++progressed; });
        processor->Completed.Add(&completed, [&](QuestProcessor*) { ++completed; });
        c.event();
        EXPECT_EQ(processor->Progress(), c.endProgress);
        // Only the text is capped. Owning 70 with a requirement of 50 gives a progress of 70 and
        // the text "50/50".
        EXPECT_EQ(processor->GetProgressStr(), c.endText);
        EXPECT_EQ(processor->IsCompleted(), c.endCompleted);
        // A completed quest must have a full fraction; an open one is held to the range from 0 to
        // 1 by the two checks that follow.
        EXPECT_FLOAT_EQ(processor->GetProgress(), c.endCompleted ? 1.0f : processor->GetProgress());
        EXPECT_GE(processor->GetProgress(), 0.0f);
        EXPECT_LE(processor->GetProgress(), 1.0f);
        // At least one notice is asked for, not exactly one, as a row may change the progress in
        // several steps.
        if (c.endProgress != c.startProgress) {
            EXPECT_GE(progressed, 1);
            // The record's counter follows every change.
            ASSERT_NE(save.QuestProgress(), nullptr);
            EXPECT_EQ(save.QuestProgress()->Id(), "q");
            EXPECT_EQ(save.QuestProgress()->Progress(), c.endProgress);
        }
        // The row that owns 60 of 50 is complete before its event and still expects a notice here,
        // so Completed is raised on a later gain too, not only when the requirement is first
        // crossed.
        EXPECT_EQ(completed > 0, c.endCompleted);

        // Disposed, it follows nothing any more.
        processor->Dispose();
        // The counter is cleared after Dispose, so only notices from the replayed event can make
        // the next check fail.
        progressed = 0;
        c.event();
        EXPECT_EQ(progressed, 0);
        // The processor goes before the store is reset, so none is left from this case when the
        // next one sets up its world.
        processor.reset();
        Save::ResetSave();
        // The wallet works on the record it is handed, so it is given the one from the reset
        // store; the next case then starts from fresh amounts.
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    }
}

// A quest in progress resumes its count from the record after a restart; a counter of another quest is dropped.
TEST_F(QuestProcessorsTest, NewPickupsResumeFromTheSavedCountOfTheSameQuestOnly) {
    LoadChain(R"({"$type": "HaveResourcesQuest", "_id": "q", "_type": "Glass", "_requirement": 10},
                 {"$type": "HaveResourcesQuest", "_id": "other", "_type": "Glass", "_requirement": 10})");
    Currencies::SetCurrency(CurrencyType::Glass, 100);
    QuestSave save;
    // Puts a counter for "q" in the record before any processor exists, as an earlier session
    // would have left it.
    save.GetOrCreateQuestProgressSave("q").SetProgress(6);
    auto resumed = Make("q", save);
    EXPECT_EQ(resumed->Progress(), 6);
    // 6 saved + 4 collected = 10, which meets the requirement. The 100 already owned play no part.
    Currencies::ModifyCurrency(CurrencyType::Glass, 4);
    EXPECT_TRUE(resumed->IsCompleted());
    resumed.reset();

    auto fresh = Make("other", save);
    EXPECT_EQ(fresh->Progress(), 0);
    // The record keeps a single counter. Making the processor of "other" replaces the one of "q",
    // whose count is then lost.
    EXPECT_EQ(save.QuestProgress()->Id(), "other");
}

// What is still flying to the counter is not spendable yet: counting owned, a pickup shows only once its icon lands
// (a reserve change of 0); counting new pickups, it counts at once.
TEST_F(QuestProcessorsTest, APickupStillFlyingCountsOnlyForNewPickups) {
    LoadChain(R"({"$type": "HaveResourcesQuest", "_id": "new", "_type": "Glass", "_requirement": 50},
                 {"$type": "HaveResourcesQuest", "_id": "owned", "_type": "Glass", "_requirement": 50,
                  "onlyCountNewPickups": false})");
    Currencies::SetCurrency(CurrencyType::Glass, 40);
    // Two records are needed because both processors are alive together and one record holds the
    // counter of only one quest.
    QuestSave newSave, ownedSave;
    auto counting = Make("new", newSave);
    auto owning = Make("owned", ownedSave);

    // The reserve is raised before the amount. When the gain is announced the owned quest then
    // reads 45 - 5 = 40; in the opposite order it could read 45 too early.
    Currencies::ModifyReserve(CurrencyType::Glass, 5);
    Currencies::ModifyCurrency(CurrencyType::Glass, 5);
    EXPECT_EQ(counting->Progress(), 5);
    EXPECT_EQ(owning->Progress(), 40);
    Currencies::ModifyReserve(CurrencyType::Glass, -5);
    // The amount did not change, only the reserve went back to 0, so the owned quest has to
    // re-read on that change as well: 45 - 0 = 45.
    EXPECT_EQ(owning->Progress(), 45);
}

// No scene is started here, so the two building quests find no building. They must end up complete
// rather than block the chain with a goal that cannot be reached.
TEST_F(QuestProcessorsTest, AQuestWithNothingToCountIsCompleteAtOnceAndWritesItsCounter) {
    struct Case {
        const char* name;
        const char* quest;
    } cases[] = {
        {"recruiting minions", R"("RecruitMinionsQuest", "_requirement": 3)"},
        {"a construction whose building is not registered",
         R"("ConstructBuildingQuest", "_buildingType": "BreakPowerStation", "_requirement": 2)"},
        {"a payment without its building",
         R"("PayResourceAtConstructionQuest", "_buildingType": "MeatConverter", "_requirement": 7)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadChain(std::string(R"({"_id": "q", "$type": )") + c.quest + "}");
        QuestSave save;
        auto processor = Make("q", save);
        ASSERT_NE(processor, nullptr);
        EXPECT_TRUE(processor->IsCompleted());
        EXPECT_FLOAT_EQ(processor->GetProgress(), 1.0f);
        // No event was raised, so creating the processor has already written the full requirement
        // to the record: 3, 2 and 7 in these cases.
        EXPECT_EQ(save.QuestProgress()->Progress(), processor->Quest().Requirement());
        EXPECT_EQ(processor->GetTarget(), nullptr);
        EXPECT_TRUE(processor->GetTargets().empty());
    }
}

// A requirement of 0 must not give the banner a NaN fill.
TEST_F(QuestProcessorsTest, ARequirementOfZeroReadsAsDoneWithoutNaN) {
    for (const char* quest :
         {R"("UpgradeNestLevelQuest", "_requirement": 0)", R"("ReachAiPowerQuest", "_requirement": 0)",
          R"("HaveResourcesQuest", "_type": "Glass", "_requirement": 0)"}) {
        SCOPED_TRACE(quest);
        LoadChain(std::string(R"({"_id": "q", "$type": )") + quest + "}");
        QuestSave save;
        auto processor = Make("q", save);
        // In floating point 0 / 0 is NaN, so a zero requirement cannot simply go through the
        // division of progress by requirement.
        const float fraction = processor->GetProgress();
        EXPECT_FALSE(std::isnan(fraction));
        EXPECT_FLOAT_EQ(fraction, 1.0f);
        EXPECT_TRUE(processor->IsCompleted());
    }
}

// Unlike the other power quests, this one shows the real numbers, and the text may pass the
// requirement while the fraction stops at 1.
TEST_F(QuestProcessorsTest, TheAiPowerTextShowsThePowerUncapped) {
    LoadChain(R"({"$type": "ReachAiPowerQuest", "_id": "q", "_requirement": 1})");
    Stats().SetAiPower(AiPowerType::Red, 3);
    QuestSave save;
    auto processor = Make("q", save);
    // The expected power comes from the calculator, because the 3 stored for Red is its input and
    // not necessarily its result.
    const int power = AiPowerCalculator::GetCurrentAiPower();
    // With a power of exactly 1 the capped and the uncapped text would both be "1/1", and the test
    // would prove nothing.
    ASSERT_GT(power, 1);
    EXPECT_EQ(processor->GetProgressStr(), std::to_string(power) + "/1");
    EXPECT_FLOAT_EQ(processor->GetProgress(), 1.0f);
}

// The building reaches its construction action through object id 2, so that reference and the id
// of the second object must change together.
constexpr const char* kConstructionScene = R"({"objects": [
    {"id": 1, "name": "Building", "components": [{"type": "Building", "fields": {"_type": "MeatConverter",
        "_actions": [{"object": 2, "component": "BuildingConstructionAction"}]}}]},
    {"id": 2, "name": "Action", "components": [{"type": "BuildingConstructionAction", "fields": {"_uid": "c",
        "actionRequirementData": {"asset": "assets/construction.json"}}}]}]})";

class QuestConstructionTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        // Must exist before the scene starts, as the action refers to it. The position in "loot"
        // is the index PayResource takes: 0 is Wood and 1 is Stone.
        Write("assets/construction.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
            {"loot": [{"type": "Wood", "amount": 20}, {"type": "Stone", "amount": 5}], "duration": 10},
            {"loot": [], "duration": 10}]}})");
        StartRun(kConstructionScene);
        // The lookup works only once the scene has started, since the building is not registered
        // before that.
        building = BuildingManager::GetBuilding(BuildingType::MeatConverter);
        ASSERT_NE(building, nullptr);
        construction = building->TryGetBuildingAction<BuildingConstructionAction>();
        ASSERT_NE(construction, nullptr);
    }
    // Both pointers refer to components of the running scene; the fixture does not own them.
    Building* building = nullptr;
    BuildingConstructionAction* construction = nullptr;
};

TEST_F(QuestConstructionTest, AConstructionQuestFollowsTheBuildingLevel) {
    LoadChain(R"({"$type": "ConstructBuildingQuest", "_id": "q", "_buildingType": "MeatConverter"})");
    QuestSave save;
    auto processor = Make("q", save);
    EXPECT_EQ(processor->Progress(), 0);
    EXPECT_EQ(processor->GetProgressStr(), "0/1");
    EXPECT_FLOAT_EQ(processor->GetProgress(), 0.0f);
    EXPECT_EQ(processor->GetTarget(), &building->transform());

    // The test raises no event itself: levelling up must be enough for the processor to hear of
    // it.
    building->LevelUp();
    EXPECT_EQ(processor->Progress(), 1);
    EXPECT_EQ(processor->GetProgressStr(), "1/1");
    EXPECT_TRUE(processor->IsCompleted());
}

TEST_F(QuestConstructionTest, APaymentQuestReadsWhatWasPaidOnEachDecreaseOnly) {
    LoadChain(R"({"$type": "PayResourceAtConstructionQuest", "_id": "q", "_buildingType": "MeatConverter",
                  "_resourceType": "Wood", "_requirement": 20})");
    // The payments below need an action that is open; an inactive one would make the later checks
    // fail for an unrelated reason.
    ASSERT_NE(construction->CurrentState(), BuildingAction::State::Inactive);
    // 30 of each is enough for the whole first level, 20 Wood and 5 Stone, so no payment below
    // runs short.
    SetWallet(CurrencyType::Wood, 30);
    SetWallet(CurrencyType::Stone, 30);
    QuestSave save;
    auto processor = Make("q", save);
    EXPECT_EQ(processor->Progress(), 0);
    EXPECT_FALSE(processor->IsCompleted());

    construction->PayResource(0, 8);
    EXPECT_EQ(processor->Progress(), 8);
    construction->PayResource(1, 5);  // stone: not this quest's resource
    EXPECT_EQ(processor->Progress(), 8);
    // A gain in the wallet is not a payment, so the progress stays at 8 although the currency is
    // the quest's own.
    Currencies::ModifyCurrency(CurrencyType::Wood, 50);
    EXPECT_EQ(processor->Progress(), 8);
    // 8 + 12 = 20 Wood, and with the 5 Stone the first level is now fully paid. The quest must
    // still read 20 afterwards and keep the building as its target.
    construction->PayResource(0, 12);
    EXPECT_EQ(processor->Progress(), 20);
    EXPECT_TRUE(processor->IsCompleted());
    EXPECT_EQ(processor->GetTarget(), &building->transform());
}

// Two minions of the squad in the base and the station where they are upgraded; the melee one is upgraded once.
class MinionUpgradeQuestRevealTest : public WorldQuestFixture {
protected:
    // Both minions stand 10 units from the station, as 6² + 8² = 10², so distance cannot decide
    // which one is shown. The levels do: 2 for melee against 1 for ranged.
    void SetUp() override {
        WorldQuestFixture::SetUp();
        LoadChain(R"({"$type": "UpgradeMinionsQuest", "_id": "upgrade", "_requirement": 3})");
        Run(R"({"objects": [
            {"id": 1, "name": "Melee", "transform": {"position": [6, 0, 0]},
             "components": [{"type": "Minion", "fields": {"_agentType": "VexaMelee"}}]},
            {"id": 2, "name": "Ranged", "transform": {"position": [-6, 0, 0]},
             "components": [{"type": "Minion", "fields": {"_agentType": "VexaRanged"}}]},
            {"id": 3, "name": "Station", "transform": {"position": [0, 0, 8]},
             "components": [{"type": "Building", "fields": {"_type": "MinionStationBase"}}]}]})");
        // Set before the test makes its processor, which therefore starts with one upgrade of the
        // three required.
        SetMinionLevel(AgentType::VexaMelee, 2);
        SetMinionLevel(AgentType::VexaRanged, 1);
    }
};

TEST_F(MinionUpgradeQuestRevealTest, TappingTheQuestShowsTheLeastUpgradedMinionInsteadOfTheStation) {
    auto quest = Make("upgrade");
    ASSERT_NE(quest, nullptr);
    ASSERT_NE(Named("Station"), nullptr);
    EXPECT_EQ(quest->GetTarget(), &Named("Station")->transform());
    quest->OnQuestSelection();
    // The camera has to finish its move before the list of revealed targets is compared.
    SettleCamera();
    // The whole list is compared, so exactly one reveal is allowed; showing the station as well
    // would fail.
    EXPECT_EQ(revealed, std::vector<engine::Transform*>{&Named("Ranged")->transform()});
}

}  // namespace
}  // namespace vexa::test
