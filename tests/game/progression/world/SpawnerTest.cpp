// A spawner over game starts: it spawns its thing until the thing is done, remembers that in its object's saved
// dictionary, and its completion listener runs its events then, or on its first frame at a later start.
#include "game/core/world/Spawner.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/world/OnSpawnerCompletedEvent.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/progression/breakables/BreakableFixture.h"

namespace vexa::test {

// A quest-item spawner in miniature: it counts its spawns and the listening it does for its item.
class TestItemSpawner : public Spawner {
public:
    static inline int spawns = 0;
    int listening = 0;

    std::string SaveKey() const override { return "Collected"; }
    void Spawn() override {
        ++spawns;
        SubscribeCompleteListener();
    }
    void SubscribeCompleteListener() override { ++listening; }
    void UnsubscribeCompleteListener() override { --listening; }

    static void Reflect(engine::TypeBuilder<TestItemSpawner>& t) { t.Base<Spawner>(); }
};

// Counts the completion events a listener runs.
class CompletionCounter : public engine::Component {
public:
    int calls = 0;
    void Note() { ++calls; }
    static void Reflect(engine::TypeBuilder<CompletionCounter>& t) { t.Method("Note", &CompletionCounter::Note); }
};

namespace {

const engine::TypeRegistrar<TestItemSpawner> spawnerRegistrar("TestItemSpawner");
const engine::TypeRegistrar<CompletionCounter> counterRegistrar("CompletionCounter");

constexpr const char* kScene = R"({"objects": [{"id": 1, "name": "Key", "components": [
    {"type": "SavableUniqueObject", "fields": {"_uid": "key-1"}},
    {"type": "TestItemSpawner", "fields": {"_savableUniqueObject": {"object": 1, "component": "SavableUniqueObject"}}},
    {"type": "CompletionCounter"},
    {"type": "OnSpawnerCompletedEvent", "fields": {"_spawner": {"object": 1, "component": "TestItemSpawner"},
        "_onComplete": [{"object": 1, "component": "CompletionCounter", "method": "Note"}]}}]}]})";

class SpawnerTest : public BreakableFixture {
protected:
    TestItemSpawner* Run() {
        TestItemSpawner::spawns = 0;
        StartRun(kScene);
        return engine::FindObjectOfType<TestItemSpawner>();
    }
};

TEST_F(SpawnerTest, ADoneSpawnerIsSavedAndSpawnsNothingAtTheNextStartWhereItsListenerRunsOnTheFirstFrame) {
    TestItemSpawner* spawner = Run();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(TestItemSpawner::spawns, 1);
    EXPECT_FALSE(spawner->IsComplete());
    EXPECT_EQ(Entry("key-1"), "{}");  // a new spawner has its entry at once
    ASSERT_EQ(WorldObjectRegistry::Instance()->Get<Spawner>(true).size(), 1u);
    CompletionCounter* counter = spawner->GetComponent<CompletionCounter>();
    Tick();
    EXPECT_EQ(counter->calls, 0);

    int raised = 0;
    spawner->Complete.Add(this, [&](Spawner& s) {
        EXPECT_TRUE(s.IsComplete());
        ++raised;
    });
    spawner->OnComplete();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(spawner->listening, 0);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(Entry("key-1"), R"({"Collected":true})");

    spawner = Run();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(TestItemSpawner::spawns, 0);
    EXPECT_TRUE(spawner->IsComplete());
    // The scene's first frame has run: the listener did its part there, once.
    counter = spawner->GetComponent<CompletionCounter>();
    EXPECT_EQ(counter->calls, 1);
    Frames(3);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_FALSE(spawner->GetComponent<OnSpawnerCompletedEvent>()->enabled());
}

TEST_F(SpawnerTest, ADisabledSpawnerLeavesTheRegistryAndOneWithoutItsSaveSaysSo) {
    TestItemSpawner* spawner = Run();
    ASSERT_NE(spawner, nullptr);
    spawner->sceneObject().SetActive(false);
    EXPECT_TRUE(WorldObjectRegistry::Instance()->Get<Spawner>(true).empty());
    spawner->sceneObject().SetActive(true);
    EXPECT_EQ(WorldObjectRegistry::Instance()->Get<Spawner>(true).size(), 1u);

    StartRun(R"({"objects": [{"id": 1, "name": "Stray", "components": [{"type": "TestItemSpawner"}]}]})");
    bool named = false;
    for (const std::string& m : Logged(engine::LogType::Error))
        named = named || m.find("Spawner Stray") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace vexa::test
