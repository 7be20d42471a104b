/*
 * Checks how the camera manager accepts, queues, plays and cancels reveals, using reveals that
 * count the calls made to them. DisplayPointOfInterest starts a reveal at once when nothing plays,
 * keeps it waiting behind another, or drops it. A started reveal raises Started, blends to its
 * camera, raises Arrived, stays until its routine ends and raises Returning. Most tests first run
 * InitIdle, which plays the opening reveal and so uses up the first turn of the point-of-interest
 * cameras. The tests then step frames and compare counters, camera priorities and the recorded
 * steps.
 */
#include "game/actors/camera/CameraManager.h"

#include <gtest/gtest.h>

#include "game/actors/camera/CallbackCameraReveal.h"
#include "game/actors/player/LevelUpCameraReveal.h"
#include "game/core/level/HuntState.h"
#include "tests/game/actors/camera/CameraFixture.h"
#include "tests/support/PollUntil.h"

namespace {

using vexa::CameraRevealState;
using vexa::CameraVariant;
using vexa::test::Poll;
using vexa::test::PollUntil;
using vexa::test::RecordingReveal;
using vexa::test::StateStep;

class CameraManagerTest : public vexa::test::CameraFixture {};

TEST_F(CameraManagerTest, InitFollowsThePlayerAndOpensOnIt) {
    manager->Init(player->transform());
    engine::VirtualCamera* playerCam = Cam("Player Camera");
    EXPECT_EQ(playerCam->follow.Get(), &player->transform());
    EXPECT_EQ(playerCam->lookAt.Get(), &player->transform());
    ASSERT_FALSE(steps.empty());
    // No frame has run yet, so Init itself starts the opening reveal.
    EXPECT_EQ(steps.front(), (StateStep{CameraRevealState::Started, &player->transform()}));
    EXPECT_EQ(Cam("POI Camera A")->follow.Get(), &player->transform());
    // A camera in use for a reveal is raised to 100, which beats the player camera's 10 and makes
    // the brain blend to it.
    EXPECT_EQ(Cam("POI Camera A")->priority, 100);
}

// Each rule against a reveal of Target A playing and one of Target B waiting; all three stay briefly once arrived.
TEST_F(CameraManagerTest, TheSkipRulesDropARevealSoItNeverStarts) {
    struct Case {
        const char* name;
        // A function and not a pointer, so that the object "Gone" is created when its own case
        // runs and not while the table is built.
        std::function<engine::Transform*()> target;
        bool huntActive;
        bool dropped;
        bool destroyTarget = false;
    } cases[] = {
        {"another target", [this] { return Target("C"); }, false, false},
        // Lost, not deferred to after the hunt.
        {"during a hunt", [this] { return Target("C"); }, true, true},
        {"the playing target", [this] { return Target("A"); }, false, true},
        {"a waiting target", [this] { return Target("B"); }, false, true},
        {"no target", [] { return nullptr; }, false, true},
        {"a destroyed target", [] { return &engine::SceneObject::Create("Gone")->transform(); }, false, true, true},
    };
    InitIdle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto playing = std::make_shared<RecordingReveal>(Target("A"));
        auto waiting = std::make_shared<RecordingReveal>(Target("B"));
        manager->DisplayPointOfInterest(playing);
        // Target A is already playing, so this one has to wait; the two duplicate cases need one
        // reveal in each place.
        manager->DisplayPointOfInterest(waiting);
        auto candidate = std::make_shared<RecordingReveal>(c.target());
        if (c.destroyTarget) {
            // The target is destroyed after the reveal was built, so the candidate reports null
            // where it once had a target. The tick completes the destruction.
            engine::Object::Destroy(&candidate->CameraTarget()->sceneObject());
            Tick();
            ASSERT_EQ(candidate->CameraTarget(), nullptr);
        }
        // The flag is static and is up for just this one request. A candidate that was put off
        // instead of dropped would start later, once the flag is down, and the counts below would
        // show it.
        vexa::HuntState::huntActive = c.huntActive;
        manager->DisplayPointOfInterest(candidate);
        vexa::HuntState::huntActive = false;
        for (auto& r : {playing, waiting, candidate})
            r->release = true;
        ASSERT_TRUE(RunUntil([&] { return waiting->ends == 1; }));
        // A candidate that was accepted plays after the waiting one, so these frames give it time
        // to start and end. Checking its counts sooner would make an accepted reveal look dropped.
        Frames(120);
        EXPECT_FALSE(manager->IsRevealing());
        EXPECT_EQ(playing->ends, 1);
        EXPECT_EQ(candidate->starts, c.dropped ? 0 : 1);
        EXPECT_EQ(candidate->ends, c.dropped ? 0 : 1);
    }
}

TEST_F(CameraManagerTest, TwoRevealsOfOneTargetBackToBackPlayOnceAndAThirdFollows) {
    InitIdle();
    auto first = std::make_shared<RecordingReveal>(Target("A"));
    auto again = std::make_shared<RecordingReveal>(Target("A"));
    auto third = std::make_shared<RecordingReveal>(Target("B"));
    for (auto& r : {first, again, third}) {
        // Released in advance, so each reveal ends soon after it arrives and the queue drains by
        // itself.
        r->release = true;
        manager->DisplayPointOfInterest(r);
    }
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Returning, Target("B")); }));
    EXPECT_EQ(first->starts, 1);
    // The second request names the target that is playing and is dropped on the spot, so it does
    // not hold up the third.
    EXPECT_EQ(again->starts, 0);
    EXPECT_EQ(third->starts, 1);
    // Comparing the full list also rules out extra steps: a second run for Target A would add
    // three more.
    EXPECT_EQ(steps, (std::vector<StateStep>{{CameraRevealState::Started, Target("A")},
                                             {CameraRevealState::Arrived, Target("A")},
                                             {CameraRevealState::Returning, Target("A")},
                                             {CameraRevealState::Started, Target("B")},
                                             {CameraRevealState::Arrived, Target("B")},
                                             {CameraRevealState::Returning, Target("B")}}));
}

TEST_F(CameraManagerTest, ARevealArrivesOnceTheBrainHasFinishedBlendingToItsCamera) {
    InitIdle();
    auto reveal = std::make_shared<RecordingReveal>(Target("A"));
    manager->DisplayPointOfInterest(reveal);
    auto* brain = Object("Main Camera")->GetComponent<engine::CameraBrain>();
    engine::VirtualCamera* cam = reveal->revealedOn;
    // Requesting the reveal does not call RevealObject yet, so no camera has been recorded.
    EXPECT_EQ(cam, nullptr);
    int blendingFrames = 0;
    // Twice the 600 blending frames it may take, for the frames around the blend.
    ASSERT_TRUE(PollUntil(
        "the reveal arrives", [&] { return Reached(CameraRevealState::Arrived, Target("A")); },
        Poll::Frames(1200, [&](int) {
            // The callback runs the frame itself and then looks at the brain, so the blend state
            // and the recorded steps belong to the same frame.
            Tick();
            if (brain->IsBlending()) ++blendingFrames;
            if (brain->IsBlending()) EXPECT_FALSE(Reached(CameraRevealState::Arrived, Target("A")));
        })));
    // Without at least one blending frame the check inside the callback would never have run, and
    // the test would pass without proving anything.
    EXPECT_GT(blendingFrames, 0);
    EXPECT_EQ(reveal->reveals, 1);
    EXPECT_TRUE(brain->IsLive(reveal->revealedOn));
    EXPECT_EQ(reveal->revealedOn->follow.Get(), Target("A"));
}

TEST_F(CameraManagerTest, TheNextRevealStartsTheFrameAfterTheEndedOneSetsDirty) {
    InitIdle();
    auto first = std::make_shared<RecordingReveal>(Target("A"));
    auto second = std::make_shared<RecordingReveal>(Target("B"));
    manager->DisplayPointOfInterest(first);
    manager->DisplayPointOfInterest(second);
    ASSERT_TRUE(RunUntil([&] { return first->reveals == 1; }));
    // The first reveal is held until here, so the second is certain to be waiting when the first
    // one ends.
    first->release = true;
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Returning, Target("A")); }));
    // The returning frame gives the camera back; the next frame marks the manager dirty; the one after starts.
    EXPECT_FALSE(manager->IsRevealing());
    EXPECT_EQ(Cam("POI Camera A")->priority, 0);
    Tick();
    EXPECT_EQ(second->starts, 0);
    EXPECT_FALSE(manager->IsRevealing());
    Tick();
    EXPECT_EQ(second->starts, 1);
    EXPECT_TRUE(manager->IsRevealing());
    EXPECT_EQ(steps.back(), (StateStep{CameraRevealState::Started, Target("B")}));
}

TEST_F(CameraManagerTest, BeforeInitARevealStartsButTheOneBehindItWaits) {
    auto first = std::make_shared<RecordingReveal>(Target("A"));
    auto second = std::make_shared<RecordingReveal>(Target("B"));
    first->release = true;
    manager->DisplayPointOfInterest(first);
    manager->DisplayPointOfInterest(second);
    EXPECT_EQ(first->starts, 1);
    ASSERT_TRUE(RunUntil([&] { return first->ends == 1; }));
    // The first reveal is over and its place is free, yet the second must not start: taking the
    // next one from the queue needs Init.
    Frames(30);
    EXPECT_EQ(second->starts, 0);
    manager->Init(player->transform());
    Tick();
    EXPECT_EQ(second->starts, 1);
}

TEST_F(CameraManagerTest, PointOfInterestCamerasGoInTurnAndOthersDoNotAdvanceTheTurn) {
    // This local list hides the fixture's member of the same name. The order of the rows matters,
    // since each request for a point-of-interest camera moves the turn on.
    struct Step {
        CameraVariant variant;
        const char* camera;
    } steps[] = {
        {CameraVariant::PointOfInterest, "POI Camera A"}, {CameraVariant::LevelUp, "LevelUp Camera"},
        {CameraVariant::PointOfInterest, "POI Camera B"}, {CameraVariant::Player, "Player Camera"},
        {CameraVariant::PointOfInterest, "POI Camera A"}, {CameraVariant::PointOfInterest, "POI Camera B"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.camera);
        // Init has not run, so the turn begins at camera A. The level-up and player requests in
        // between leave it alone: after A the next is B, then A again, then B.
        EXPECT_EQ(manager->GetCamera(s.variant), Entity(s.camera));
    }
}

TEST_F(CameraManagerTest, SuccessiveRevealsAlternateBetweenThePointOfInterestCameras) {
    InitIdle();  // the opening reveal took camera A
    std::vector<engine::VirtualCamera*> used;
    // With A used by the opening reveal, the three targets get the cameras B, A and B.
    for (const char* letter : {"A", "B", "C"}) {
        auto reveal = std::make_shared<RecordingReveal>(Target(letter));
        reveal->release = true;
        manager->DisplayPointOfInterest(reveal);
        ASSERT_TRUE(RunUntil([&] { return reveal->ends == 1; }));
        used.push_back(reveal->revealedOn);
        // Lets the manager become idle, so the next reveal starts on request and does not have to
        // queue.
        Frames(3);
    }
    EXPECT_EQ(used,
              (std::vector<engine::VirtualCamera*>{Cam("POI Camera B"), Cam("POI Camera A"), Cam("POI Camera B")}));
}

TEST_F(CameraManagerTest, ALevelUpRevealUsesItsOwnCameraAndLeavesTheTurnAlone) {
    InitIdle();  // next in turn: camera B
    auto levelUp = std::make_shared<RecordingReveal>(Target("A"), CameraVariant::LevelUp);
    levelUp->release = true;
    manager->DisplayPointOfInterest(levelUp);
    ASSERT_TRUE(RunUntil([&] { return levelUp->ends == 1; }));
    EXPECT_EQ(levelUp->revealedOn, Cam("LevelUp Camera"));
    Frames(3);
    // Had the level-up reveal moved the turn on, this one would get camera A.
    auto poi = std::make_shared<RecordingReveal>(Target("B"));
    poi->release = true;
    manager->DisplayPointOfInterest(poi);
    ASSERT_TRUE(RunUntil([&] { return poi->ends == 1; }));
    EXPECT_EQ(poi->revealedOn, Cam("POI Camera B"));
}

TEST_F(CameraManagerTest, CancelEndsThePlayingRevealAndDropsTheWaitingOnes) {
    struct Case {
        const char* name;
        bool afterArrival;
    } cases[] = {{"while moving", false}, {"after arrival", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs for each case, so the second one also starts with an idle manager and an empty
        // history.
        InitIdle();
        auto playing = std::make_shared<RecordingReveal>(Target("A"));
        auto waiting = std::make_shared<RecordingReveal>(Target("B"));
        manager->DisplayPointOfInterest(playing);
        manager->DisplayPointOfInterest(waiting);
        // In the first case no frame runs between request and cancel, so the reveal is cancelled
        // while still on its way.
        if (c.afterArrival) ASSERT_TRUE(RunUntil([&] { return playing->reveals == 1; }));
        // Removes Started and Arrived, which differ between the cases, so both can expect the
        // single Returning step that the cancel raises.
        steps.clear();
        manager->CancelReveals();
        EXPECT_FALSE(manager->IsRevealing());
        EXPECT_EQ(playing->cancels, 1);
        EXPECT_EQ(steps, (std::vector<StateStep>{{CameraRevealState::Returning, Target("A")}}));
        // Released after the cancel on purpose: a routine that was still alive would now wake up
        // and count an end.
        playing->release = true;
        Frames(120);
        // Nothing of the cancelled reveal runs on, and the one behind it never starts.
        EXPECT_EQ(playing->reveals, c.afterArrival ? 1 : 0);
        EXPECT_EQ(playing->ends, 0);
        EXPECT_EQ(waiting->starts, 0);
        EXPECT_EQ(steps.size(), 1u);
    }
}

// A reveal cancelled while moving must not wake up when its camera later becomes live for another reveal.
TEST_F(CameraManagerTest, ARevealCancelledWhileMovingStaysEndedWhenItsCameraIsUsedAgain) {
    InitIdle();
    // Both reveals use the level-up variant because it has one camera. Point-of-interest reveals
    // would take turns and get different ones.
    auto cancelled = std::make_shared<RecordingReveal>(Target("A"), CameraVariant::LevelUp);
    manager->DisplayPointOfInterest(cancelled);
    // One frame gets the first reveal under way, so the cancel hits it while it waits for its
    // camera to become live.
    Tick();
    manager->CancelReveals();
    auto next = std::make_shared<RecordingReveal>(Target("B"), CameraVariant::LevelUp);
    manager->DisplayPointOfInterest(next);
    ASSERT_TRUE(RunUntil([&] { return next->reveals == 1; }));
    Frames(30);
    EXPECT_EQ(cancelled->reveals, 0);
    EXPECT_TRUE(manager->IsRevealing());
    // The second reveal is not released yet, so it must still hold the camera at 100. A leftover
    // of the first one would have played on the same camera and given it back.
    EXPECT_EQ(Cam("LevelUp Camera")->priority, 100);
    next->release = true;
    ASSERT_TRUE(RunUntil([&] { return !manager->IsRevealing(); }));
    EXPECT_EQ(next->ends, 1);
}

// What a cancelled reveal had set up at its start is given back, wherever in its run it was cancelled.
TEST_F(CameraManagerTest, ACancelledRevealLeavesTheGameNeitherBlockedNorPaused) {
    struct Case {
        const char* name;
        bool levelUp;
        bool afterArrival;
    } cases[] = {
        {"blocking callback, moving", false, false},
        {"blocking callback, arrived", false, true},
        {"level-up, moving", true, false},
        {"level-up, arrived", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitIdle();
        // Declared inside the loop, so each case counts from zero. The reveal's callbacks refer to
        // these counters and must not run after the case has ended.
        int arrivals = 0;
        int completions = 0;
        // Held through the interface because the two cases use different reveal types, and the
        // manager treats both alike.
        std::shared_ptr<vexa::ICameraReveal> reveal;
        if (c.levelUp)
            reveal = std::make_shared<vexa::LevelUpCameraReveal>(
                *player, [&] { ++arrivals; }, 1.0f);
        else
            reveal = std::make_shared<vexa::CallbackCameraReveal>(
                Target("A"), [&] { ++arrivals; }, [&] { ++completions; }, 1.0f, true);
        manager->DisplayPointOfInterest(reveal);
        // The blocker is up right after the request, before any frame, so even a cancel in the
        // same frame has something to undo.
        EXPECT_TRUE(BlockerShown());
        // The level-up reveal also pauses the game, while the blocking callback leaves time
        // running.
        EXPECT_EQ(engine::Time::timeScale(), c.levelUp ? 0.0f : 1.0f);
        // The level-up case has to arrive while the time scale is 0, so the way to the camera must
        // not depend on scaled time.
        if (c.afterArrival) ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }));
        manager->CancelReveals();
        EXPECT_FALSE(BlockerShown());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Long past the stay: nothing of the cancelled reveal comes back to block or pause again.
        Frames(180);
        EXPECT_FALSE(BlockerShown());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // A cancel while moving means the arrival callback is never called; after an arrival it
        // must not be called a second time.
        EXPECT_EQ(arrivals, c.afterArrival ? 1 : 0);
        // Being cancelled does not count as being completed, even when the reveal had already
        // arrived.
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(manager->IsRevealing());
    }
}

}  // namespace
