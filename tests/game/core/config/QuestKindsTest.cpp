// Every quest kind read from an authored chain: the common fields with their defaults, each kind's own fields, and
// the whole requirement the have-resources quest reports.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>

#include "framework/utils/Random.h"
#include "game/core/config/QuestsDatabase.h"
#include "game/core/config/quests/ClearBreakablesQuest.h"
#include "game/core/config/quests/CollectItemQuest.h"
#include "game/core/config/quests/CompleteEncounterQuest.h"
#include "game/core/config/quests/CompleteHuntQuest.h"
#include "game/core/config/quests/ConstructBuildingQuest.h"
#include "game/core/config/quests/DestroyBreakableQuest.h"
#include "game/core/config/quests/ExploreAreaQuest.h"
#include "game/core/config/quests/HaveResourcesQuest.h"
#include "game/core/config/quests/KillSpecificEnemiesQuest.h"
#include "game/core/config/quests/PayResourceAtConstructionQuest.h"
#include "game/core/config/quests/PointOfInterestQuest.h"
#include "game/core/config/quests/ReachAiPowerQuest.h"
#include "game/core/config/quests/ReachBreakPowerQuest.h"
#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/core/config/quests/ReachSquadPowerQuest.h"
#include "game/core/config/quests/RecruitMinionsQuest.h"
#include "game/core/config/quests/UpgradeMinionsQuest.h"
#include "game/core/config/quests/UpgradeNestLevelQuest.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class QuestKindsTest : public ConfigFixture {};

template <class K>
const K& As(const Quest* quest) {
    const K* kind = dynamic_cast<const K*>(quest);
    EXPECT_NE(kind, nullptr) << (quest != nullptr ? typeid(*quest).name() : "none");
    static const K empty{};
    return kind != nullptr ? *kind : empty;
}

TEST_F(QuestKindsTest, EveryKindReadsItsOwnFieldsAndKeepsTheCommonDefaults) {
    auto* chain = LoadAsset<QuestsDatabase>("assets/kinds.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
        {"$type": "ClearBreakablesQuest", "_id": "k0", "_breakablesCollectionId": "rocks"},
        {"$type": "CollectItemQuest", "_id": "k1"},
        {"$type": "CompleteEncounterQuest", "_id": "k2", "_type": "GPJeep"},
        {"$type": "CompleteHuntQuest", "_id": "k3", "_type": "Seeds"},
        {"$type": "ConstructBuildingQuest", "_id": "k4", "_buildingType": "BreakPowerStation", "_requirement": 2},
        {"$type": "DestroyBreakableQuest", "_id": "k5", "_questObjectId": "BlockerWoodenFence", "_loopBreakableBlink": true},
        {"$type": "ExploreAreaQuest", "_id": "k6", "_areaType": "Jungle"},
        {"$type": "HaveResourcesQuest", "_id": "k7", "_type": "Metal", "_requirement": 50},
        {"$type": "KillSpecificEnemiesQuest", "_id": "k8", "_spawnerQuestId": "KeyKeeperBoss"},
        {"$type": "PayResourceAtConstructionQuest", "_id": "k9", "_resourceType": "Glass", "_buildingType": "MeatConverter"},
        {"$type": "PointOfInterestQuest", "_id": "k10", "_pointOfInterestId": "EggPOI", "_completeOnReveal": true},
        {"$type": "ReachAiPowerQuest", "_id": "k11"},
        {"$type": "ReachBreakPowerQuest", "_id": "k12"},
        {"$type": "ReachEvolutionQuest", "_id": "k13"},
        {"$type": "ReachGearPowerQuest", "_id": "k14"},
        {"$type": "ReachSquadPowerQuest", "_id": "k15"},
        {"$type": "RecruitMinionsQuest", "_id": "k16"},
        {"$type": "UpgradeMinionsQuest", "_id": "k17"},
        {"$type": "UpgradeNestLevelQuest", "_id": "k18", "_helpers": 5, "_cinematicPlayback": "OnQuestClaim",
         "_cinematic": "HatchOpen", "_canExpire": true, "_bringMinions": true, "_healPlayerOnComplete": true,
         "_cameraStayDuration": 3.0, "_description": "Grow the nest"}]}})");
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->Quests().size(), 19u);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);

    const auto& q = chain->Quests();
    EXPECT_EQ(As<ClearBreakablesQuest>(q[0].get()).BreakablesCollectionId(), "rocks");
    EXPECT_EQ(As<CollectItemQuest>(q[1].get()).ItemType(), CurrencyType::PteroKey);
    EXPECT_EQ(As<CompleteEncounterQuest>(q[2].get()).Type(), EncounterType::GPJeep);
    EXPECT_EQ(As<CompleteHuntQuest>(q[3].get()).Type(), HuntType::Seeds);
    EXPECT_EQ(As<ConstructBuildingQuest>(q[4].get()).BuildingType(), BuildingType::BreakPowerStation);
    EXPECT_EQ(q[4]->Requirement(), 2);
    EXPECT_EQ(As<DestroyBreakableQuest>(q[5].get()).QuestObjectId(), UniqueWorldObjectId::BlockerWoodenFence);
    EXPECT_TRUE(As<DestroyBreakableQuest>(q[5].get()).LoopBreakableBlink());
    EXPECT_EQ(As<ExploreAreaQuest>(q[6].get()).AreaType(), AreaType::Jungle);
    EXPECT_EQ(As<HaveResourcesQuest>(q[7].get()).Type(), CurrencyType::Metal);
    EXPECT_TRUE(As<HaveResourcesQuest>(q[7].get()).onlyCountNewPickups);
    EXPECT_EQ(As<KillSpecificEnemiesQuest>(q[8].get()).SpawnerQuestId(), "KeyKeeperBoss");
    EXPECT_EQ(As<PayResourceAtConstructionQuest>(q[9].get()).ResourceType(), CurrencyType::Glass);
    EXPECT_EQ(As<PayResourceAtConstructionQuest>(q[9].get()).BuildingType(), BuildingType::MeatConverter);
    EXPECT_EQ(As<PointOfInterestQuest>(q[10].get()).PointOfInterestId(), PointOfInterestId::EggPOI);
    EXPECT_TRUE(As<PointOfInterestQuest>(q[10].get()).CompleteOnReveal());
    As<ReachAiPowerQuest>(q[11].get());
    As<ReachBreakPowerQuest>(q[12].get());
    As<ReachEvolutionQuest>(q[13].get());
    As<ReachGearPowerQuest>(q[14].get());
    As<ReachSquadPowerQuest>(q[15].get());
    As<RecruitMinionsQuest>(q[16].get());
    As<UpgradeMinionsQuest>(q[17].get());

    // The common fields left out keep their defaults.
    const Quest& plain = *q[12];
    EXPECT_EQ(plain.Requirement(), 1);
    EXPECT_FLOAT_EQ(plain.CameraStayDuration(), 1.5f);
    EXPECT_EQ(plain.CinematicPlayback(), QuestCinematicPlayback::DontPlay);
    EXPECT_EQ(plain.Cinematic(), CinematicType::Unset);
    EXPECT_FALSE(plain.ShowPointer() || plain.PanCamera() || plain.ShowFloatingArrow());
    EXPECT_FALSE(plain.CanExpire() || plain.BringMinions() || plain.HealPlayerOnComplete());

    const Quest& full = As<UpgradeNestLevelQuest>(q[18].get());
    EXPECT_TRUE(full.ShowPointer());
    EXPECT_FALSE(full.PanCamera());
    EXPECT_TRUE(full.ShowFloatingArrow());
    EXPECT_EQ(full.CinematicPlayback(), QuestCinematicPlayback::OnQuestClaim);
    EXPECT_EQ(full.Cinematic(), CinematicType::HatchOpen);
    EXPECT_TRUE(full.CanExpire() && full.BringMinions() && full.HealPlayerOnComplete());
    EXPECT_FLOAT_EQ(full.CameraStayDuration(), 3.0f);
    EXPECT_EQ(full.Description(), "Grow the nest");
}

// The banner shows the whole amount, not what is left after what the player owns.
TEST_F(QuestKindsTest, AHaveResourcesQuestRequiresItsWholeAmountOfOneCurrency) {
    auto* chain = LoadAsset<QuestsDatabase>("assets/have.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
        {"$type": "HaveResourcesQuest", "_id": "h", "_type": "Glass", "_requirement": 30, "onlyCountNewPickups": false}]}})");
    ASSERT_NE(chain, nullptr);
    auto& quest = const_cast<HaveResourcesQuest&>(As<HaveResourcesQuest>(chain->GetQuest("h")));
    EXPECT_FALSE(quest.onlyCountNewPickups);
    IResourceRequirementProvider& provider = quest;
    EXPECT_EQ(provider.GetRequirement(), (std::map<CurrencyType, int>{{CurrencyType::Glass, 30}}));
    EXPECT_TRUE(provider.IsRequirementActive());
}

TEST_F(QuestKindsTest, GeneratedIdsAreLowerCaseGuidTextsAndDiffer) {
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        RecruitMinionsQuest quest;
        quest.Generate();
        EXPECT_TRUE(std::regex_match(quest.Id(), guid)) << quest.Id();
        seen.insert(quest.Id());
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST_F(QuestKindsTest, GeneratedIdsDoNotRepeatWhenTheGameIsSeededAgain) {
    RecruitMinionsQuest first, second;
    Random::InitState(5);
    first.Generate();
    Random::InitState(5);
    second.Generate();
    EXPECT_NE(first.Id(), second.Id());
}

}  // namespace
}  // namespace vexa::test
