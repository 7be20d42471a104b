/*
 * Checks the filters, ordering and geometry of raycasts, overlaps and shape casts against small
 * fixed layouts of boxes and spheres. Two fixtures build the shared layouts, a line along +x and a
 * ring around the origin, and parameterized tests run them through tables of masks and trigger
 * modes. Expected results are name lists in query order, so creation order matters wherever two
 * shapes are equally far. Other tests move, resize, disable or reparent a collider and query again
 * at once, with no frame step in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::Vector3;

// Along +x: a wall, a trigger, then two boxes at the same spot on layers 8 and 9 (a tie broken by creation order).
class RayLine : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeBox("Wall", Vector3(3.0f, 0.0f, 0.0f), Vector3(1.0f));
        MakeBox("Trigger", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f), 0, true);
        MakeBox("Enemy", Vector3(7.0f, 0.0f, 0.0f), Vector3(1.0f), 8);
        // Must be created after Enemy: both boxes have their near face at 6.5, and the expected
        // lists put the earlier one first.
        MakeBox("Breakable", Vector3(7.0f, 0.0f, 0.0f), Vector3(1.0f), 9);
    }
    // Casts from the origin along +x, far enough to reach the whole line, and keeps the hits in
    // the order the query returns them, so a comparison checks order as well as content.
    std::vector<std::string> CastAll(int mask, QueryTriggerInteraction triggers) {
        std::vector<std::string> out;
        for (const engine::RaycastHit& hit :
             Physics::RaycastAll({Vector3(0.0f), Vector3(1, 0, 0)}, 100.0f, mask, triggers)) {
            out.push_back(hit.collider->sceneObject().name());
        }
        return out;
    }
};

struct RayCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    // Value given to the global trigger switch before the cast; it should decide the result only
    // when triggers is UseGlobal.
    bool globalTriggers;
    std::vector<std::string> hits;
};

// Joins the line of boxes to the table of cases, so SetUp builds the layout afresh for each row.
class RaycastFilterTest : public RayLine, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastFilterTest, HitsInDistanceThenIdOrderThroughTheFilters) {
    Physics::SetQueriesHitTriggers(GetParam().globalTriggers);
    EXPECT_EQ(CastAll(GetParam().mask, GetParam().triggers), GetParam().hits);
}

// The first two rows set the global switch against the explicit mode, which shows that Collide and
// Ignore override it. The next two use UseGlobal and differ only in the switch. In the mask rows,
// 1 << 8 selects Enemy alone although Breakable fills the same space, and a mask of 0 matches no
// layer.
INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastFilterTest,
    ::testing::Values(
        RayCase{"AllWithTriggers",
                Physics::AllLayers,
                QueryTriggerInteraction::Collide,
                false,
                {"Wall", "Trigger", "Enemy", "Breakable"}},
        RayCase{"AllWithoutTriggers",
                Physics::AllLayers,
                QueryTriggerInteraction::Ignore,
                true,
                {"Wall", "Enemy", "Breakable"}},
        RayCase{"GlobalOn",
                Physics::AllLayers,
                QueryTriggerInteraction::UseGlobal,
                true,
                {"Wall", "Trigger", "Enemy", "Breakable"}},
        RayCase{
            "GlobalOff", Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, {"Wall", "Enemy", "Breakable"}},
        RayCase{"EnemiesOnly", 1 << 8, QueryTriggerInteraction::Collide, true, {"Enemy"}},
        RayCase{"BreakablesOnly", 1 << 9, QueryTriggerInteraction::Collide, true, {"Breakable"}},
        RayCase{"NoLayer", 0, QueryTriggerInteraction::Collide, true, {}}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(RayLine, RaycastGivesTheNearestHitWithPointNormalAndDistance) {
    engine::RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still come out in world units, 3 -
    // 0.5 = 2.5, and not as 1.25 multiples of the direction.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(2, 0, 0), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // A limit of 2 stops short of the face at 2.5, and nothing lies along -x.
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), hit, 2.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0.0f), Vector3(-1, 0, 0), hit));
}

TEST_F(RayLine, ARayFromInsideAColliderDoesNotHitIt) {
    engine::RaycastHit hit;
    // The origin is the wall's centre. With the wall skipped and the trigger ignored, the next
    // shape is Enemy, which wins the tie with Breakable.
    ASSERT_TRUE(Physics::Raycast(Vector3(3.0f, 0.0f, 0.0f), Vector3(1, 0, 0), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Enemy");
}

TEST_F(RayLine, AMovedOrDisabledColliderIsSeenByTheNextQuery) {
    engine::RaycastHit hit;
    auto colliders = engine::FindObjectsOfType<engine::BoxCollider>();
    engine::BoxCollider* first = colliders.front();
    // Guards the assumption that the search lists the wall first; the steps below would otherwise
    // move another box.
    ASSERT_EQ(first->sceneObject().name(), "Wall");
    first->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), hit));
    // The wall's centre is now at 1, so its near face is at 1 - 0.5.
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
    first->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), Vector3(1, 0, 0), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Trigger");
}

// Spheres at growing distances from the origin, and one tie.
class OverlapRing : public EngineFixture {
protected:
    // The creation order differs from the distance order, so a query that returned shapes as
    // created would fail. MidA and MidB are both 2 away, and MidA comes first only because it was
    // made first. Outside, at 20, is beyond the radius of 5 used by the table tests.
    void SetUp() override {
        EngineFixture::SetUp();
        MakeSphere("Far", Vector3(4.0f, 0.0f, 0.0f), 0.5f, 8);
        MakeSphere("Near", Vector3(1.0f, 0.0f, 0.0f), 0.5f, 8);
        MakeSphere("MidA", Vector3(0.0f, 0.0f, 2.0f), 0.5f, 9);
        MakeSphere("MidB", Vector3(0.0f, 0.0f, -2.0f), 0.5f, 8);
        MakeSphere("Zone", Vector3(0.0f, 3.0f, 0.0f), 0.5f, 8, true);
        MakeSphere("Outside", Vector3(20.0f, 0.0f, 0.0f), 0.5f, 8);
    }
};

struct OverlapCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> found;
};

class OverlapFilterTest : public OverlapRing, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapFilterTest, NearestFirstThenByIdThroughTheFilters) {
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0.0f), 5.0f, GetParam().mask, GetParam().triggers)),
              GetParam().found);
}

// Zone, the only trigger, sits between the Mid pair and Far at distance 3, so its place in the
// first row checks that triggers are sorted together with solid shapes.
INSTANTIATE_TEST_SUITE_P(
    Masks, OverlapFilterTest,
    ::testing::Values(
        OverlapCase{"Everything",
                    Physics::AllLayers,
                    QueryTriggerInteraction::Collide,
                    {"Near", "MidA", "MidB", "Zone", "Far"}},
        OverlapCase{"NoTriggers", Physics::AllLayers, QueryTriggerInteraction::Ignore, {"Near", "MidA", "MidB", "Far"}},
        OverlapCase{"Layer8", 1 << 8, QueryTriggerInteraction::Ignore, {"Near", "MidB", "Far"}},
        OverlapCase{"Layer9", 1 << 9, QueryTriggerInteraction::Collide, {"MidA"}}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

// One buffer size, with the count the query must return and the names it must leave in the buffer,
// nearest first.
struct BufferCase {
    size_t size;
    int written;
    std::vector<std::string> kept;
};

class OverlapBufferTest : public OverlapRing, public ::testing::WithParamInterface<BufferCase> {};

TEST_P(OverlapBufferTest, KeepsTheNearestThatFitAndDropsTheRest) {
    std::array<engine::Collider*, 8> buffer{};
    // The span covers only the first part of a larger zeroed array, so a write past the given size
    // shows up as a non-null entry in the loop below.
    std::span<engine::Collider*> results(buffer.data(), GetParam().size);
    const int n = Physics::OverlapSphereNonAlloc(Vector3(0.0f), 5.0f, results, Physics::AllLayers,
                                                 QueryTriggerInteraction::Ignore);
    // Has to stop the test on a mismatch, since n is used next to form an iterator into the
    // buffer.
    ASSERT_EQ(n, GetParam().written);
    EXPECT_EQ(Names(std::vector<engine::Collider*>(buffer.begin(), buffer.begin() + n)), GetParam().kept);
    for (size_t i = static_cast<size_t>(n); i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], nullptr);
}

// Four solid spheres are in reach. Size 3 therefore drops Far, the most distant, while size 8
// returns 4 and leaves the other slots null.
INSTANTIATE_TEST_SUITE_P(Sizes, OverlapBufferTest,
                         ::testing::Values(BufferCase{0, 0, {}}, BufferCase{1, 1, {"Near"}},
                                           BufferCase{3, 3, {"Near", "MidA", "MidB"}},
                                           BufferCase{8, 4, {"Near", "MidA", "MidB", "Far"}}));

TEST_F(OverlapRing, BoxAndCapsuleOverlapsFindWhatTheyTouch) {
    EXPECT_EQ(Names(Physics::OverlapBox(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.6f))), std::vector<std::string>{"Near"});
    // The capsule runs along z between the two Mid centres. Near's surface starts at x = 0.5,
    // outside the capsule's radius of 0.2.
    EXPECT_EQ(Names(Physics::OverlapCapsule(Vector3(0.0f, 0.0f, -2.0f), Vector3(0.0f, 0.0f, 2.0f), 0.2f)),
              (std::vector<std::string>{"MidA", "MidB"}));
    std::array<engine::Collider*, 1> one{};
    // More than one sphere lies in this box, yet the result is 1: the return value counts what was
    // written, not what was found.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc(Vector3(0.0f), Vector3(5.0f), one), 1);
    EXPECT_EQ(one[0]->sceneObject().name(), "Near");
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(Vector3(0.0f, 0.0f, -2.0f), Vector3(0.0f, 0.0f, 2.0f), 0.2f, one), 1);
}

TEST_F(OverlapRing, ARunTimeSizeChangeIsSeenByTheNextQuery) {
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 1.0f).empty());
    auto* far = Physics::OverlapSphere(Vector3(4.0f, 0.0f, 0.0f), 0.1f).front();
    // The cast is unchecked and relies on Far being the sphere at x = 4. Its reach grows from 4.5
    // to 4 + 6.5 = 10.5, into the query that covers x 9 to 11.
    static_cast<engine::SphereCollider*>(far)->SetRadius(6.5f);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 1.0f)), std::vector<std::string>{"Far"});
    // The centre is a local offset, so the sphere moves to x = 4 - 10 = -6 and now ends at 0.5.
    far->SetCenter(Vector3(-10.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(10.0f, 0.0f, 0.0f), 1.0f).empty());
}

// Queries skip re-reading the transforms while none changed: a move of a parent, which changes no collider's own
// transform fields, must still be seen.
TEST_F(OverlapRing, AMoveOfAParentIsSeenByTheNextQuery) {
    engine::SceneObject* holder = engine::SceneObject::Create("Holder");
    MakeSphere("Held", Vector3(0.0f, 0.0f, 10.0f), 0.5f)->transform().SetParent(&holder->transform());
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 10.0f), 0.2f)), std::vector<std::string>{"Held"});
    // Repeated on purpose: nothing changed since the last query, so this one can take the path
    // that skips the transforms, and the parent's move then has to end that skipping.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 10.0f), 0.2f)), std::vector<std::string>{"Held"});
    holder->transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 10.0f), 0.2f).empty());
    // The child keeps its offset of 10 from the holder, so it ends up at 5 + 10 = 15.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vector3(0.0f, 0.0f, 15.0f), 0.2f)), std::vector<std::string>{"Held"});
}

// A sphere meets a box exactly where its surface reaches the box's edges and corners, as it does its faces.
TEST_F(OverlapRing, ASphereMeetsABoxExactlyAtItsEdgesAndCorners) {
    // Spans -1 to 1 in x and y and 39 to 41 in z. Layer 10 is used by no sphere of the ring, so
    // the masks below leave only this box.
    MakeBox("Crate", Vector3(0.0f, 0.0f, 40.0f), Vector3(2.0f), 10);
    const Vector3 edge(1.5f, 1.5f, 40.0f);    // 0.7071 from the edge at (1, 1)
    const Vector3 corner(1.5f, 1.5f, 41.5f);  // 0.8660 from the corner at (1, 1, 41)
    EXPECT_EQ(Names(Physics::OverlapSphere(edge, 0.708f, 1 << 10)), std::vector<std::string>{"Crate"});
    // A test of bounding boxes alone would report an overlap here, since 1.5 - 0.706 = 0.794 is
    // inside the box's extent on both axes.
    EXPECT_TRUE(Physics::OverlapSphere(edge, 0.706f, 1 << 10).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere(corner, 0.867f, 1 << 10)), std::vector<std::string>{"Crate"});
    EXPECT_TRUE(Physics::OverlapSphere(corner, 0.865f, 1 << 10).empty());
}

class ShapeCastTest : public EngineFixture {};

TEST_F(ShapeCastTest, SphereCastSkipsWhatItStartsInAndHitsTheNext) {
    MakeSphere("Self", Vector3(0.0f), 0.5f);
    MakeBox("Obstacle", Vector3(0.0f, 0.0f, 2.0f), Vector3(1.0f));
    engine::RaycastHit hit;
    // The cast starts at the centre of Self, which must not count as a hit. The sphere touches the
    // obstacle's face at z = 1.5 when its centre has travelled 1.5 - 0.3 = 1.2, so the limit of 1
    // below misses.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0.0f), 0.3f, Vector3(0, 0, 1), hit, 5.0f));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Obstacle");
    EXPECT_NEAR(hit.distance, 1.2f, 0.02f);
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), 0.3f, Vector3(0, 0, 1), hit, 1.0f));
    // Both shapes are on the default layer 0, which this mask leaves out.
    EXPECT_FALSE(Physics::SphereCast(Vector3(0.0f), 0.3f, Vector3(0, 0, 1), hit, 5.0f, 1 << 8));
}

TEST_F(ShapeCastTest, BoxCastGivesTheFirstHitAlongItsPath) {
    MakeBox("Near", Vector3(0.0f, 0.0f, 4.0f), Vector3(1.0f), 8);
    MakeBox("Far", Vector3(0.0f, 0.0f, 8.0f), Vector3(1.0f), 8);
    // Nearer in z than the other two but outside the path: it starts at x = 2.5, while the cast
    // box reaches only 0.5 to the side.
    MakeBox("Beside", Vector3(3.0f, 0.0f, 2.0f), Vector3(1.0f), 8);
    engine::RaycastHit hit;
    // The second argument holds half extents: the front face starts at z = 0.5 and meets Near's
    // face at 3.5 after 3 units.
    ASSERT_TRUE(Physics::BoxCast(Vector3(0.0f), Vector3(0.5f), Vector3(0, 0, 1), hit, engine::Quaternion(1, 0, 0, 0),
                                 20.0f, 1 << 8));
    EXPECT_EQ(hit.collider->sceneObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 3.0f, 0.02f);
}

}  // namespace
}  // namespace vexa::test
