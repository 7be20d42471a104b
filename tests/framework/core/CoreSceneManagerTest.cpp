#include "framework/core/CoreSceneManager.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/core/GameTime.h"
#include "framework/core/SceneLoader.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SceneObject;
using vexa::CoreSceneManager;
using vexa::GameTime;
using vexa::IUpdatable;

class CountingManager : public CoreSceneManager {
public:
    static inline int loads = 0;
    void Load() override { ++loads; }
};

struct Counter : IUpdatable {
    int updates = 0;
    std::function<void()> during;
    void GameUpdate(float) override {
        ++updates;
        if (during) during();
    }
};

class CoreSceneManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CountingManager::loads = 0;
        engine::SceneManager::SetBuildList({"Start"});
    }
    CountingManager* WithLoader() {
        SceneObject::Create("Loader")->AddComponent<vexa::SceneLoader>();
        return SceneObject::Create("Manager")->AddComponent<CountingManager>();
    }
};

TEST_F(CoreSceneManagerTest, WithoutASceneLoaderTheStartUpSceneLoadsInstead) {
    engine::Time::SetTimeScale(0.25f);
    SceneObject::Create("Manager")->AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::loads, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    Tick();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Start");
}

TEST_F(CoreSceneManagerTest, WithASceneLoaderItUnpausesAndLoadsOnce) {
    engine::Time::SetTimeScale(0.0f);
    WithLoader();
    EXPECT_EQ(CountingManager::loads, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Frames(3);
    EXPECT_EQ(CountingManager::loads, 1);
}

TEST_F(CoreSceneManagerTest, SubscriptionsTakeEffectAtTheNextUpdateAndCancelEachOther) {
    CountingManager* m = WithLoader();
    Counter gone, back, late, host;
    m->SubscribeForUpdate(&gone);
    m->UnsubscribeForUpdate(&gone);  // same frame: never updated
    m->SubscribeForUpdate(&back);
    Tick();
    m->UnsubscribeForUpdate(&back);
    m->SubscribeForUpdate(&back);  // unsubscribed and subscribed again: stays
    m->SubscribeForUpdate(&host);
    host.during = [&] { m->SubscribeForUpdate(&late); };
    Tick();
    EXPECT_EQ(gone.updates, 0);
    EXPECT_EQ(back.updates, 2);
    EXPECT_EQ(late.updates, 0);  // subscribed from inside an update: next frame
    host.during = nullptr;
    Tick();
    EXPECT_EQ(late.updates, 1);
}

TEST_F(CoreSceneManagerTest, AThrowingUpdatableEndsThatFramesUpdateWithoutAdvancingTheClocks) {
    CountingManager* m = WithLoader();
    struct Thrower : IUpdatable {
        void GameUpdate(float) override { throw std::runtime_error("updatable failed"); }
    } thrower;
    Counter counter;
    m->SubscribeForUpdate(&thrower);
    m->SubscribeForUpdate(&counter);
    Tick(0.5);
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
    EXPECT_FLOAT_EQ(GameTime::TimePassed(), 0.0f);
    EXPECT_FLOAT_EQ(GameTime::UnscaledTimePassed(), 0.0f);
    m->UnsubscribeForUpdate(&thrower);
    Tick(0.5);
    EXPECT_EQ(counter.updates >= 1, true);
    EXPECT_FLOAT_EQ(GameTime::TimePassed(), 0.5f);
}

TEST_F(CoreSceneManagerTest, ScaledTimeStopsAtScaleZeroWhileUnscaledGoesOn) {
    WithLoader();
    GameTime::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(GameTime::TimePassed(), 0.0f);
    EXPECT_NEAR(GameTime::UnscaledTimePassed(), 1.0f, 1e-4);
}

}  // namespace
