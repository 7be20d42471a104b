/*
 * Steps a PathFollower frame by frame over the scanned 12 x 8 grid and checks where it walks,
 * stops and holds still. A typical test sets a goal with GoTo, ticks once for the search to be
 * answered, then runs frames and compares position, velocity and flags. Expected distances and
 * times follow from the speed of 2 and the stopping distance of 0.5 set in SetUp, at 60 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/LocalAvoidance.h"
#include "engine/nav/PathFollower.h"
#include "tests/engine/nav/NavWorldFixture.h"
#include "tests/support/PollUntil.h"

namespace {

using engine::PathFollower;
using engine::Vector3;

float Flat(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class PathFollowerTest : public vexa::test::NavWorldFixture {
protected:
    void SetUp() override {
        NavWorldFixture::SetUp();
        // The base fixture adds the Pathfinder but leaves its graph unscanned, so this comes
        // before any path is asked for.
        pathfinder_->Scan();
        auto* agent = engine::SceneObject::Create("Agent");
        agent->transform().SetPosition({1, 0, 1});
        follower_ = agent->AddComponent<PathFollower>();
        follower_->SetMaxSpeed(2.0f);
        follower_->SetEndReachedDistance(0.5f);
    }

    void GoTo(const Vector3& destination) {
        follower_->SetDestination(destination);
        follower_->SearchPath();
    }

    bool OnWalkableNode(const Vector3& p) const {
        // GetNearest ignores walkability, so a point over a blocked cell gives that blocked node;
        // a walkable-only lookup would return a neighbour and hide the step onto it.
        const auto n = pathfinder_->GetNearest(p);
        return n.graph->node(n.node).walkable;
    }

    PathFollower* follower_ = nullptr;
};

TEST_F(PathFollowerTest, WalksToTheDestinationAtMaxSpeedAndStopsAtTheEndReachedDistance) {
    GoTo({9, 0, 1});
    EXPECT_TRUE(follower_->pathPending());
    EXPECT_FALSE(follower_->reachedDestination());
    Tick();  // the path arrives
    EXPECT_FALSE(follower_->pathPending());
    Tick();
    EXPECT_NEAR(std::sqrt(glm::dot(follower_->velocity(), follower_->velocity())), 2.0f, 1e-3f);
    // 7.5 to walk at 2 a second: 3.75 s.
    Frames(60 * 3);
    // After about 3 s some 6 of the 7.5 units are walked; another second passes the 3.75 s mark.
    EXPECT_FALSE(follower_->reachedDestination());
    Frames(60);
    EXPECT_TRUE(follower_->reachedDestination());
    EXPECT_TRUE(follower_->reachedEndOfPath());
    EXPECT_NEAR(Flat(follower_->position(), {9, 0, 1}), 0.5f, 1e-3f);
    const Vector3 stopped = follower_->position();
    Frames(30);
    EXPECT_EQ(follower_->position(), stopped);
    EXPECT_EQ(follower_->velocity(), Vector3(0.0f));
}

TEST_F(PathFollowerTest, WalksAroundAWallWithoutSteppingOnBlockedNodes) {
    // Blocks x = 5 for z 0..6, so the one way across is (5, 7). Straight legs through it already
    // take 2 * sqrt(52) = 14.4 units, or 7.2 s, which fits the 10 s limit below.
    AddObstacle(5, 0, 5, 6);
    pathfinder_->Scan();
    GoTo({9, 0, 1});
    Tick();
    EXPECT_TRUE(vexa::test::PollUntil(
        "the destination is reached", [&] { return follower_->reachedDestination(); },
        vexa::test::Poll::Frames(60 * 10, [&](int frame) {
            Tick();
            ASSERT_TRUE(OnWalkableNode(follower_->position())) << "frame " << frame;
            ASSERT_LE(std::sqrt(glm::dot(follower_->velocity(), follower_->velocity())), 2.0f + 1e-3f);
        })));
    EXPECT_LE(Flat(follower_->position(), {9, 0, 1}), 0.5f + 1e-3f);
}

TEST_F(PathFollowerTest, ADestinationInsideAnObstacleEndsOnTheNearestWalkableNode) {
    // Blocks every column from x = 8 on. The nearest walkable node to the goal is (7, 3), whose
    // cell ends at x = 7.5, and the agent stops 0.5 short of that edge.
    AddObstacle(8, 0, 11, 7);
    pathfinder_->Scan();
    GoTo({10, 0, 3});
    Frames(60 * 6);
    // The path ends at the closest point of the nearest walkable node; the destination itself is never reached.
    EXPECT_TRUE(follower_->reachedEndOfPath());
    EXPECT_FALSE(follower_->reachedDestination());
    EXPECT_NEAR(Flat(follower_->position(), {7.5f, 0, 3}), 0.5f, 1e-3f);
}

TEST_F(PathFollowerTest, CannotMoveHoldsStillAndResumesWhereItWas) {
    GoTo({9, 0, 1});
    // The first frame brings the path, the second starts the walk. The test calls GoTo just once,
    // so the walk must go on by itself after the hold.
    Frames(2);
    follower_->SetCanMove(false);
    const Vector3 held = follower_->position();
    Frames(30);
    EXPECT_EQ(follower_->position(), held);
    EXPECT_EQ(follower_->velocity(), Vector3(0.0f));
    follower_->SetCanMove(true);
    Frames(60 * 5);
    EXPECT_TRUE(follower_->reachedDestination());
}

TEST_F(PathFollowerTest, RemainingPathStartsAtThePositionAndEndsAtTheGoal) {
    std::vector<Vector3> remaining;
    bool stale = false;
    follower_->GetRemainingPath(remaining, stale);
    // Before any search the list holds just the agent's own position and counts as stale.
    EXPECT_TRUE(stale);
    EXPECT_EQ(remaining, std::vector<Vector3>{Vector3(1, 0, 1)});

    GoTo({4, 0, 1});
    follower_->GetRemainingPath(remaining, stale);
    EXPECT_TRUE(stale);  // still searching
    Frames(2);
    follower_->GetRemainingPath(remaining, stale);
    EXPECT_FALSE(stale);
    ASSERT_GE(remaining.size(), 2u);
    EXPECT_EQ(remaining.front(), follower_->position());
    EXPECT_EQ(remaining.back(), Vector3(4, 0, 1));
    // Points already passed must be gone: on this walk along +x, everything after the first entry
    // lies ahead.
    for (size_t i = 1; i < remaining.size(); ++i)
        EXPECT_GT(remaining[i].x, follower_->position().x);
}

TEST_F(PathFollowerTest, AGraphUpdateMakesTheRemainingPathStale) {
    GoTo({9, 0, 1});
    Frames(2);
    std::vector<Vector3> remaining;
    bool stale = true;
    follower_->GetRemainingPath(remaining, stale);
    EXPECT_FALSE(stale);
    AddObstacle(7, 0, 7, 3);
    // Centre and half sizes: x 6.5..7.5 and z -0.5..3.5, which covers the new post and the
    // straight route at z = 1.
    pathfinder_->UpdateGraphs({{7, 0, 1.5f}, {0.5f, 1, 2}});
    pathfinder_->FlushGraphUpdates();
    follower_->GetRemainingPath(remaining, stale);
    EXPECT_TRUE(stale);
    // A new search gives a fresh path around the new post.
    follower_->SearchPath();
    Frames(1);
    follower_->GetRemainingPath(remaining, stale);
    EXPECT_FALSE(stale);
}

TEST_F(PathFollowerTest, TeleportMovesAtOnceAndClearsThePathWhenAsked) {
    GoTo({9, 0, 1});
    Frames(10);
    // Passing false keeps the path; the call below leaves the argument out and the path is
    // cleared.
    follower_->Teleport({2, 0, 6}, false);
    EXPECT_EQ(follower_->position(), Vector3(2, 0, 6));
    EXPECT_TRUE(follower_->hasPath());
    follower_->Teleport({3, 0, 6});
    EXPECT_EQ(follower_->position(), Vector3(3, 0, 6));
    EXPECT_FALSE(follower_->hasPath());
    std::vector<Vector3> remaining;
    bool stale = false;
    follower_->GetRemainingPath(remaining, stale);
    EXPECT_TRUE(stale);
    Frames(30);
    EXPECT_EQ(follower_->position(), Vector3(3, 0, 6));

    // A teleport drops a pending search too: its answer never lands.
    follower_->SearchPath();
    follower_->Teleport({4, 0, 6});
    EXPECT_FALSE(follower_->pathPending());
    Frames(2);
    EXPECT_FALSE(follower_->hasPath());
}

TEST_F(PathFollowerTest, ADisabledFollowerStopsAndResumesItsPath) {
    auto* avoidance = follower_->sceneObject().AddComponent<engine::LocalAvoidance>();
    GoTo({9, 0, 1});
    Frames(2);
    follower_->SetEnabled(false);
    avoidance->SetEnabled(false);
    const Vector3 held = follower_->position();
    Frames(30);
    EXPECT_EQ(follower_->position(), held);
    follower_->SetEnabled(true);
    avoidance->SetEnabled(true);
    Frames(60 * 5);
    EXPECT_TRUE(follower_->reachedDestination());
}

TEST_F(PathFollowerTest, WithoutAPathfinderASearchWarnsOnceAndNothingMoves) {
    // Destroy takes effect at the end of the frame, so the Tick has to come before the searches.
    engine::Object::Destroy(&pathfinder_->sceneObject());
    Tick();
    GoTo({9, 0, 1});
    GoTo({9, 0, 2});
    EXPECT_FALSE(follower_->pathPending());
    Frames(10);
    EXPECT_EQ(follower_->position(), Vector3(1, 0, 1));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace

TEST_F(PathFollowerTest, ASpeedFactorScalesTheWalkWithoutChangingMaxSpeed) {
    GoTo({9, 0, 1});
    Tick();  // the path arrives
    follower_->SetSpeedFactor(0.5f);
    Frames(60);
    EXPECT_NEAR(Flat(follower_->position(), {1, 0, 1}), 1.0f, 0.05f);  // 2 a second, halved
    EXPECT_EQ(follower_->maxSpeed(), 2.0f);
    follower_->SetSpeedFactor(1.0f);
    Frames(60);
    EXPECT_NEAR(Flat(follower_->position(), {1, 0, 1}), 3.0f, 0.05f);
    // A factor of 0 holds the agent still, as a negative one does.
    follower_->SetSpeedFactor(-1.0f);
    // About 3 of the 7.5 units are walked by now, so standing still comes from the factor and not
    // from arrival.
    const Vector3 held = follower_->position();
    Frames(30);
    EXPECT_EQ(follower_->position(), held);
}
