#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Time;

using FrameTest = vexa::test::EngineFixture;

class StepCounter : public engine::Component {
public:
    int steps = 0;
    std::vector<float> deltas;
    void FixedUpdate() override {
        ++steps;
        deltas.push_back(Time::deltaTime());
    }
};

struct FixedCase {
    float timeScale;
    float fixedDeltaTime;
    int frames;
    double frameSeconds;
    int expectedSteps;
};

TEST_F(FrameTest, FixedStepsComeFromScaledTimeTable) {
    const FixedCase cases[] = {
        {1.0f, 0.02f, 60, 1.0 / 60.0, 50},
        {0.5f, 0.02f, 60, 1.0 / 60.0, 25},
        {0.0f, 0.02f, 60, 1.0 / 60.0, 0},
        {1.0f, 0.01f, 60, 1.0 / 60.0, 100},
        // A long frame runs at most three steps and drops the rest.
        {1.0f, 0.02f, 1, 1.0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " step " << c.fixedDeltaTime);
        TearDown();
        SetUp();
        auto* counter = engine::SceneObject::Create("C")->AddComponent<StepCounter>();
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(c.fixedDeltaTime);
        Frames(c.frames, c.frameSeconds);
        EXPECT_EQ(counter->steps, c.expectedSteps);
        for (float d : counter->deltas)
            EXPECT_FLOAT_EQ(d, c.fixedDeltaTime);
    }
}

TEST_F(FrameTest, TimeValuesFollowTheVirtualClockAndScale) {
    Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 0.25, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 0.5, 1e-9);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 120.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    // Real time moves with the clock even between frames.
    clock_->Advance(2.0);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.5, 1e-9);
}

TEST_F(FrameTest, TheWallClockIsInjected) {
    wallClock_->Set(1'900'000'000);
    EXPECT_EQ(Time::UnixNow(), 1'900'000'000);
}

// A headless run's wall clock starts where the real one stood and then moves only with the run's frames: a slow
// machine's run sees no more of it pass than a fast one's.
TEST(RunWallClockTest, StartsAtTheGivenTimeAndMovesWithTheFrameClockAlone) {
    auto clock = std::make_shared<engine::VirtualClock>();
    clock->Set(40.0);
    const engine::RunWallClock wall(clock, 1'900'000'000.75);
    EXPECT_EQ(wall.UnixSeconds(), 1'900'000'000);
    EXPECT_DOUBLE_EQ(wall.UnixSecondsPrecise(), 1'900'000'000.75);
    clock->Advance(0.25);
    EXPECT_EQ(wall.UnixSeconds(), 1'900'000'001);
    clock->Advance(3600.0);
    EXPECT_EQ(wall.UnixSeconds(), 1'900'003'601);
    // Past 2038, as the start of a run may well be.
    const engine::RunWallClock late(clock, 4'102'444'800.0);
    clock->Advance(1.0);
    EXPECT_EQ(late.UnixSeconds(), 4'102'444'801);
}

// A scripted clock step sets the device clock on or back; the frames keep moving it from there, and however far it is
// moved it still reads as a second.
TEST(RunWallClockTest, AJumpMovesItOnOrBackAndTheFramesGoOnFromThere) {
    auto clock = std::make_shared<engine::VirtualClock>();
    engine::RunWallClock wall(clock, 1'900'000'000.0);
    wall.Jump(7200.0);
    EXPECT_EQ(wall.UnixSeconds(), 1'900'007'200);
    clock->Advance(1.5);
    EXPECT_EQ(wall.UnixSeconds(), 1'900'007'201);
    wall.Jump(-86400.0);
    EXPECT_EQ(wall.UnixSeconds(), 1'899'920'801);
    for (int i = 0; i < 20; ++i)
        wall.Jump(1e18);
    EXPECT_EQ(wall.UnixSeconds(), INT64_MAX);
    for (int i = 0; i < 40; ++i)
        wall.Jump(-1e18);
    EXPECT_EQ(wall.UnixSeconds(), INT64_MIN);
}

TEST_F(FrameTest, TheTimeScaleIsNeverNegativeAndTheStepNeverZero) {
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

class Invoker : public engine::Component {
public:
    int once = 0;
    int repeated = 0;
    void Once() { ++once; }
    void Repeat() { ++repeated; }
};

TEST_F(FrameTest, InvokesRunOnScaledTimeAndCancelByMethod) {
    auto* inv = engine::SceneObject::Create("I")->AddComponent<Invoker>();
    inv->Invoke(&Invoker::Once, 0.5f);
    inv->InvokeRepeating(&Invoker::Repeat, 0.0f, 0.25f);
    EXPECT_TRUE(inv->IsInvoking(&Invoker::Once));
    Frames(29);
    EXPECT_EQ(inv->once, 0);
    Frames(1);
    EXPECT_EQ(inv->once, 1);
    EXPECT_FALSE(inv->IsInvoking(&Invoker::Once));
    EXPECT_EQ(inv->repeated, 3);  // at 0 (first frame), 0.25 and 0.5
    inv->CancelInvoke(&Invoker::Repeat);
    Frames(60);
    EXPECT_EQ(inv->repeated, 3);
    inv->Invoke(&Invoker::Once, 0.1f);
    engine::Object::Destroy(inv);
    Frames(30);
    EXPECT_EQ(engine::Engine::Get().objectCount(), 1u);
}

TEST_F(FrameTest, BootHooksRunBeforeTheFirstSceneIsQueued) {
    // Boot hooks live for the process, so this one writes to a static.
    static std::vector<std::string> order;
    order.clear();
    engine::Boot::Register("test hook", [] { order.push_back("boot"); });
    engine::SceneManager::SetBuildList({"First"});
    auto sub = engine::SceneManager::sceneLoaded.Subscribe(
        [](engine::Scene* s, engine::LoadSceneMode) { order.push_back("loaded " + s->name()); });
    engine::Engine::Get().Start();
    EXPECT_EQ(order.back(), "boot");
    Tick();
    EXPECT_EQ(order.back(), "loaded First");
}

}  // namespace
