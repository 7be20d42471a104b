/*
 * Exercises the Pathfinder itself: the active instance, scans, queued graph updates, nearest-node
 * lookups and path searches. The fixture does not scan, so tests that read the grid scan first;
 * obstacles added later show in the graph after another scan or an applied update. Searches run in
 * two ways: ComputePath fills its result within the call, while Seeker and RequestPath answer
 * through a callback on a later frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/Seeker.h"
#include "tests/engine/nav/NavWorldFixture.h"

namespace {

using engine::Bounds;
using engine::NavPath;
using engine::PathStatus;
using engine::Vector3;

class PathfinderTest : public vexa::test::NavWorldFixture {
protected:
    bool Walkable(int x, int z) const {
        // Cell and world coordinates agree here, as UnitGrid puts node (0, 0) at the origin with
        // nodes 1 apart.
        const engine::GridGraph& g = *pathfinder_->graphs()[0];
        return g.node(g.IndexOf(x, z)).walkable;
    }
};

TEST_F(PathfinderTest, TheFirstSystemAwakeIsActiveAndFindsItsGraphsByName) {
    EXPECT_EQ(engine::Pathfinder::Instance(), pathfinder_);
    auto* second = engine::SceneObject::Create("Second")->AddComponent<engine::Pathfinder>();
    EXPECT_EQ(engine::Pathfinder::Instance(), pathfinder_);
    EXPECT_NE(second, pathfinder_);
    EXPECT_EQ(pathfinder_->GetGraphByName("Ground"), pathfinder_->graphs()[0].get());
    EXPECT_EQ(pathfinder_->GetGraphByName("Sky"), nullptr);
    // The second Pathfinder is still alive at this point, yet it does not take over: Instance
    // becomes null.
    engine::Object::Destroy(&pathfinder_->sceneObject());
    Tick();
    EXPECT_EQ(engine::Pathfinder::Instance(), nullptr);
}

TEST_F(PathfinderTest, QueuedUpdatesWaitForTheFlushAndReadTheWorldAsItIsThen) {
    pathfinder_->Scan();
    EXPECT_TRUE(Walkable(3, 3));
    AddObstacle(3, 3, 3, 3);
    AddObstacle(8, 3, 8, 3);
    // Bounds are a centre and half sizes, here the single cell x 2.5..3.5, z 2.5..3.5. The post at
    // (8, 3) is in the world too but outside these bounds, so the flush must leave its node alone.
    pathfinder_->UpdateGraphs({{3, 0, 3}, {0.5f, 1, 0.5f}});
    EXPECT_TRUE(Walkable(3, 3));
    EXPECT_EQ(pathfinder_->queuedGraphUpdates(), 1);
    pathfinder_->FlushGraphUpdates();
    EXPECT_FALSE(Walkable(3, 3));
    EXPECT_TRUE(Walkable(8, 3));  // outside every update
    EXPECT_EQ(pathfinder_->queuedGraphUpdates(), 0);
}

TEST_F(PathfinderTest, AQueuedUpdateAppliesOnItsOwnByTheNextPathPass) {
    pathfinder_->Scan();
    AddObstacle(3, 3, 3, 3);
    pathfinder_->UpdateGraphs({{3, 0, 3}, {0.5f, 1, 0.5f}});
    Tick();
    EXPECT_FALSE(Walkable(3, 3));
}

TEST_F(PathfinderTest, ADelayedUpdateWaitsItsTimeEvenThroughFlushes) {
    pathfinder_->Scan();
    AddObstacle(3, 3, 3, 3);
    pathfinder_->UpdateGraphs({{3, 0, 3}, {0.5f, 1, 0.5f}}, 0.1f);
    pathfinder_->FlushGraphUpdates();
    // The checks fall at 0.05 s and 0.11 s, on either side of the 0.1 s delay and clear of
    // rounding at the exact limit.
    Frames(5, 0.01);  // 0.05 s
    EXPECT_TRUE(Walkable(3, 3));
    Frames(6, 0.01);  // 0.11 s
    EXPECT_FALSE(Walkable(3, 3));
    EXPECT_EQ(pathfinder_->queuedGraphUpdates(), 0);
}

TEST_F(PathfinderTest, ScanningWithoutAWorldWarnsOnceAndFindsNoGround) {
    engine::Pathfinder::SetScanWorld(nullptr);
    pathfinder_->Scan();
    pathfinder_->Scan();
    EXPECT_FALSE(Walkable(0, 0));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    EXPECT_FALSE(pathfinder_->GetNearestWalkable({1, 0, 1}).found());
}

TEST_F(PathfinderTest, SettingBoundsUnwalkableHoldsUntilTheCellsAreReadAgain) {
    pathfinder_->Scan();
    // Covers x 4.5..5.5, z 3.5..6.5, so the cells (5, 4) to (5, 6). The mark is in the graph
    // alone; the fake world has no obstacle there.
    pathfinder_->SetUnwalkable({{5, 0, 5}, {0.5f, 1, 1.5f}});
    EXPECT_FALSE(Walkable(5, 4));
    EXPECT_FALSE(Walkable(5, 6));
    EXPECT_TRUE(Walkable(4, 5));
    // From x = 5.1 the right cell's edge at 5.5 is 0.4 away and the left one's at 4.5 is 0.6, so
    // (6, 5) wins. closestPoint is the query moved to that edge.
    const auto n = pathfinder_->GetNearestWalkable({5.1f, 0, 5});
    EXPECT_EQ(n.position, Vector3(6, 0, 5));
    EXPECT_EQ(n.closestPoint, Vector3(5.5f, 0, 5));
    // The nearest node ignores walkability.
    EXPECT_EQ(pathfinder_->GetNearest({5.1f, 0, 5}).position, Vector3(5, 0, 5));
    // Zero half sizes still re-read the cell holding the point, and the clear ground there makes
    // it walkable again.
    pathfinder_->UpdateGraphs({{5, 0, 5}, {0, 0, 0}});
    pathfinder_->FlushGraphUpdates();
    EXPECT_TRUE(Walkable(5, 5));
}

TEST_F(PathfinderTest, APathIsAnsweredOnTheNextFrameNeverInTheCallingOne) {
    pathfinder_->Scan();
    AddObstacle(5, 0, 5, 6);
    pathfinder_->Scan();
    auto* seeker = engine::SceneObject::Create("Agent")->AddComponent<engine::Seeker>();
    int answers = 0;
    std::int64_t answeredFrame = -1;
    seeker->StartPath({1, 0, 1}, {10.2f, 0, 1}, [&](const NavPath& path) {
        ++answers;
        answeredFrame = engine::Time::frameCount();
        EXPECT_EQ(path.status, PathStatus::Complete);
    });
    const auto askedFrame = engine::Time::frameCount();
    EXPECT_FALSE(seeker->IsDone());
    Tick();
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_EQ(answers, 1);
    EXPECT_GT(answeredFrame, askedFrame);
    const NavPath& path = seeker->lastPath();
    // The gap at (5, 7) forces a bend between the two ends. The ends are the exact points asked
    // for, not node centres: 10.2 is kept, not rounded to 10.
    ASSERT_GE(path.vectorPath.size(), 3u);
    EXPECT_EQ(path.vectorPath.front(), Vector3(1, 0, 1));
    EXPECT_EQ(path.vectorPath.back(), Vector3(10.2f, 0, 1));
    // Around the wall's open end at z = 7.
    bool passedTheEnd = false;
    for (const Vector3& p : path.vectorPath)
        passedTheEnd = passedTheEnd || (p.x == 5 && p.z == 7);
    EXPECT_TRUE(passedTheEnd);
    Tick();
    EXPECT_EQ(answers, 1);
}

// Asks for a path from inside Update, as agents do, and notes the frame of the answer.
class PathAsker : public engine::Component {
public:
    void Update() override {
        // An askedFrame of -1 means not asked yet, so later Updates send no second request.
        if (askedFrame >= 0) return;
        askedFrame = engine::Time::frameCount();
        // Names this component as the owner, which lets the request be dropped when the asker is
        // destroyed.
        engine::Pathfinder::Instance()->RequestPath({0, 0, 0}, {3, 0, 0}, engine::Ref<engine::Component>(this),
                                                    [this, count = answerCount](const NavPath&) {
                                                        if (count != nullptr) ++*count;
                                                        answeredFrame = engine::Time::frameCount();
                                                    });
        if (destroyAfterAsking) engine::Object::Destroy(&sceneObject());
    }
    std::int64_t askedFrame = -1;
    std::int64_t answeredFrame = -1;
    bool destroyAfterAsking = false;
    int* answerCount = nullptr;  // outlives the asker
};

TEST_F(PathfinderTest, ARequestFromUpdateIsAnsweredTheFollowingFrame) {
    pathfinder_->Scan();
    auto* asker = engine::SceneObject::Create("Asker")->AddComponent<PathAsker>();
    Tick();
    EXPECT_GE(asker->askedFrame, 0);
    EXPECT_EQ(asker->answeredFrame, -1);
    Tick();
    EXPECT_EQ(asker->answeredFrame, asker->askedFrame + 1);
}

TEST_F(PathfinderTest, AnUnreachableOrCappedRequestAnswersWithAFailure) {
    pathfinder_->Scan();
    AddObstacle(5, 0, 5, 7);  // a wall across the whole graph
    // A half size of 5 in z gives -1..9, past both edges of the grid, so all eight cells at x = 5
    // are read again and no gap stays.
    pathfinder_->UpdateGraphs({{5, 0, 4}, {0.5f, 1, 5}});
    pathfinder_->FlushGraphUpdates();
    NavPath path;
    pathfinder_->ComputePath({1, 0, 1}, {10, 0, 1}, path);
    EXPECT_EQ(path.status, PathStatus::Failed);
    EXPECT_TRUE(path.vectorPath.empty());
    // The failure comes from a search that ran out of nodes, not from one refused at the start.
    EXPECT_GT(path.expandedNodes, 0);
    pathfinder_->ComputePath({1, 0, 1}, {4, 0, 7}, path);
    EXPECT_EQ(path.status, PathStatus::Complete);
    pathfinder_->SetMaxNodesPerSearch(1);  // the start alone: the turn toward the goal is never taken
    pathfinder_->ComputePath({1, 0, 1}, {4, 0, 7}, path);
    EXPECT_EQ(path.status, PathStatus::Failed);
    EXPECT_EQ(path.expandedNodes, 1);
}

TEST_F(PathfinderTest, ARequestOfADestroyedOwnerOrACancelledOneIsNeverAnswered) {
    pathfinder_->Scan();
    auto* gone = engine::SceneObject::Create("Gone")->AddComponent<PathAsker>();
    int answers = 0;
    gone->destroyAfterAsking = true;
    gone->answerCount = &answers;
    auto* kept = engine::SceneObject::Create("Kept")->AddComponent<engine::Seeker>();
    kept->StartPath({0, 0, 0}, {3, 0, 0}, [&](const NavPath&) { ++answers; });
    kept->CancelCurrentPathRequest();
    EXPECT_TRUE(kept->IsDone());
    Tick();  // the asker asks, then is destroyed at the end of the frame
    Frames(2);
    EXPECT_EQ(answers, 0);
    // Dropped and cancelled requests must leave the queue as well, not just stay silent.
    EXPECT_EQ(pathfinder_->pendingPaths(), 0);
}

}  // namespace
