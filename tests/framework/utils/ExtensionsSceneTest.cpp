/*
 * Checks scene helpers on small object trees built afresh in each test: finding and destroying
 * children, layers, components, scale, bounds and visibility on screen. Plain nodes are made
 * through Make, and siblings stand in creation order, which the search test relies on. Destruction
 * takes effect when the frame ends, so the child count is read both before and after a Tick. The
 * geometry tests use round numbers whose results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/Extensions.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class Marker : public engine::Component {};

class ExtensionsSceneTest : public test::EngineFixture {
protected:
    SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
    }
};

TEST_F(ExtensionsSceneTest, FindDeepChildPrefersADirectChildAtEveryLevelThenGoesDepthFirst) {
    // root ─ a ─ a1 ─ target (deep)
    //      │    └ target (shallow under a)
    //      └ b ─ target
    SceneObject* root = Make("root");
    SceneObject* a = Make("a", root);
    SceneObject* a1 = Make("a1", a);
    // Created before underA, so it lies on the first branch below a; a plain depth-first walk
    // would return it instead of the shallow one.
    SceneObject* deep = Make("target", a1);
    SceneObject* underA = Make("target", a);
    SceneObject* b = Make("b", root);
    Make("target", b);

    EXPECT_EQ(Extensions::FindDeepChild(root->transform(), "target"), &underA->transform())
        << "a's direct child wins over a1's, and a's subtree comes before b's";
    EXPECT_EQ(Extensions::FindDeepChild(a1->transform(), "target"), &deep->transform());
    // No child of root matches the path, so the search descends to a, where a1 is a direct child
    // and the rest resolves.
    EXPECT_EQ(Extensions::FindDeepChild(root->transform(), "a1/target"), &deep->transform()) << "a path below a";
    EXPECT_EQ(Extensions::FindDeepChild(root->transform(), "missing"), nullptr);
    EXPECT_EQ(Extensions::FindDeepChild(root->transform(), "root"), nullptr) << "the node itself is not a descendant";
}

TEST_F(ExtensionsSceneTest, DestroyChildrenIsDeferredToTheEndOfTheFrame) {
    SceneObject* root = Make("root");
    for (const char* name : {"x", "y", "z"})
        Make(name, root);
    Extensions::DestroyChildren(root->transform());
    EXPECT_EQ(root->transform().childCount(), 3) << "still counted in the same frame";
    Tick();
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_TRUE(engine::IsAlive(root));
}

TEST_F(ExtensionsSceneTest, ActiveChildCountReadsTheChildrensOwnFlags) {
    // Of the three direct children only "off" is inactive by its own flag, which leaves 2; the
    // grandchild is not counted, and switching root off changes nothing.
    SceneObject* root = Make("root");
    Make("on", root);
    Make("off", root)->SetActive(false);
    SceneObject* grand = Make("on2", root);
    Make("grandchild", grand);
    root->SetActive(false);
    EXPECT_EQ(Extensions::ActiveChildCount(root->transform()), 2) << "the parent's state is ignored";
}

TEST_F(ExtensionsSceneTest, GetSceneObjectOfObjectsComponentsAndNothing) {
    SceneObject* o = Make("o");
    Marker* m = o->AddComponent<Marker>();
    EXPECT_EQ(Extensions::GetSceneObject(o), o);
    EXPECT_EQ(Extensions::GetSceneObject(m), o);
    EXPECT_EQ(Extensions::GetSceneObject(&o->transform()), o);
    EXPECT_EQ(Extensions::GetSceneObject(nullptr), nullptr);
}

TEST_F(ExtensionsSceneTest, LayersAndComponents) {
    SceneObject* root = Make("root");
    SceneObject* child = Make("child", root);
    SceneObject* grand = Make("grand", child);
    Extensions::SetLayerRecursively(*root, 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(grand->layer(), 5);

    Marker* added = Extensions::GetOrAddComponent<Marker>(*child);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Extensions::GetOrAddComponent<Marker>(*child), added);
    EXPECT_EQ(child->GetComponents<Marker>().size(), 1u);

    EXPECT_TRUE(Extensions::Contains(engine::LayerMask{1 << 5}, 5));
    EXPECT_FALSE(Extensions::Contains(engine::LayerMask{1 << 5}, 4));
    // 37 & 31 = 5, so layer 37 tests the same bit as layer 5; shifting an int by 37 would be
    // undefined.
    EXPECT_TRUE(Extensions::Contains(engine::LayerMask{1 << 5}, 37)) << "layer AND 31";
}

TEST_F(ExtensionsSceneTest, ToLossyOneScaleMakesTheWorldScaleOne) {
    SceneObject* parent = Make("parent");
    parent->transform().SetLocalScale({2, 4, 0});
    SceneObject* child = Make("child", parent);
    child->transform().SetLocalScale({3, 1, 5});
    // The child's world scale is (6, 4, 0) before the call, and its local scale is divided by it:
    // 3 / 6 = 0.5 and 1 / 4 = 0.25, which the parent's 2 and 4 bring back to 1.
    Extensions::ToLossyOneScale(child->transform());
    const Vector3 world = child->transform().lossyScale();
    EXPECT_FLOAT_EQ(world.x, 1);
    EXPECT_FLOAT_EQ(world.y, 1);
    EXPECT_FLOAT_EQ(child->transform().localScale().z, 5) << "a world scale of 0 divides by 1";

    child->transform().SetLocalPosition({1, 2, 3});
    Extensions::SetLocalZ(child->transform(), 9);
    EXPECT_EQ(child->transform().localPosition(), Vector3(1, 2, 9));
}

TEST_F(ExtensionsSceneTest, ClosestPointOnRotatedBoundsClampsInTheBoxFrame) {
    SceneObject* holder = Make("holder");
    holder->transform().SetPosition({10, 0, 0});
    holder->transform().SetRotation(engine::math::Euler({0, 90, 0}));
    holder->transform().SetLocalScale({2, 1, 1});
    const engine::Bounds mesh{{0, 0, 0}, {1, 1, 1}};  // local half sizes 1; world half sizes 2 along the node's x

    // The node's x axis points along world -z after the turn, so the box reaches 2 along world z.
    const Vector3 p = Extensions::GetClosestPointOnRotatedMeshBounds(holder->transform(), mesh, {10, 0, 5});
    // The point is 5 from the centre along world z, beyond the box's 2, and is cut back to 2; the
    // x offset is 0 and stays.
    EXPECT_NEAR(p.x, 10, 1e-5f);
    EXPECT_NEAR(p.z, 2, 1e-5f);
    // Offsets of 0.5, 0.5 and 1 lie within the world half sizes of 1, 1 and 2.
    const Vector3 inside = Extensions::GetClosestPointOnRotatedMeshBounds(holder->transform(), mesh, {10.5f, 0.5f, 1});
    EXPECT_NEAR(glm::distance(inside, Vector3(10.5f, 0.5f, 1)), 0, 1e-5f) << "a point inside is its own closest point";
}

TEST_F(ExtensionsSceneTest, TotalBoundsGrowsTheFirstBox) {
    // The first box is the single point at the origin, and the second spans 3 to 5 in x and -1 to
    // 1 in y and z, so the union runs from (0, -1, -1) to (5, 1, 1).
    const engine::Bounds boxes[] = {{{0, 0, 0}, {0, 0, 0}}, {{4, 0, 0}, {1, 1, 1}}};
    const engine::Bounds total = Extensions::GetTotalBounds(boxes);
    EXPECT_EQ(total.min(), Vector3(0, -1, -1)) << "a zero-size first box still counts";
    EXPECT_EQ(total.max(), Vector3(5, 1, 1));
    // With no first box to start from, the result is a default Bounds.
    EXPECT_EQ(Extensions::GetTotalBounds({}), engine::Bounds{});
}

TEST_F(ExtensionsSceneTest, CornerVisibilityCountsCornersOnTheScreen) {
    // A square screen makes the view as wide as it is high, so x = 10 is the edge at depth 10; x =
    // 5 is on screen and x = 15 is off it.
    engine::Screen::SetResolution(1000, 1000);
    SceneObject* cam = Make("camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 90;  // at depth 10 the view spans -10..10

    const std::array<Vector3, 4> inside{Vector3(-1, -1, 10), Vector3(-1, 1, 10), Vector3(1, 1, 10), Vector3(1, -1, 10)};
    const std::array<Vector3, 4> half{Vector3(5, -1, 10), Vector3(5, 1, 10), Vector3(15, 1, 10), Vector3(15, -1, 10)};
    const std::array<Vector3, 4> outside{Vector3(15, 0, 10), Vector3(16, 0, 10), Vector3(15, 1, 10),
                                         Vector3(16, 1, 10)};
    EXPECT_EQ(Extensions::CountCornersVisibleFrom(inside, *camera), 4);
    EXPECT_TRUE(Extensions::IsFullyVisibleFrom(inside, *camera));
    EXPECT_EQ(Extensions::CountCornersVisibleFrom(half, *camera), 2);
    // Two of the four corners are enough to count as visible, but full visibility needs all four.
    EXPECT_TRUE(Extensions::IsVisibleFrom(half, *camera));
    EXPECT_FALSE(Extensions::IsFullyVisibleFrom(half, *camera));
    EXPECT_FALSE(Extensions::IsVisibleFrom(outside, *camera));
}

// A plain transform and a null pointer both give null, so callers have to check the result.
TEST_F(ExtensionsSceneTest, ToRectGivesTheInterfaceRectangleOfARectNodeOnly) {
    engine::RectTransform* rect = engine::RectTransform::Create("Panel");
    SceneObject* plain = Make("Model");
    EXPECT_EQ(Extensions::ToRect(rect), rect);
    EXPECT_EQ(Extensions::ToRect(&plain->transform()), nullptr);
    EXPECT_EQ(Extensions::ToRect(nullptr), nullptr);
}

}  // namespace
}  // namespace vexa
