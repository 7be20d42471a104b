#include "framework/core/PoolSystem.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/reflect/TypeRegistrar.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using vexa::PoolSystem;

std::vector<std::string> journal;

class Pickup : public engine::Component, public vexa::IPoolable {
public:
    int value = 3;
    void OnSpawn() override { journal.push_back("spawn " + std::to_string(GetInstanceID())); }
    void OnReturn() override { journal.push_back("return " + std::to_string(GetInstanceID())); }
    static void Reflect(engine::TypeBuilder<Pickup>& t) { t.Field("value", &Pickup::value); }
};

class Marker : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Marker>&) {}
};

const engine::TypeRegistrar<Pickup> pickupRegistrar("PoolTestPickup");
const engine::TypeRegistrar<Marker> markerRegistrar("PoolTestMarker");

class PoolSystemTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        pools = SceneObject::Create("Pools")->AddComponent<PoolSystem>();
        templateA = SceneObject::CreatePrototype("PickupA")->AddComponent<Pickup>();
        templateA->value = 7;
        templateB = SceneObject::CreatePrototype("PickupB")->AddComponent<Pickup>();
    }
    int Inactive(Pickup* templ) {
        return static_cast<int>(pools->GetPool<Pickup>(&templ->sceneObject())->inactiveObjects.size());
    }

    PoolSystem* pools = nullptr;
    Pickup* templateA = nullptr;
    Pickup* templateB = nullptr;
};

TEST_F(PoolSystemTest, TheFirstSpawnFillsThePoolAndHandsOutTheLastMade) {
    const size_t before = engine::Engine::Instance().objectCount();
    Pickup* p = pools->Spawn(templateA, 10, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(engine::Engine::Instance().objectCount(), before + 10);
    EXPECT_EQ(Inactive(templateA), 9);
    EXPECT_TRUE(p->sceneObject().activeInHierarchy());
    EXPECT_EQ(p->value, 7);  // a copy of the template
    EXPECT_EQ(p->transform().parent(), &pools->transform());
    // The newest of the ten copies: every other copy was made before it.
    for (auto& entry : pools->GetPool<Pickup>(&templateA->sceneObject())->inactiveObjects) {
        EXPECT_LT(entry.first->GetInstanceID(), p->GetInstanceID());
        EXPECT_FALSE(entry.first->sceneObject().activeSelf());
    }
}

TEST_F(PoolSystemTest, ReuseIsLastInFirstOutWithHooksInOrder) {
    Pickup* first = pools->Spawn(templateA, 1, 1);
    const std::string id = std::to_string(first->GetInstanceID());
    pools->Return(templateA, first);
    pools->Return(templateA, first);  // a second return is ignored
    Pickup* again = pools->Spawn(templateA, 1, 1);
    EXPECT_EQ(again, first);
    EXPECT_EQ(journal, (std::vector<std::string>{"spawn " + id, "return " + id, "spawn " + id}));
}

TEST_F(PoolSystemTest, ReturningToAnotherTemplatesPoolDoesNothing) {
    Pickup* a = pools->Spawn(templateA, 1, 1);
    pools->Spawn(templateB, 1, 1);
    journal.clear();
    pools->Return(templateB, a);
    EXPECT_TRUE(a->sceneObject().activeSelf());
    EXPECT_TRUE(journal.empty());
    pools->Return<Pickup>(nullptr, a);
    pools->Return<Pickup>(templateA, nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PoolSystemTest, AWaitingInstanceDestroyedElsewhereIsPassedBy) {
    Pickup* a = pools->Spawn(templateA, 2, 1);
    Pickup* b = pools->Spawn(templateA, 2, 1);
    pools->Return(templateA, a);
    pools->Return(templateA, b);  // b waits on top of a
    engine::Object::Destroy(&b->sceneObject());
    Tick();
    EXPECT_EQ(pools->Spawn(templateA, 2, 1), a);
    // The pool is empty now: the next spawn grows it by the step.
    Pickup* grown = pools->Spawn(templateA, 2, 1);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, a);
    EXPECT_EQ(Inactive(templateA), 0);
}

TEST_F(PoolSystemTest, ATemplateSpawnedAsAnotherTypeFindsNoPool) {
    Marker* marker = templateA->sceneObject().AddComponent<Marker>();
    pools->Spawn(templateA, 1, 1);
    EXPECT_EQ(pools->Spawn(marker, 1, 1), nullptr);
    EXPECT_EQ(pools->GetPool<Marker>(&templateA->sceneObject()), nullptr);
}

TEST_F(PoolSystemTest, ResetReturnsEverythingAndCleanDropsOnlyExpiredWaiters) {
    Pickup* a = pools->Spawn(templateA, 1, 1);
    Pickup* b = pools->Spawn(templateA, 1, 1);
    pools->ResetPools();
    EXPECT_FALSE(a->sceneObject().activeSelf());
    EXPECT_FALSE(b->sceneObject().activeSelf());
    EXPECT_EQ(Inactive(templateA), 2);
    pools->CleanPools();
    EXPECT_EQ(Inactive(templateA), 2);  // not expired yet
    Frames(60 * 21);
    pools->CleanPools();
    EXPECT_EQ(Inactive(templateA), 0);
}

}  // namespace
