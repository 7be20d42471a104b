/*
 * Plays camera reveals through the manager and checks how long they hold the camera, when they
 * block touch or freeze the game, and when their callbacks run. A test that plays one calls
 * InitIdle first, hands the reveal to DisplayPointOfInterest and advances frames until Reached
 * reports Arrived, then Returning, for the target. The choice of breakables is instead asked of
 * the reveal directly, without the manager. Small fake components stand in for breakables and
 * quest objects, so a test sets by hand the answers the reveal gets.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/actors/camera/CallbackCameraReveal.h"
#include "game/actors/camera/FollowUntilCameraReveal.h"
#include "game/actors/camera/QuestObjectCameraReveal.h"
#include "game/actors/camera/ResourceCameraReveal.h"
#include "game/actors/camera/SimpleCameraReveal.h"
#include "game/actors/loot/IBreakableObject.h"
#include "game/actors/player/LevelUpCameraReveal.h"
#include "tests/game/actors/camera/CameraFixture.h"
#include "tests/support/PollUntil.h"

namespace {

using vexa::CameraRevealState;
using vexa::CurrencyType;
using vexa::test::Poll;
using vexa::test::PollUntil;

class CameraRevealsTest : public vexa::test::CameraFixture {
protected:
    // Frames from arrival to the return, on frames of 1/60 s.
    int StayFrames(engine::Transform* target) {
        // The first run stops on the frame of arrival, so the travel to the target is not part of
        // the count. It is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Arrived, target); }));
        return RunUntil([&] { return Reached(CameraRevealState::Returning, target); }, 1000).frames();
    }
};

TEST_F(CameraRevealsTest, StaysRunInRealTimeWhileTheGameIsFrozen) {
    InitIdle();
    // At scale zero scaled time stands still, so a stay measured in it would not end. In real time
    // 0.5 s at 60 frames a second is 30 frames, with two frames of slack.
    engine::Time::SetTimeScale(0.0f);
    manager->DisplayPointOfInterest(std::make_shared<vexa::SimpleCameraReveal>(Target("A"), 0.5f));
    EXPECT_NEAR(StayFrames(Target("A")), 30, 2);
    manager->DisplayPointOfInterest(
        std::make_shared<vexa::CallbackCameraReveal>(Target("B"), nullptr, nullptr, 0.5f, false));
    EXPECT_NEAR(StayFrames(Target("B")), 30, 2);
}

TEST_F(CameraRevealsTest, ACallbackRevealCallsBackAndBlocksOnlyWhenAsked) {
    struct Case {
        const char* name;
        bool withReveal, withComplete, blockTouch;
    } cases[] = {
        {"both callbacks, blocking", true, true, true}, {"no reveal callback", false, true, true},
        {"no complete callback", true, false, true},    {"neither, not blocking", false, false, false},
        {"both, not blocking", true, true, false},
    };
    InitIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share Target A, so the steps recorded for the previous case are dropped; an
        // old Arrived or Returning must not count for this one.
        steps.clear();
        int revealed = 0, completed = 0;
        // The flags are compared only in cases that set the matching callback, so these starting
        // values do not matter when it is left out.
        bool blockedAtReveal = false, blockedAtComplete = true;
        // A function left unassigned stays empty, which is how a case passes a reveal without that
        // callback.
        std::function<void()> onReveal, onComplete;
        if (c.withReveal)
            onReveal = [&] {
                ++revealed;
                blockedAtReveal = BlockerShown();
                // Arrived must already be recorded when the reveal callback runs, so code in the
                // callback can count on the camera being there.
                EXPECT_TRUE(Reached(CameraRevealState::Arrived, Target("A")));
            };
        if (c.withComplete)
            onComplete = [&] {
                ++completed;
                // A blocking reveal still holds the blocker during its complete callback and lets
                // go by the time it returns. A quest object reveal does it the other way round and
                // unblocks before calling back.
                blockedAtComplete = BlockerShown();
            };
        manager->DisplayPointOfInterest(
            std::make_shared<vexa::CallbackCameraReveal>(Target("A"), onReveal, onComplete, 0.5f, c.blockTouch));
        // Checked before any frame has run: the request itself puts the blocker up, not the
        // arrival.
        EXPECT_EQ(BlockerShown(), c.blockTouch);
        // The stay is kept even without a reveal callback.
        EXPECT_NEAR(StayFrames(Target("A")), 30, 2);
        EXPECT_EQ(revealed, c.withReveal ? 1 : 0);
        EXPECT_EQ(completed, c.withComplete ? 1 : 0);
        if (c.withReveal) EXPECT_EQ(blockedAtReveal, c.blockTouch);
        if (c.withComplete) EXPECT_EQ(blockedAtComplete, c.blockTouch);
        EXPECT_FALSE(BlockerShown());
        Frames(3);
    }
}

TEST_F(CameraRevealsTest, ABlockerShownElsewhereIsLeftAloneByANonBlockingReveal) {
    InitIdle();
    // The blocker is raised past the reveal, which never asked for it. If the reveal switched it
    // off at its end regardless, it would remove a block that belongs to someone else.
    Object("UI")->GetComponent<vexa::VexaUIManager>()->ToggleBlocker(true);
    manager->DisplayPointOfInterest(
        std::make_shared<vexa::CallbackCameraReveal>(Target("A"), nullptr, nullptr, 0.2f, false));
    StayFrames(Target("A"));
    EXPECT_TRUE(BlockerShown());
}

TEST_F(CameraRevealsTest, ALevelUpRevealFreezesTheGameFromItsStartToTheEndOfItsStay) {
    InitIdle();
    int arrived = 0;
    bool frozenThroughout = true;
    manager->DisplayPointOfInterest(std::make_shared<vexa::LevelUpCameraReveal>(
        *player, [&] { ++arrived; }, 0.5f));
    EXPECT_EQ(Cam("LevelUp Camera")->follow.Get(), &player->transform());
    ASSERT_TRUE(PollUntil(
        "the level-up reveal returns", [&] { return Reached(CameraRevealState::Returning, &player->transform()); },
        Poll::Frames(2000, [&](int) {
            // Sampled before Tick, so the first sample is the state straight after the request.
            // One frame with time running or the blocker down turns the flag false for good.
            frozenThroughout = frozenThroughout && engine::Time::timeScale() == 0.0f && BlockerShown();
            Tick();
        })));
    EXPECT_TRUE(frozenThroughout);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(BlockerShown());
    // The null arrival callback is skipped.
    steps.clear();
    manager->DisplayPointOfInterest(std::make_shared<vexa::LevelUpCameraReveal>(*player, nullptr, 0.2f));
    Frames(3);
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Returning, &player->transform()); }));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Answers the reveal's questions from plain fields, so a case can fail one condition while the
// others hold. It has loot for exactly one currency.
class FakeBreakable : public engine::Component, public vexa::IBreakableObject {
public:
    bool viable = true, damageable = true;
    CurrencyType loot = CurrencyType{};
    bool IsViableTarget() const override { return viable; }
    bool HasLoot(CurrencyType currency) const override { return currency == loot; }
    bool CanBeDamaged() const override { return damageable; }
};

// Each case after the first differs from "match" in one respect, so a wrong entry in the result
// points at the condition that was missed. The breakables all exist at once and are judged by a
// single call.
TEST_F(CameraRevealsTest, ACurrencyRevealPointsAtTheBreakablesNearbyThatWouldDropIt) {
    const CurrencyType wanted = CurrencyType::Mutagen;
    const CurrencyType other = CurrencyType::Plastic;
    struct Case {
        const char* name;
        float distance;
        int layer;
        bool viable, damageable;
        CurrencyType loot;
        bool blinked;
    } cases[] = {
        {"match", 2.0f, 13, true, true, wanted, true},
        {"beyond the radius", 3.5f, 13, true, true, wanted, false},
        {"another layer", 2.0f, 0, true, true, wanted, false},
        {"dead or inactive", 2.0f, 13, false, true, wanted, false},
        {"not damageable now", 2.0f, 13, true, false, wanted, false},
        {"other loot", 2.0f, 13, true, true, other, false},
    };
    std::vector<engine::Transform*> expected;
    for (const Case& c : cases) {
        engine::SceneObject* o = engine::SceneObject::Create(c.name);
        o->transform().SetPosition(Target("A")->position() + engine::Vector3(c.distance, 0, 0));
        o->SetLayer(c.layer);
        // The sphere widens each object by 0.2: the one at 2.0 spans 1.8 to 2.2 and is found, the
        // one at 3.5 starts at 3.3 and must still be out of reach.
        o->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
        auto* b = o->AddComponent<FakeBreakable>();
        b->viable = c.viable;
        b->damageable = c.damageable;
        b->loot = c.loot;
        if (c.blinked) expected.push_back(&o->transform());
    }
    // An object on the breakables' layer that is no breakable.
    engine::SceneObject* rock = engine::SceneObject::Create("Rock");
    rock->SetLayer(13);
    // Placed right on the target, the rock passes on distance and layer, so only the absence of a
    // breakable component can keep it out.
    rock->transform().SetPosition(Target("A")->position());
    rock->AddComponent<engine::SphereCollider>();
    Tick();
    vexa::ResourceCameraReveal reveal(Target("A"), wanted, 1.0f);
    EXPECT_EQ(reveal.BreakablesToBlink(), expected);
    EXPECT_TRUE(vexa::ResourceCameraReveal(nullptr, wanted, 1.0f).BreakablesToBlink().empty());
}

// Its Reveal counts that it was started and then waits for done, so the test decides how long the
// object's own reveal lasts.
class FakeQuestRevealObject : public engine::Component, public vexa::IQuestRevealObject {
public:
    engine::Transform* target = nullptr;
    bool done = false;
    int reveals = 0;
    engine::Transform* RevealTarget() const override { return target; }
    engine::Routine Reveal() override {
        ++reveals;
        co_await engine::WaitUntil([this] { return done; });
    }
};

TEST_F(CameraRevealsTest, AQuestObjectRevealBlocksUntilTheObjectsRevealEndsThenCallsBack) {
    InitIdle();
    FakeQuestRevealObject& object = *engine::SceneObject::Create("Quest object")->AddComponent<FakeQuestRevealObject>();
    object.target = Target("A");
    int called = 0;
    bool blockedWhenCalled = true;
    manager->DisplayPointOfInterest(std::make_shared<vexa::QuestObjectCameraReveal>(object, [&] {
        ++called;
        blockedWhenCalled = BlockerShown();
    }));
    EXPECT_TRUE(BlockerShown());
    ASSERT_TRUE(RunUntil([&] { return object.reveals == 1; }));
    // A second of frames with done still false: neither the blocker nor the callback may move on
    // until the object's routine ends.
    Frames(60);
    EXPECT_TRUE(BlockerShown());
    EXPECT_EQ(called, 0);
    object.done = true;
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Returning, Target("A")); }));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(blockedWhenCalled);
    EXPECT_FALSE(BlockerShown());
}

TEST_F(CameraRevealsTest, AQuestObjectDestroyedBeforeItsRevealIsSkippedAndTheRevealEndsAndCallsBack) {
    InitIdle();
    // Covers both ways the object can go: the component alone, with its scene object left
    // standing, and the scene object with everything on it.
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "with its object" : "alone");
        auto* object = engine::SceneObject::Create("Quest object")->AddComponent<FakeQuestRevealObject>();
        object->target = Target("A");
        int called = 0;
        // The test keeps its own shared pointer so that it can still ask the reveal for its target
        // after the object is gone.
        auto reveal = std::make_shared<vexa::QuestObjectCameraReveal>(*object, [&] { ++called; });
        manager->DisplayPointOfInterest(reveal);
        EXPECT_TRUE(BlockerShown());
        // While the camera is still on its way.
        engine::Object::Destroy(wholeObject ? static_cast<engine::Object*>(&object->sceneObject()) : object);
        ASSERT_TRUE(RunUntil([&] { return called == 1; }));
        // The target must read as null now, even though Target A itself still exists, because the
        // object that named it is destroyed.
        EXPECT_EQ(reveal->CameraTarget(), nullptr);
        EXPECT_FALSE(BlockerShown());
        // The callback comes before the manager is done, so the loop waits for it to go idle
        // before the next pass requests a reveal.
        ASSERT_TRUE(RunUntil([&] { return !manager->IsRevealing(); }));
    }
}

TEST_F(CameraRevealsTest, AFollowUntilRevealStaysUntilItsConditionHolds) {
    InitIdle();
    bool done = false;
    manager->DisplayPointOfInterest(std::make_shared<vexa::FollowUntilCameraReveal>(Target("A"), [&] { return done; }));
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Arrived, Target("A")); }));
    // Two seconds without the condition holding; the stay has no time limit within that span.
    Frames(120);
    EXPECT_FALSE(Reached(CameraRevealState::Returning, Target("A")));
    done = true;
    Frames(2);
    EXPECT_TRUE(Reached(CameraRevealState::Returning, Target("A")));
    // Without a condition there is nothing to wait for.
    Frames(3);
    manager->DisplayPointOfInterest(std::make_shared<vexa::FollowUntilCameraReveal>(Target("B"), nullptr));
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Returning, Target("B")); }));
}

}  // namespace
