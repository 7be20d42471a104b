// The demo chain's quests after the camp, as the game ships them: each follows the stat, level or news of its kind
// and finishes on what the player does for it, in chain order from where the camp left the player; the claim of the
// meat hunt is the one that opens the first raid, before the raid's encounter is asked for; and the chain's first
// quests, which stored records and the scripted runs name, stay where they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/config/SquadPowerCalculator.h"
#include "game/core/config/quests/CompleteEncounterQuest.h"
#include "game/core/config/quests/CompleteHuntQuest.h"
#include "game/core/config/quests/ReachAiPowerQuest.h"
#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/core/config/quests/ReachSquadPowerQuest.h"
#include "game/core/config/quests/RecruitMinionsQuest.h"
#include "game/core/config/quests/UpgradeMinionsQuest.h"
#include "game/core/config/quests/UpgradeNestLevelQuest.h"
#include "game/core/level/EncounterEvents.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/NestEvents.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/quests/QuestProcessor.h"
#include "game/progression/quests/QuestProcessorFactory.h"
#include "tests/game/progression/buildings/ShippedBaseFixture.h"

namespace vexa::test {
namespace {

// The test that plays the later quests claims the chain up to and including this id, and
// AfterTheCamp starts right behind it. The last test holds it at index 10, the eleventh quest.
constexpr const char* kCamp = "4022b161-1cda-4d92-b669-1e742b09096b";

class ShippedProgressionQuestsTest : public ShippedBaseFixture {
protected:
    const QuestsDatabase& Chain() const { return *resources->QuestsDatabase(); }
    static QuestSave& Record() { return *Save::Instance().GetData<QuestSave>(); }
    // The processor works on the shared quest record and the fixture's player, with no quest
    // manager around it. The caller therefore has to do what follows completion itself: claim,
    // raise QuestClaimed, then dispose.
    std::unique_ptr<QuestProcessor> Make(const Quest& quest) {
        return QuestProcessorFactory::CreateQuestProcessor(quest, Record(), &ThePlayer());
    }
    // The quests after the camp, in chain order.
    std::vector<const Quest*> AfterTheCamp() const {
        // The pointers are borrowed from the chain, which keeps ownership, so they are good only
        // while the database stays loaded.
        std::vector<const Quest*> after;
        const int camp = Chain().GetQuestIndexById(kCamp);
        // A fatal ASSERT needs a function that returns void, so a missing camp is only recorded as
        // a failure here and the function still returns a list.
        EXPECT_GE(camp, 0);
        for (size_t i = static_cast<size_t>(camp) + 1; i < Chain().Quests().size(); ++i)
            after.push_back(Chain().Quests()[i].get());
        return after;
    }
    // The level is absolute, not a step. It is written to the save before the event goes out, so a
    // listener that reads the save finds the new level.
    static void RaiseNest(int level) {
        Progress().GetBaseSave().SetNestLevel(level);
        NestEvents::LevelledUp.Raise(level);
    }
    // Adds one to whatever level is stored: the first test sets the melee minion to 1, so its
    // single call brings it to 2. The save is changed before the event, as in RaiseNest.
    static void TrainMelee() {
        MinionSave& melee = Progress().GetBaseSave().GetMinionSave(AgentType::VexaMelee);
        melee.SetLevel(melee.Level() + 1);
        MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    }
};

TEST_F(ShippedProgressionQuestsTest, EachKindAfterTheCampFinishesOnWhatThePlayerDoesForIt) {
    // Where the camp leaves the player: break power 3, the nest built with its melee minion.
    Player::PlayerSave()->SetBreakPower(3);
    RaiseNest(1);
    Progress().GetBaseSave().GetMinionSave(AgentType::VexaMelee).SetLevel(1);
    // The bound is inclusive because the camp itself counts as done. With the camp at index 10
    // this claims eleven quests, in chain order.
    for (int i = 0; i <= Chain().GetQuestIndexById(kCamp); ++i)
        Record().ClaimQuest(Chain().Quests()[static_cast<size_t>(i)]->Id());

    // What the player does for each kind; the recruits' quest asks for nothing.
    struct Kind {
        // A type_index can be copied and compared, which a type_info held by value cannot, so the
        // rows can live in a vector.
        std::type_index type;
        std::string name;
        std::function<void(Player&)> play;
    };
    // Row i is compared with the i-th quest after the camp, so a quest added to the chain needs
    // its row at the same place. The rows also build on each other: squad power only recalculates
    // what the earlier rows raised. The closing check reads the squad power quest as after[7], the
    // eighth row.
    const std::vector<Kind> kinds = {
        {typeid(ReachGearPowerQuest), "gear power", [](Player& p) { p.IncreaseGearPower(); }},
        {typeid(ReachAiPowerQuest), "AI power", [](Player& p) { p.IncreaseAiPower(AiPowerType::Red); }},
        {typeid(RecruitMinionsQuest), "recruits", nullptr},
        {typeid(UpgradeNestLevelQuest), "nest level", [](Player&) { RaiseNest(2); }},
        {typeid(CompleteHuntQuest), "hunt",
         [](Player&) {
             // Another hunt is not this one.
             HuntState::HuntCompleted.Raise(HuntType::Mutagen);
             HuntState::HuntCompleted.Raise(HuntType::Meat);
         }},
        {typeid(ReachEvolutionQuest), "evolution", [](Player& p) { p.IncreaseEvolution(); }},
        {typeid(UpgradeMinionsQuest), "minion upgrades", [](Player&) { TrainMelee(); }},
        {typeid(ReachSquadPowerQuest), "squad power", [](Player&) { Player::UpdateSquadPower(); }},
        {typeid(CompleteEncounterQuest), "encounter",
         [](Player&) { EncounterEvents::Completed.Raise(EncounterType::SwampGang); }},
    };
    const std::vector<const Quest*> after = AfterTheCamp();
    // Fatal, because the loop below uses the index of one list to read the other.
    ASSERT_EQ(after.size(), kinds.size());
    for (size_t i = 0; i < after.size(); ++i) {
        const Quest& quest = *after[i];
        SCOPED_TRACE(quest.Description());
        // On a reference to a polymorphic object typeid gives the dynamic type, so the quest must
        // be exactly this class; a subclass would not match.
        ASSERT_EQ(std::type_index(typeid(quest)), kinds[i].type) << kinds[i].name << " expected here";
        auto processor = Make(quest);
        ASSERT_NE(processor, nullptr);
        // A row without a play function expects its quest to be complete as soon as the processor
        // is built.
        if (kinds[i].play != nullptr) {
            EXPECT_FALSE(processor->IsCompleted()) << kinds[i].name << " is done before the player did anything";
            int completions = 0;
            processor->Completed.Add(this, [&](QuestProcessor*) { ++completions; });
            kinds[i].play(ThePlayer());
            // At least one rather than exactly one: a kind may raise Completed more than once
            // while its step is played.
            EXPECT_GE(completions, 1) << kinds[i].name;
            // The handler writes to a counter local to this block, so it has to go before the
            // block ends; the claim below still uses the processor.
            processor->Completed.Remove(this);
        }
        EXPECT_TRUE(processor->IsCompleted()) << kinds[i].name;
        Record().ClaimQuest(quest.Id());
        // The record already holds the claim when the event goes out, and the processor it carries
        // is still alive. Disposing comes last for that reason.
        QuestEvents::QuestClaimed.Raise(processor.get());
        processor->Dispose();
    }
    // The chain's own steps are what bring the squad to its power.
    EXPECT_GE(SquadPowerCalculator::GetCurrentSquadPower(), after[7]->Requirement());
}

TEST_F(ShippedProgressionQuestsTest, TheMeatHuntsClaimOpensTheFirstRaidBeforeItsEncounterIsAskedFor) {
    const std::vector<std::string> raidQuests = Remote::RaidLoadQuestIds();
    ASSERT_FALSE(raidQuests.empty());
    // The first id in the raid list belongs to the first raid, and a negative index means that the
    // chain has no such quest.
    const int opens = Chain().GetQuestIndexById(raidQuests.front());
    ASSERT_GE(opens, 0) << "no quest of the chain opens the first raid";
    const Quest* quest = Chain().GetQuest(opens);
    // This has to be fatal: the static_cast on the next line is valid only once the quest is known
    // to be a hunt.
    ASSERT_NE(dynamic_cast<const CompleteHuntQuest*>(quest), nullptr);
    EXPECT_EQ(static_cast<const CompleteHuntQuest*>(quest)->Type(), HuntType::Meat);
    for (size_t i = 0; i < Chain().Quests().size(); ++i) {
        if (dynamic_cast<const CompleteEncounterQuest*>(Chain().Quests()[i].get()) == nullptr) continue;
        // Strictly later in the chain, and checked for each encounter quest, not just the first
        // one found.
        EXPECT_GT(static_cast<int>(i), opens) << "an encounter is asked for before its raid can be reached";
    }
    // The later raids stay shut for this chain.
    for (size_t i = 1; i < raidQuests.size(); ++i)
        EXPECT_LT(Chain().GetQuestIndexById(raidQuests[i]), 0) << raidQuests[i];
}

TEST_F(ShippedProgressionQuestsTest, TheChainsFirstQuestsKeepTheirIdsAndOrder) {
    const std::vector<std::string> first = {"0b6f2a1e-7c4d-4e8a-9f35-2d1c8b7a6e01",
                                            "5e9d3c2b-1a0f-4b7e-8d6c-3f2e1a0b9c02",
                                            "c81f4a2d-9e3b-4c6a-b7d0-5a2e8f1c3b04",
                                            "e5b3d7a9-1c2f-4e8d-a6b0-9d4c2f7e1a05",
                                            "f2a6c9e1-4d8b-4a3c-9e7f-6b1d3a5c8e06",
                                            "a47c1e90-3b2d-4f6a-b8e5-9c0d1f2e3a03",
                                            "e97cfeb0-1cfb-42df-949b-807f726332ae",
                                            "685da9eb-c6b9-41bb-9dd9-c01d05d79da3",
                                            "3d371c54-dff3-4195-8e74-603a894c75e2",
                                            "3e4f7996-0b71-4c70-b8b3-a11d7d64ddac",
                                            kCamp};
    // Guards the indexing below and also asks for more than the eleven listed ids, so the chain
    // has to go on after the camp.
    ASSERT_GT(Chain().Quests().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(Chain().Quests()[i]->Id(), first[i]) << i;
}

}  // namespace
}  // namespace vexa::test
