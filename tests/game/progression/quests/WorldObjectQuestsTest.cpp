// The quest kinds about objects placed in the base: a breakable, a collection of breakables, a group of enemy
// spawners, a point of interest and a quest item. Each counts its objects once, also those done before the quest
// began and across a restart, and a quest whose object is missing never holds the chain up.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/player/Player.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/actors/world/PointOfInterestTrigger.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/loot/LootObject.h"
#include "game/core/world/PointOfInterest.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/processors/ClearBreakablesQuestProcessor.h"
#include "game/progression/quests/processors/CollectItemQuestProcessor.h"
#include "game/progression/quests/processors/DestroyBreakableQuestProcessor.h"
#include "game/progression/quests/processors/KillSpecificEnemiesQuestProcessor.h"
#include "game/progression/quests/processors/PointOfInterestQuestProcessor.h"
#include "game/progression/world/QuestBreakablesCollection.h"
#include "game/progression/world/QuestItemSpawner.h"
#include "tests/game/progression/quests/WorldQuestFixture.h"

namespace vexa::test {

// Counts the calls a point of interest makes through its authored lists.
class PointCallCounter : public engine::Component {
public:
    int starts = 0, beforeReveals = 0, reveals = 0, completes = 0;
    void Start_() { ++starts; }
    void BeforeReveal() { ++beforeReveals; }
    void Reveal() { ++reveals; }
    void Complete() { ++completes; }
    // The scene text names these methods as strings, so the names here and those passed to call()
    // in Point must stay the same.
    static void Reflect(engine::TypeBuilder<PointCallCounter>& t) {
        t.Method("Start_", &PointCallCounter::Start_)
            .Method("BeforeReveal", &PointCallCounter::BeforeReveal)
            .Method("Reveal", &PointCallCounter::Reveal)
            .Method("Complete", &PointCallCounter::Complete);
    }
};

namespace {

// Registers the component before the tests run, under the type name that the scene text in Point
// uses.
const engine::TypeRegistrar<PointCallCounter> counterRegistrar("PointCallCounter");

// The members of a quest list without its brackets, as LoadChain takes them. Most kinds have a
// quest that can be met and one or more that cannot: the rubble has three members against a
// requirement of 5, the camp three spawners against 4, and Boat, nowhere, TunnelPOI and Valve are
// not in the base at all. BoatPOI is there, but inactive.
constexpr const char* kChain = R"(
    {"$type": "DestroyBreakableQuest", "_id": "destroy", "_questObjectId": "BlockerBaseBarrier", "_requirement": 1},
    {"$type": "DestroyBreakableQuest", "_id": "destroy-missing", "_questObjectId": "Boat", "_requirement": 1},
    {"$type": "ClearBreakablesQuest", "_id": "clear", "_breakablesCollectionId": "rubble", "_requirement": 3},
    {"$type": "ClearBreakablesQuest", "_id": "clear-too-many", "_breakablesCollectionId": "rubble",
     "_requirement": 5},
    {"$type": "ClearBreakablesQuest", "_id": "clear-missing", "_breakablesCollectionId": "nowhere",
     "_requirement": 2},
    {"$type": "KillSpecificEnemiesQuest", "_id": "kill", "_spawnerQuestId": "camp", "_requirement": 3},
    {"$type": "KillSpecificEnemiesQuest", "_id": "kill-too-many", "_spawnerQuestId": "camp", "_requirement": 4},
    {"$type": "PointOfInterestQuest", "_id": "visit", "_pointOfInterestId": "EggPOI", "_requirement": 1},
    {"$type": "PointOfInterestQuest", "_id": "visit-hidden", "_pointOfInterestId": "BoatPOI", "_requirement": 1},
    {"$type": "PointOfInterestQuest", "_id": "visit-missing", "_pointOfInterestId": "TunnelPOI",
     "_requirement": 1},
    {"$type": "PointOfInterestQuest", "_id": "reveal", "_pointOfInterestId": "EggPOI", "_requirement": 1,
     "_completeOnReveal": true},
    {"$type": "CollectItemQuest", "_id": "collect", "_itemType": "Crank", "_requirement": 1},
    {"$type": "CollectItemQuest", "_id": "collect-missing", "_itemType": "Valve", "_requirement": 1})";

// With 10 health, the Hit of 10 used throughout the tests breaks a crate in one blow.
constexpr const char* kHealth = R"("_overrideMaxHealth": true, "_maxHealth": 10)";

// The uid is made from the object id, so id 6 gives "spawner-6" and each spawner has its own
// identity to be stored under. The id is also used for the reference from the spawner to the
// savable component on the same object.
std::string SpawnerObject(int id, const std::string& questId, float x) {
    const std::string n = std::to_string(id);
    return R"({"id": )" + n + R"(, "name": "Spawner)" + n + R"(", "transform": {"position": [)" + std::to_string(x) +
           R"(, 0, -20]}, "components": [{"type": "SavableUniqueObject", "fields": {"_uid": "spawner-)" + n +
           R"("}}, {"type": "AgentSpawner", "fields": {"_agentType": "HumanAxe", "_spawnerQuestId": ")" + questId +
           R"(", "_savableUniqueObject": {"object": )" + n + R"(, "component": "SavableUniqueObject"}}}]})";
}

// The poi text serves both as the object's name and as the point's id, so it has to be a valid
// PointOfInterestId name. With active false the object is in the scene but hidden.
std::string Point(int id, const std::string& poi, bool active) {
    const std::string n = std::to_string(id);
    // Each authored list gets a single entry that calls the counter on this same object, so one
    // run of a list adds exactly one to its count.
    auto call = [&](const char* method) {
        return R"([{"object": )" + n + R"(, "component": "PointCallCounter", "method": ")" + method + R"("}])";
    };
    return R"({"id": )" + n + R"(, "name": ")" + poi + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "transform": {"position": [0, 0, 10]}, "components": [{"type": "PointCallCounter"},
           {"type": "PointOfInterestTrigger"},
           {"type": "PointOfInterest", "fields": {"_id": ")" +
           poi + R"(", "_onStart": )" + call("Start_") + R"(, "_beforeReveal": )" + call("BeforeReveal") +
           R"(, "_onReveal": )" + call("Reveal") + R"(, "_onComplete": )" + call("Complete") + "}}]}";
}

class WorldObjectQuestsTest : public WorldQuestFixture {
protected:
    // The chain is loaded before the first run of the base, and Restart leaves it alone, so quests
    // keep their definitions across restarts.
    void SetUp() override {
        WorldQuestFixture::SetUp();
        LoadChain(kChain);
        Restart();
    }
    // Builds the base again over what was stored and refills crates: index 0 is the barrier, 1 to
    // 3 the rubble. Pointers taken from the earlier run must not be used afterwards, which is why
    // the tests drop their processor first and look objects up again.
    void Restart() { crates = Run(Base()); }
    // Roots: the barrier (1), three rubble crates (2-4) and their collection (5) with an empty entry, three camp
    // spawners and one of another group (6-9), the egg point (10), a hidden boat point (11) and the crank's spawner
    // (12).
    static std::string Base() {
        // The objects refer to each other by number, so an id changed here must also change in the
        // references: the collection names 2 to 4, and the crank's spawner names itself. The tests
        // also rely on the order and on the rubble's x positions.
        return Scene({
            Crate(1, "barrier", std::string(R"("_questObjectId": "BlockerBaseBarrier", )") + kHealth),
            Crate(2, "rubble-2", kHealth, 4.0f),
            Crate(3, "rubble-3", kHealth, 6.0f),
            Crate(4, "rubble-4", kHealth, 8.0f),
            R"({"id": 5, "name": "Rubble", "components": [{"type": "QuestBreakablesCollection", "fields": {
                "_breakablesCollectionId": "rubble", "_breakableObjects": [{"object": 2, "component": "BreakableObject"},
                null, {"object": 3, "component": "BreakableObject"}, {"object": 4, "component": "BreakableObject"}]}}]})",
            SpawnerObject(6, "camp", -6.0f),
            SpawnerObject(7, "camp", 0.0f),
            SpawnerObject(8, "camp", 6.0f),
            SpawnerObject(9, "other", 12.0f),
            Point(10, "EggPOI", true),
            Point(11, "BoatPOI", false),
            R"({"id": 12, "name": "CrankSpawner", "transform": {"position": [0, 0, -10]}, "components": [
                {"type": "SavableUniqueObject", "fields": {"_uid": "crank"}},
                {"type": "QuestItemSpawner", "fields": {"_itemType": "Crank",
                    "_savableUniqueObject": {"object": 12, "component": "SavableUniqueObject"}}}]})",
        });
    }

    static QuestBreakablesCollection* Rubble() { return engine::FindObjectOfType<QuestBreakablesCollection>(); }
    // The index follows the order in the scene: 0 to 2 are the camp's spawners and 3 is the one of
    // the other group. An index past the end throws instead of reading beyond the list.
    static AgentSpawner* SpawnerAt(int index) {
        return WorldObjectRegistry::Instance()->GetAs<Spawner, AgentSpawner>(false).at(index);
    }
    static PointOfInterest* Egg() {
        return WorldObjectRegistry::Instance()->GetPointOfInterest(PointOfInterestId::EggPOI);
    }
    static PointCallCounter* EggCalls() { return Egg()->sceneObject().GetComponent<PointCallCounter>(); }
    static QuestItemSpawner* Crank() { return CollectItemQuestProcessor::FindSpawner(CurrencyType::Crank); }

    // Completed events the processor raises from now on.
    int* CountCompletions(QuestProcessor& processor) {
        // The counter's address doubles as the listener's key, so several processors can be
        // counted in one test without clashing. Completions raised before this call are not seen.
        auto* count = &completions.emplace_back(0);
        processor.Completed.Add(count, [count](QuestProcessor*) { ++*count; });
        return count;
    }

    std::vector<BreakableObject*> crates;
    // A deque keeps its elements in place when it grows at the end. Callers and handlers hold
    // pointers to these counters, which a growing vector could leave dangling.
    std::deque<int> completions;
};

TEST_F(WorldObjectQuestsTest, TheChainBuildsEachWorldObjectKindsOwnProcessor) {
    const struct {
        const char* id;
        const std::type_info& type;
    } cases[] = {
        {"destroy", typeid(DestroyBreakableQuestProcessor)}, {"clear", typeid(ClearBreakablesQuestProcessor)},
        {"kill", typeid(KillSpecificEnemiesQuestProcessor)}, {"visit", typeid(PointOfInterestQuestProcessor)},
        {"collect", typeid(CollectItemQuestProcessor)},
    };
    for (const auto& c : cases) {
        auto processor = Make(c.id);
        ASSERT_NE(processor, nullptr) << c.id;
        // The dynamic type is wanted here, and typeid gives it only through a reference or
        // dereferenced pointer to a polymorphic class, not through the smart pointer itself.
        const QuestProcessor& built = *processor;
        EXPECT_EQ(typeid(built), c.type) << c.id;
    }
}

TEST_F(WorldObjectQuestsTest, QuestsWhoseObjectIsMissingOrCannotMeetTheRequirementAreDoneAtOnce) {
    for (const char* id : {"destroy-missing", "clear-too-many", "clear-missing", "kill-too-many", "visit-hidden",
                           "visit-missing", "collect-missing"}) {
        auto processor = Make(id);
        ASSERT_NE(processor, nullptr) << id;
        EXPECT_TRUE(processor->IsCompleted()) << id;
        // The progress is filled up to the requirement rather than to what exists: clear-too-many
        // stands at 5 although its collection has three members.
        EXPECT_EQ(Record().QuestProgress()->Progress(), processor->Quest().Requirement()) << id;
        // Tapping such a quest must also work when there is no object to show.
        processor->OnQuestSelection();
    }
    // None of these quests concerns the egg point, so its start list must not have run.
    EXPECT_EQ(EggCalls()->starts, 0);
}

TEST_F(WorldObjectQuestsTest, ADestroyQuestCountsItsBreakableOnceAndFindsItBrokenAfterARestart) {
    auto quest = Make("destroy");
    ASSERT_NE(quest, nullptr);
    int* completed = CountCompletions(*quest);
    EXPECT_EQ(quest->GetProgressStr(), "0/1");
    EXPECT_EQ(quest->GetTarget(), &crates[0]->transform());
    EXPECT_EQ(static_cast<DestroyBreakableQuestProcessor&>(*quest).GetObject(), crates[0]);

    Hit(*crates[0], 10);
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(*completed, 1);
    // The crate is already broken, so a further hit must not complete the quest a second time.
    Hit(*crates[0], 10);
    EXPECT_EQ(*completed, 1);

    // The processor is tied to objects of the current run, so it goes before the base is rebuilt.
    quest.reset();
    Restart();
    // Nothing is hit in this run, so the new processor has to find the quest done from stored
    // state, not from an event.
    auto again = Make("destroy");
    EXPECT_TRUE(again->IsCompleted()) << "the barrier broke in the last run";
}

TEST_F(WorldObjectQuestsTest, ADestroyQuestShowsItsBreakableWhenTappedAndWhenBreakPowerRises) {
    auto quest = Make("destroy");
    quest->OnQuestSelection();
    // The pan takes a number of frames; only after it has settled does the list of revealed
    // targets hold the result.
    SettleCamera();
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], &crates[0]->transform());

    // The chain shows it again as soon as more break power is gained.
    LoadChain(R"({"$type": "DestroyBreakableQuest", "_id": "destroy", "_questObjectId": "BlockerBaseBarrier",
                  "_requirement": 1})");
    // The chain was cut down to this one quest so that the manager has it as its current quest
    // once the game starts.
    auto* manager = engine::SceneObject::Create("Quests")->AddComponent<QuestManager>();
    manager->Init(nullptr, Record());
    manager->StartGame();
    Frames(3);
    ASSERT_NE(manager->CurrentQuest(), nullptr);
    // Forgets the reveals made so far, so that the single entry expected below can come only from
    // the gain in break power.
    revealed.clear();
    Player::BreakPowerGained.Raise();
    SettleCamera();
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], &crates[0]->transform());
}

TEST_F(WorldObjectQuestsTest, ACollectionKeepsItsRealMembersAndMarksTheirMidpoint) {
    QuestBreakablesCollection* rubble = Rubble();
    ASSERT_NE(rubble, nullptr);
    // The authored list has four entries, one of them null. The empty one is dropped and does not
    // count towards the total.
    EXPECT_EQ(rubble->ObjectCount(), 3);
    const std::vector<engine::Transform*> members{&crates[1]->transform(), &crates[2]->transform(),
                                                  &crates[3]->transform()};
    EXPECT_EQ(rubble->GetTargetTransforms(), members);
    engine::Transform* marker = rubble->RevealTarget();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->sceneObject().name(), "Reveal_Target");
    EXPECT_EQ(marker->parent(), &rubble->transform());
    // The members stand at x 4, 6 and 8, which puts the middle at 6; all of them lie at z 0.
    EXPECT_FLOAT_EQ(marker->position().x, 6.0f);
    EXPECT_FLOAT_EQ(marker->position().z, 0.0f);

    int broken = 0;
    rubble->ObjectBroken.Add(&broken, [&broken] { ++broken; });
    Hit(*crates[1], 10);
    // A second hit on the same broken crate. With the barrier's hit below, three hits must still
    // give one event and a count of one.
    Hit(*crates[1], 10);
    Hit(*crates[0], 10);  // not a member
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(rubble->GetBrokenObjectsCount(), 1);
}

TEST_F(WorldObjectQuestsTest, AClearQuestCountsEachMemberOnceAlsoThoseBrokenBeforeItAndAfterARestart) {
    // No processor is listening yet, so the 1/3 below can only come from reading the collection's
    // state when the processor is built.
    Hit(*crates[1], 10);  // before the quest is current
    auto quest = Make("clear");
    EXPECT_EQ(quest->GetProgressStr(), "1/3");
    // A quest with several objects has no single target; its markers come from GetTargets, which
    // still lists all three members after one is broken.
    EXPECT_EQ(quest->GetTarget(), nullptr);
    EXPECT_EQ(quest->GetTargets().size(), 3u) << "the broken member is still marked";
    Hit(*crates[2], 10);
    EXPECT_EQ(quest->GetProgressStr(), "2/3");

    quest.reset();
    Restart();
    auto again = Make("clear");
    // Attached after the processor has taken up its 2/3, so the one completion counted belongs to
    // the last crate.
    int* completed = CountCompletions(*again);
    EXPECT_EQ(again->GetProgressStr(), "2/3");
    Hit(*crates[3], 10);
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_EQ(*completed, 1);
    // The quest record must agree with the processor, since the record is what outlives it.
    EXPECT_EQ(Record().QuestProgress()->Progress(), 3);
}

TEST_F(WorldObjectQuestsTest, AClearQuestShowsTheMidpointOfItsCollection) {
    auto quest = Make("clear");
    quest->OnQuestSelection();
    SettleCamera();
    ASSERT_EQ(revealed.size(), 1u);
    // The camera goes to the marker the collection made at its middle, not to any one crate.
    EXPECT_EQ(revealed[0], Rubble()->RevealTarget());
}

TEST_F(WorldObjectQuestsTest, AKillQuestCountsEachSpawnerOfItsGroupOnceAndResumesAfterARestart) {
    // Finished while no quest listens, so it has to be found by looking at the group. The count
    // then runs 1/3 here, 2/3 with spawner 1, no change for spawner 3, and 3/3 with spawner 2
    // after the restart.
    SpawnerAt(0)->OnComplete();  // before the quest is current
    auto quest = Make("kill");
    EXPECT_EQ(quest->GetProgressStr(), "1/3");
    EXPECT_EQ(quest->GetTarget(), nullptr);
    SpawnerAt(1)->OnComplete();
    SpawnerAt(3)->OnComplete();  // another group
    EXPECT_EQ(quest->GetProgressStr(), "2/3");

    quest.reset();
    Restart();
    auto again = Make("kill");
    int* completed = CountCompletions(*again);
    EXPECT_EQ(again->GetProgressStr(), "2/3");
    SpawnerAt(2)->OnComplete();
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_EQ(*completed, 1);
    // Nothing is left to show.
    again->OnQuestSelection();
    // Waits even though no pan is expected, so that one starting late would still be caught.
    SettleCamera();
    EXPECT_TRUE(revealed.empty());
}

TEST_F(WorldObjectQuestsTest, AVisitQuestStartsItsPointAndCountsTheFirstEntryOnly) {
    auto quest = Make("visit");
    // Building the processor is enough to run the point's start list; no selection or camera move
    // is needed.
    EXPECT_EQ(EggCalls()->starts, 1);
    EXPECT_FALSE(quest->IsCompleted());
    EXPECT_EQ(quest->GetTarget(), &Egg()->transform());

    // The event is static and carries an id, so the processor hears entries to other points and
    // has to ignore them.
    PointOfInterest::PointOfInterestEntered.Raise(PointOfInterestId::BoatPOI);
    EXPECT_FALSE(quest->IsCompleted());
    Egg()->PlayerEntered();
    EXPECT_TRUE(quest->IsCompleted());
    Egg()->PlayerLeft();
    Egg()->PlayerEntered();
    EXPECT_EQ(EggCalls()->completes, 1) << "a second visit before the claim runs the point's completion again";
    // Coming back must not push the progress past the requirement of 1.
    EXPECT_EQ(quest->Progress(), 1);
}

TEST_F(WorldObjectQuestsTest, ThePointsTriggerTellsItWhenThePlayerComesAndGoes) {
    auto quest = Make("visit");
    auto* trigger = Egg()->sceneObject().GetComponent<PointOfInterestTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The trigger is called directly with a collider, so the test does not depend on physics steps
    // or on moving the player.
    trigger->OnTriggerEnter(*crates[0]->sceneObject().GetComponent<engine::Collider>());
    EXPECT_FALSE(Egg()->PlayerInTrigger()) << "a crate is not the player";
    EXPECT_FALSE(quest->IsCompleted());
    auto* body = level->Player()->sceneObject().GetComponent<engine::Collider>();
    trigger->OnTriggerEnter(*body);
    EXPECT_TRUE(Egg()->PlayerInTrigger());
    EXPECT_TRUE(quest->IsCompleted());
    trigger->OnTriggerExit(*body);
    EXPECT_FALSE(Egg()->PlayerInTrigger());
}

TEST_F(WorldObjectQuestsTest, AVisitQuestWithThePlayerAlreadyAtItsPointIsDoneAtOnce) {
    // The point is entered before any processor exists, so the quest cannot count on an entry
    // event and has to ask the point whether the player is there.
    Egg()->PlayerEntered();
    auto quest = Make("visit");
    EXPECT_TRUE(quest->IsCompleted());
    // A quest that is already done has no need to start its point.
    EXPECT_EQ(EggCalls()->starts, 0);
}

TEST_F(WorldObjectQuestsTest, ARevealQuestIsDoneWhenTheCameraComesBackFromItsPoint) {
    auto quest = Make("reveal");
    quest->OnQuestInitialCameraReveal();
    // The list before the reveal runs at once, while the reveal list and the completion wait for
    // the camera, as the checks after SettleCamera show.
    EXPECT_EQ(EggCalls()->beforeReveals, 1);
    EXPECT_FALSE(quest->IsCompleted());
    SettleCamera();
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(revealed[0], &Egg()->transform());
    EXPECT_EQ(EggCalls()->reveals, 1);
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(EggCalls()->completes, 0) << "completed by the reveal, not by a visit";
}

TEST_F(WorldObjectQuestsTest, APanThatOutlivesItsQuestCallsNothingOnIt) {
    auto quest = Make("reveal");
    quest->OnQuestSelection();
    // The processor is destroyed in the middle of the pan, so whatever the camera calls at the end
    // must not reach it.
    quest.reset();  // claimed while the camera is on its way
    SettleCamera();
    // The pan itself still runs to its end and frees the camera; only the quest's part of it is
    // dropped.
    EXPECT_EQ(revealed.size(), 1u);
    EXPECT_FALSE(cameras->IsRevealing());
    EXPECT_EQ(EggCalls()->reveals, 0) << "the reveal belonged to a quest that is over";
}

TEST_F(WorldObjectQuestsTest, ACollectQuestIsDoneWhenTheSpawnedItemIsPickedUpAndStaysDone) {
    QuestItemSpawner* spawner = Crank();
    ASSERT_NE(spawner, nullptr);
    LootObject* item = spawner->Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position(), spawner->transform().position());
    EXPECT_EQ(item->currencyType(), CurrencyType::Crank);
    EXPECT_EQ(item->source(), "Crank_spawner");

    auto quest = Make("collect");
    int* completed = CountCompletions(*quest);
    EXPECT_FALSE(quest->IsCompleted());
    // The target is the spawner, not the item, so it does not depend on the item still lying
    // there.
    EXPECT_EQ(quest->GetTarget(), &spawner->transform());
    item->Collect();
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_EQ(*completed, 1);
    EXPECT_TRUE(spawner->IsComplete());
    // The entry is stored under the uid given to the spawner in Base, and it is what lets the next
    // run know the item is gone.
    EXPECT_EQ(Entry("crank"), R"({"Collected":true})");

    quest.reset();
    Restart();
    // Looked up afresh: the spawner and item pointers from above belong to the run that has ended.
    ASSERT_NE(Crank(), nullptr);
    EXPECT_TRUE(Crank()->IsComplete());
    EXPECT_EQ(Crank()->Item(), nullptr) << "a collected item is never spawned again";
    EXPECT_TRUE(Make("collect")->IsCompleted());
}

TEST_F(WorldObjectQuestsTest, ACollectQuestForAnItemAlreadyHeldOrFlyingIsDoneAtOnce) {
    Currencies::ModifyCurrency(CurrencyType::Crank, 1, false);
    EXPECT_TRUE(Make("collect")->IsCompleted()) << "held";
    // Takes the held crank away again, so the second case rests on the reserve alone.
    Currencies::ModifyCurrency(CurrencyType::Crank, -1, false);
    Currencies::ModifyReserve(CurrencyType::Crank, 1);
    EXPECT_TRUE(Make("collect")->IsCompleted()) << "flying to the counter";
}

TEST_F(WorldObjectQuestsTest, ADisposedCollectQuestNoLongerHearsItsSpawner) {
    auto quest = Make("collect");
    quest->Dispose();
    Crank()->Item()->Collect();
    // Progress can still be read after Dispose, because disposing ends the listening but does not
    // destroy the processor.
    EXPECT_EQ(quest->Progress(), 0);
    quest.reset();
    // The spawner keeps its own completion, whether or not a quest was listening.
    EXPECT_TRUE(Crank()->IsComplete());
}

TEST_F(WorldObjectQuestsTest, DisposedQuestsNoLongerCount) {
    auto destroy = Make("destroy");
    auto clear = Make("clear");
    auto kill = Make("kill");
    auto visit = Make("visit");
    // All four are disposed but kept alive, so that their progress can be read after the objects
    // have been played.
    for (QuestProcessor* p : {destroy.get(), clear.get(), kill.get(), visit.get()})
        p->Dispose();
    for (BreakableObject* crate : crates)
        if (crate != nullptr) Hit(*crate, 10);
    SpawnerAt(0)->OnComplete();
    Egg()->PlayerEntered();
    for (QuestProcessor* p : {destroy.get(), clear.get(), kill.get(), visit.get()})
        EXPECT_EQ(p->Progress(), 0) << p->Quest().Id();
}

}  // namespace
}  // namespace vexa::test
