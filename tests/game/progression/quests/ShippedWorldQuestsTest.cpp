// The world-object quests the game ships: the demo chain's quests of those kinds, played on the quest objects and the
// camp cut out of the base scene. Each kind is in the chain, none is done before its objects are, each finishes by
// what the player does to them, and all stay done after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/actors/breakables/BreakableObject.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/core/config/quests/ClearBreakablesQuest.h"
#include "game/core/config/quests/CollectItemQuest.h"
#include "game/core/config/quests/DestroyBreakableQuest.h"
#include "game/core/config/quests/KillSpecificEnemiesQuest.h"
#include "game/core/config/quests/PointOfInterestQuest.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/loot/LootObject.h"
#include "game/core/world/PointOfInterest.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/quests/processors/ClearBreakablesQuestProcessor.h"
#include "game/progression/quests/processors/CollectItemQuestProcessor.h"
#include "game/progression/world/ObjectLocker.h"
#include "game/progression/world/QuestBreakablesCollection.h"
#include "game/progression/world/QuestItemSpawner.h"
#include "tests/game/progression/quests/WorldQuestFixture.h"

namespace vexa::test {
namespace {

class ShippedWorldQuestsTest : public WorldQuestFixture {
protected:
    // The base's quest objects (ids 200-299) and its enemy camp's spawners, without sounds and the camp's hazards.
    static std::string QuestObjects() {
        const nlohmann::json base = nlohmann::json::parse(GameContent("scenes/__VexaBase.json"), nullptr, false);
        EXPECT_FALSE(base.is_discarded());
        if (base.is_discarded()) return "{}";
        std::set<int> kept;
        nlohmann::json scene = {{"objects", nlohmann::json::array()}};
        for (const nlohmann::json& o : base["objects"]) {
            const int id = o["id"].get<int>();
            const int parent = o.value("parent", 0);
            const bool spawner =
                o.value("components", nlohmann::json::array()).dump().find("AgentSpawner") != std::string::npos;
            if (!(id >= 200 && id < 300) && !kept.contains(parent) && !spawner) continue;
            kept.insert(id);
            nlohmann::json copy = o;
            if (!kept.contains(parent)) copy.erase("parent");
            for (nlohmann::json& c : copy["components"]) {
                if (!c.contains("fields")) continue;
                c["fields"].erase("_hitSfx");
                c["fields"].erase("_destroySfx");
            }
            scene["objects"].push_back(copy);
        }
        return scene.dump();
    }

    // The shipped chain's quests, as the list's members without the brackets.
    static std::string ShippedQuests() {
        const nlohmann::json chain =
            nlohmann::json::parse(GameContent("assets/config/QuestsDatabase.json"), nullptr, false);
        EXPECT_FALSE(chain.is_discarded());
        if (chain.is_discarded()) return "";
        const std::string list = chain["fields"]["_quests"].dump();
        return list.substr(1, list.size() - 2);
    }

    void SetUp() override {
        WorldQuestFixture::SetUp();
        LoadChain(ShippedQuests());
        Start();
    }
    // The base's quest objects over what was stored, with their lockers set up as the level does.
    void Start() {
        Run(QuestObjects());
        for (ObjectLocker* locker : Registry().GetObjectLockers())
            locker->Init();
    }
    // As the chain claims a quest.
    static void Claim(QuestProcessor& processor) {
        Record().ClaimQuest(processor.Quest().Id());
        QuestEvents::QuestClaimed.Raise(&processor);
    }

    static WorldObjectRegistry& Registry() { return *WorldObjectRegistry::Instance(); }
    void Break(BreakableObject* breakable) {
        ASSERT_NE(breakable, nullptr);
        Hit(*breakable, breakable->MaxHealth());
        EXPECT_TRUE(breakable->IsDestroyed()) << breakable->sceneObject().name();
    }
    // What the player does to the quest's objects.
    void Play(const Quest& quest) {
        if (const auto* destroy = dynamic_cast<const DestroyBreakableQuest*>(&quest)) {
            Break(Registry().GetBreakableWithId(destroy->QuestObjectId()));
        } else if (const auto* clear = dynamic_cast<const ClearBreakablesQuest*>(&quest)) {
            QuestBreakablesCollection* collection =
                ClearBreakablesQuestProcessor::FindCollection(clear->BreakablesCollectionId());
            ASSERT_NE(collection, nullptr);
            for (engine::Transform* member : collection->GetTargetTransforms())
                Break(member->sceneObject().GetComponent<BreakableObject>());
        } else if (const auto* kill = dynamic_cast<const KillSpecificEnemiesQuest*>(&quest)) {
            for (AgentSpawner* spawner : Registry().GetAs<Spawner, AgentSpawner>(false))
                if (spawner->SpawnerQuestId() == kill->SpawnerQuestId()) spawner->OnComplete();
        } else if (const auto* visit = dynamic_cast<const PointOfInterestQuest*>(&quest)) {
            PointOfInterest* point = Registry().GetPointOfInterest(visit->PointOfInterestId());
            ASSERT_NE(point, nullptr);
            point->PlayerEntered();
        } else if (const auto* collect = dynamic_cast<const CollectItemQuest*>(&quest)) {
            QuestItemSpawner* spawner = CollectItemQuestProcessor::FindSpawner(collect->ItemType());
            ASSERT_NE(spawner, nullptr);
            ASSERT_NE(spawner->Item(), nullptr);
            spawner->Item()->Collect();
        }
    }
    static std::string KindOf(const Quest& quest) {
        if (dynamic_cast<const DestroyBreakableQuest*>(&quest) != nullptr) return "destroy";
        if (dynamic_cast<const ClearBreakablesQuest*>(&quest) != nullptr) return "clear";
        if (dynamic_cast<const KillSpecificEnemiesQuest*>(&quest) != nullptr) return "kill";
        if (dynamic_cast<const PointOfInterestQuest*>(&quest) != nullptr) return "visit";
        if (dynamic_cast<const CollectItemQuest*>(&quest) != nullptr) return "collect";
        return "";
    }
};

TEST_F(ShippedWorldQuestsTest, EachWorldObjectKindIsInTheChainAndFinishesByPlayingItsObjects) {
    // No quest item lies about before its quest comes up.
    EXPECT_EQ(engine::FindObjectsOfType<LootObject>().size(), 0u);
    std::set<std::string> kinds;
    for (const auto& quest : resources->QuestsDatabase()->Quests()) {
        const std::string kind = KindOf(*quest);
        if (kind.empty()) {
            Record().ClaimQuest(quest->Id());
            continue;
        }
        kinds.insert(kind);
        SCOPED_TRACE(quest->Id());
        auto processor = Make(quest->Id());
        ASSERT_NE(processor, nullptr);
        EXPECT_FALSE(processor->IsCompleted()) << kind << " is done before anything was played";
        Play(*quest);
        EXPECT_TRUE(processor->IsCompleted()) << kind;
        processor.reset();
        // Done for good: in the world's records, or in the quest record's counter until the claim.
        Start();
        auto again = Make(quest->Id());
        EXPECT_TRUE(again->IsCompleted()) << kind << " after a restart";
        Claim(*again);
    }
    EXPECT_EQ(kinds.size(), 5u) << "the chain lacks a world-object kind";
}

}  // namespace
}  // namespace vexa::test
