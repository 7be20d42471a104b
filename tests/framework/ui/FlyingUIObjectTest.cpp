// Flying icons: the path they take (straight by default, timed by distance over speed, bent to the side, a start on the
// target), their timing in a batch and in a paused game, the batch's callbacks, flights of no length, and an icon
// whose speed curve ends short of its target.
#include "framework/ui/FlyingUIObject.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class FixedTarget : public IResourceTarget<int> {
public:
    explicit FixedTarget(engine::Vector3 at) : at(at) {}
    engine::Vector3 Position() const override { return at; }
    void Reserve(int) override {}
    void Release(int, bool) override {}
    engine::Vector3 at;
};

// Still: no spread around the start, so paths are exact.
FlySettings Still() {
    FlySettings s;
    s.spawnRadius = 0.0f;
    return s;
}

class FlyingUIObjectTest : public EngineFixture {
protected:
    FlyingUIObject& Icon(const std::shared_ptr<FlyingUIObject::FlyTracker>& tracker, int index = 0) {
        auto* icon = engine::SceneObject::Create("Icon")->AddComponent<FlyingUIObject>();
        icon->Init(index, tracker);
        return *icon;
    }
    static void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tolerance) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
};

TEST_F(FlyingUIObjectTest, ByDefaultAnIconFliesStraightInDistanceOverSpeedSecondsGrowingToFullSizeEvenWhilePaused) {
    auto tracker = std::make_shared<FlyingUIObject::FlyTracker>(1, Still());
    int arrivals = 0;
    tracker->OnArrive([&](FlyingUIObject&) { ++arrivals; });
    FlyingUIObject& icon = Icon(tracker);
    FixedTarget target({3.0f, 4.0f, 0.0f});
    engine::Time::SetTimeScale(0.0f);  // a pausing panel: the flight runs on unscaled time
    icon.Fly({0.0f, 0.0f, 0.0f}, target);
    EXPECT_FLOAT_EQ(icon.duration(), 5.0f);
    EXPECT_EQ(icon.transform().localScale().x, 0.0f);

    Frames(150);  // 2.5 s: half the path fraction
    // The default cubic keeps both control points on the start, so the icon eases in along the straight line.
    ExpectNear(icon.transform().position(), {0.375f, 0.5f, 0.0f}, 0.02f);
    EXPECT_NEAR(icon.transform().localScale().x, 0.5f, 0.01f);
    EXPECT_FALSE(icon.arrived());

    Frames(152);
    EXPECT_TRUE(icon.arrived());
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(icon.sceneObject().activeSelf());
    ExpectNear(icon.transform().position(), {3.0f, 4.0f, 0.0f}, 1e-4f);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FlyingUIObjectTest, TheSideBendGoesRightOfTheFlightAndVanishesWhenStartAndTargetCoincide) {
    struct Case {
        const char* name;
        engine::Vector3 from, to;
        engine::Vector3 middle;  // the point half way along the path
    };
    const std::vector<Case> cases = {
        // Flying along +x, right is -y: half of the side point's unit push shows at the middle.
        {"bent", {2.0f, 2.0f, 0.0f}, {5.0f, 2.0f, 0.0f}, {3.5f, 1.5f, 0.0f}},
        {"no direction", {2.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlySettings s = Still();
        s.cubic = false;
        s.offsetToSidePercent = 0.5f;
        s.offsetToSide = {1.0f, 1.0f};
        s.timeBased = true;
        s.duration = 1.0f;
        FlyingUIObject& icon = Icon(std::make_shared<FlyingUIObject::FlyTracker>(1, s));
        FixedTarget target(c.to);
        icon.Fly(c.from, target);
        ExpectNear(icon.PointAt(0.5f), c.middle, 1e-5f);
        Frames(30);
        const engine::Vector3 p = icon.transform().position();
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    }
}

TEST_F(FlyingUIObjectTest, ABatchStartsEachIconAfterItsDelayAndReportsTheFirstStartAndTheLastArrivalOnce) {
    FlySettings s = Still();
    s.startDelay = 0.1f;
    s.delay = 0.025f;
    s.timeBased = true;
    s.duration = 0.5f;
    auto tracker = std::make_shared<FlyingUIObject::FlyTracker>(5, s);
    double now = 0.0;
    std::vector<double> starts(5, -1.0);
    std::vector<FlyingUIObject*> icons;
    std::vector<FlyingUIObject*> startedOnce;
    int arrivedWhenAllCalled = -1;
    int allCalls = 0;
    tracker->OnStart([&](FlyingUIObject& icon) {
        for (size_t i = 0; i < icons.size(); ++i) {
            if (icons[i] == &icon) starts[i] = now;
        }
    });
    FlyingUIObject* lastLanded = nullptr;
    tracker->OnStartOnce([&](FlyingUIObject& icon) { startedOnce.push_back(&icon); })
        .OnArriveAll([&](FlyingUIObject* icon) {
            ++allCalls;
            arrivedWhenAllCalled = tracker->Arrived();
            lastLanded = icon;
        });
    FixedTarget target({10.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        icons.push_back(&Icon(tracker, i));
        icons.back()->Fly({0.0f, 0.0f, 0.0f}, target);
    }
    const double step = 0.005;
    for (int frame = 0; frame < 200; ++frame) {
        now += step;
        Tick(step);
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(starts[i], 0.1 + 0.025 * i, step + 1e-6);
        EXPECT_TRUE(icons[i]->arrived());
    }
    ASSERT_EQ(startedOnce.size(), 1u);
    EXPECT_EQ(startedOnce[0], icons[0]);
    EXPECT_EQ(allCalls, 1);
    EXPECT_EQ(arrivedWhenAllCalled, 5);
    EXPECT_EQ(lastLanded, icons[4]);
    // A completion asked for once the batch is in runs at once, with no icon to hand.
    bool late = false;
    tracker->OnArriveAll([&](FlyingUIObject* icon) { late = icon == nullptr; });
    EXPECT_TRUE(late);
    EXPECT_EQ(allCalls, 1);
}

// The flight's time is what ends it: a speed curve that never reaches the end leaves the icon short of the target, but
// it still lands (and hands back what it carries) when its time is up.
TEST_F(FlyingUIObjectTest, AnIconWhoseSpeedCurveEndsShortLandsWhereItIsWhenItsTimeIsUp) {
    FlySettings s = Still();
    s.speedCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    s.timeBased = true;
    s.duration = 1.0f;
    auto tracker = std::make_shared<FlyingUIObject::FlyTracker>(1, s);
    int arrivals = 0;
    tracker->OnArrive([&](FlyingUIObject&) { ++arrivals; });
    FlyingUIObject& icon = Icon(tracker);
    FixedTarget target({4.0f, 0.0f, 0.0f});
    icon.Fly({0.0f, 0.0f, 0.0f}, target);
    Frames(30);
    EXPECT_FALSE(icon.arrived());
    EXPECT_TRUE(icon.sceneObject().activeSelf());
    Frames(31);
    EXPECT_TRUE(icon.arrived());
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(icon.sceneObject().activeSelf());
    ExpectNear(icon.transform().position(), icon.PointAt(0.5f), 1e-4f);
    EXPECT_NEAR(icon.transform().position().x, 0.5f, 1e-4f);  // an eighth of the way on the default cubic
    Frames(60);
    EXPECT_EQ(arrivals, 1);
}

// A counter on screen that may scroll while an icon flies to it.
class MovingTarget : public engine::Component, public IResourceTarget<int> {
public:
    engine::Vector3 at{0.0f};
    engine::Vector3 Position() const override { return at; }
    void Reserve(int) override {}
    void Release(int, bool) override {}
};

TEST_F(FlyingUIObjectTest, AComponentTargetIsFollowedWhileItLivesAndOneDestroyedLeavesTheIconLandingAtItsLastPlace) {
    struct Case {
        const char* name;
        bool destroyed;
        float landingX;
    };
    for (const Case& c : {Case{"alive", false, 6.0f}, Case{"destroyed", true, 4.0f}}) {
        SCOPED_TRACE(c.name);
        FlySettings s = Still();
        s.timeBased = true;
        s.duration = 1.0f;
        auto tracker = std::make_shared<FlyingUIObject::FlyTracker>(1, s);
        FlyingUIObject& icon = Icon(tracker);
        auto* target = engine::SceneObject::Create("Counter")->AddComponent<MovingTarget>();
        target->at = {2.0f, 0.0f, 0.0f};
        icon.Fly({0.0f, 0.0f, 0.0f}, *target);
        Frames(10);
        target->at = {4.0f, 0.0f, 0.0f};
        Frames(10);
        if (c.destroyed) {
            engine::Object::Destroy(target);
        } else {
            target->at = {6.0f, 0.0f, 0.0f};
        }
        Frames(60);
        EXPECT_TRUE(icon.arrived());
        ExpectNear(icon.transform().position(), {c.landingX, 0.0f, 0.0f}, 1e-3f);
    }
}

// A flight of no length (no time given, a start on the target, no speed, a negative speed) lands on the target once
// its delay is over, rather than staying in the air for good.
TEST_F(FlyingUIObjectTest, AFlightOfNoLengthLandsOnItsTargetAsSoonAsItsDelayIsOver) {
    struct Case {
        const char* name;
        bool timeBased;
        float duration;
        engine::Vector2 speed;
        engine::Vector3 from;
        float startDelay;
    };
    const engine::Vector3 to{3.0f, 4.0f, 0.0f};
    const std::vector<Case> cases = {
        {"no time", true, 0.0f, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"a negative time", true, -1.0f, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"an unreadable time", true, std::nanf(""), {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"a start on the target", false, 0.0f, {1.0f, 1.0f}, to, 0.0f},
        {"no speed", false, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"a negative speed", false, 0.0f, {-2.0f, -2.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {"no time after a delay", true, 0.0f, {1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlySettings s = Still();
        s.timeBased = c.timeBased;
        s.duration = c.duration;
        s.speed = c.speed;
        s.startDelay = c.startDelay;
        auto tracker = std::make_shared<FlyingUIObject::FlyTracker>(1, s);
        int starts = 0;
        int arrivals = 0;
        tracker->OnStart([&](FlyingUIObject&) { ++starts; });
        tracker->OnArrive([&](FlyingUIObject&) { ++arrivals; });
        FlyingUIObject& icon = Icon(tracker);
        FixedTarget target(to);
        icon.Fly(c.from, target);
        if (c.startDelay > 0.0f) {
            Frames(5);  // 0.083 s
            EXPECT_FALSE(icon.arrived());
            EXPECT_EQ(starts, 0);
            Frames(2);  // 0.117 s
        } else {
            Frames(1);
        }
        EXPECT_EQ(starts, 1);
        EXPECT_TRUE(icon.arrived());
        EXPECT_EQ(arrivals, 1);
        EXPECT_FALSE(icon.sceneObject().activeSelf());
        ExpectNear(icon.transform().position(), to, 1e-4f);
        EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1.0f);
    }
}

}  // namespace
}  // namespace vexa::test
