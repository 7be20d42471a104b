// The off-screen pointers: a marker over a tracked object while it is on screen, an arrow at the screen's edge
// towards it otherwise, and no marker left behind once the object or its target is gone.
#include "game/core/ui/UIOffscreenPointersManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/ui/OffscreenPointObject.h"
#include "game/core/ui/UIOffscreenPointer.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Runs the off-screen pointer manager in a small scene on a 1000 by 2000 pixel screen and reads
// back where its markers end up. The fixture writes the marker template, loads the scene, puts the
// manager into the services and gives it two cameras. A test then registers objects, through
// OffscreenPointObject or by AddTrackPoint, and checks the list from Pointers(). A new marker is
// in that list at once, but its place and arrow are read only after a frame has run. Places are in
// screen pixels with y growing upwards, so the centre is (500, 1000).
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 2000.0f;

// Points at another object, which the test may destroy while this one lives on.
class PointsElsewhere : public engine::Component, public IOffscreenPointable {
public:
    engine::Sprite* Icon() const override { return nullptr; }
    engine::Sprite* Background() const override { return nullptr; }
    // Null once the test clears the reference, so the manager can meet a live pointable that has
    // no target.
    engine::Transform* Target() const override { return target.Get(); }
    static void Reflect(engine::TypeBuilder<PointsElsewhere>&) {}
    engine::Ref<engine::Transform> target;
};
// No scene here names this type; the tests add it from code and set its target by hand.
const engine::TypeRegistrar<PointsElsewhere> registrar("OffscreenTestPointsElsewhere");

// The arrow is a child of its own, so it can turn and be switched off while the marker's root
// stays shown and placed.
constexpr const char* kPointer = R"({"objects": [
    {"id": 1, "name": "Pointer", "rect": {}, "components": [{"type": "UIOffscreenPointer", "fields": {
        "_offScreenTargetIndicatorImage": {"object": 2, "component": "Image"},
        "_iconWithFixedRotation": {"object": 3, "component": "Image"}}}]},
    {"id": 2, "name": "Arrow", "parent": 1, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 3, "name": "Icon", "parent": 1, "rect": {}, "components": [{"type": "Image"}]}]})";

// Canvas, pool and manager share object 1, and the manager's fields refer back to that same
// object. The template path must match the one SetUp writes.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Pointers", "rect": {}, "components": [{"type": "Canvas"}, {"type": "PoolSystem"},
        {"type": "UIOffscreenPointersManager", "fields": {
            "_pointerTemplate": {"template": "templates/ui/pointer.json"},
            "_canvas": {"object": 1, "component": "Canvas"}, "_pool": {"object": 1, "component": "PoolSystem"}}}]}]})";

class UIOffscreenPointersTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        engine::Screen::SetResolution(static_cast<int>(kWidth), static_cast<int>(kHeight));
        services = &StartGameServices();
        // Written before the scene is loaded, because the manager's _pointerTemplate field names
        // this file.
        Write("templates/ui/pointer.json", kPointer);
        auto op = LoadScene("Pointers", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        manager = op->scene()->GetRootObjects()[0]->GetComponent<UIOffscreenPointersManager>();
        ASSERT_NE(manager, nullptr);
        // Set before a test creates a tracked object, since Tracked never passes the manager
        // along.
        services->pointers = manager;
        // The world camera at the origin looking along +z; the interface camera covers the whole screen.
        mainCam = engine::SceneObject::Create("MainCamera")->AddComponent<engine::Camera>();
        uiCam = engine::SceneObject::Create("UICamera")->AddComponent<engine::Camera>();
        manager->Init(mainCam, uiCam);
        Tick();
    }

    void TearDown() override {
        engine::Screen::ResetForTests();
        ConfigFixture::TearDown();
    }

    // A tracked object at a world position, registered as it is enabled.
    OffscreenPointObject* Tracked(const engine::Vector3& at) {
        engine::SceneObject* object = engine::SceneObject::Create("Tracked");
        // Placed before the component is added, because adding it registers the object; otherwise
        // it would be registered while still at its default position.
        object->transform().SetPosition(at);
        return object->AddComponent<OffscreenPointObject>();
    }

    // Where a screen pixel at a depth in front of the world camera lies in the world.
    engine::Vector3 WorldAt(float x, float y, float depth = 10.0f) const {
        // The camera sits at the origin, so the centre pixel (500, 1000) at depth 10 gives the
        // world point (0, 0, 10).
        return mainCam->ScreenToWorldPoint({x, y, depth});
    }

    UIOffscreenPointer* OnlyPointer() const {
        const std::vector<UIOffscreenPointer*> pointers = manager->Pointers();
        // Null for no marker and for several alike, so a caller's null check also proves that
        // exactly one exists.
        return pointers.size() == 1 ? pointers[0] : nullptr;
    }

    // The marker's place in screen pixels (the canvas is the screen, at scale 1).
    static engine::Vector2 ScreenPlace(const UIOffscreenPointer& pointer) {
        const engine::Vector2 anchored = engine::RectTransform::Of(pointer.transform())->anchoredPosition();
        // The anchored position counts from the screen's centre: (-200, 200) becomes pixel (300,
        // 1200).
        return {anchored.x + kWidth * 0.5f, anchored.y + kHeight * 0.5f};
    }

    // The arrow's turn about the screen normal, in -180..180 degrees.
    static float ArrowAngle(const UIOffscreenPointer& pointer) {
        float z = engine::math::EulerAngles(pointer.Arrow()->transform().localRotation()).z;
        // An arrow turned to the right may read as 270 degrees; folding makes it -90, which can be
        // compared within a tolerance.
        return z > 180.0f ? z - 360.0f : z;
    }

    TestServices* services = nullptr;
    UIOffscreenPointersManager* manager = nullptr;
    engine::Camera* mainCam = nullptr;
    engine::Camera* uiCam = nullptr;
};

struct EdgeCase {
    const char* name;
    engine::Vector3 point;
    float width;
    float height;
    engine::Vector2 expected;
};

// The expected values keep 100 pixels free at the sides, 170 at the top and 400 at the bottom. For
// (1500, 2000) the line from the centre meets x = 900 after 0.4 of its length, at y = 1400. For
// (600, 3000) it meets y = 1900 after 0.45, at x = 545, and the height is then held to 1830. At
// height 500 the top limit, 330, lies below the bottom limit, 400, and the result is 400.
TEST_F(UIOffscreenPointersTest, OffScreenPointsLandInsideTheEdgeInsets) {
    const std::vector<EdgeCase> cases = {
        {"right at the vertical centre", {5000, 1000, 0}, kWidth, kHeight, {900, 1000}},
        {"left at the vertical centre", {-3000, 1000, 0}, kWidth, kHeight, {100, 1000}},
        {"far above", {500, 100000, 0}, kWidth, kHeight, {500, 1830}},
        {"far below", {500, -100000, 0}, kWidth, kHeight, {500, 400}},
        {"up and right, through the side", {1500, 2000, 0}, kWidth, kHeight, {900, 1400}},
        {"up and right, through the top", {600, 3000, 0}, kWidth, kHeight, {545, 1830}},
        // Too short for both insets: the bottom one wins.
        {"far above on a short screen", {500, 100000, 0}, kWidth, 500.0f, {500, 400}},
    };
    for (const EdgeCase& c : cases) {
        const engine::Vector3 q = UIOffscreenPointer::GetOutOfRangeIndicatorPosition(c.point, c.width, c.height);
        EXPECT_NEAR(q.x, c.expected.x, 0.5f) << c.name;
        EXPECT_NEAR(q.y, c.expected.y, 0.5f) << c.name;
    }
}

TEST_F(UIOffscreenPointersTest, OnScreenTargetGetsTheMarkerOverItWithoutTheArrow) {
    Tracked(WorldAt(300.0f, 1200.0f));
    Tick();
    UIOffscreenPointer* pointer = OnlyPointer();
    ASSERT_NE(pointer, nullptr);
    const engine::Vector2 place = ScreenPlace(*pointer);
    EXPECT_NEAR(place.x, 300.0f, 0.5f);
    EXPECT_NEAR(place.y, 1200.0f, 0.5f);
    EXPECT_FALSE(pointer->Arrow()->sceneObject().activeSelf());
}

// The target is still within the 1000 pixel width, but too close to the edge: the marker moves in
// to x = 100 and shows its arrow. At y = 1000 the way from the centre is level, so the height
// stays.
TEST_F(UIOffscreenPointersTest, TargetFortyPixelsFromTheLeftEdgeCountsAsOffScreen) {
    Tracked(WorldAt(40.0f, 1000.0f));
    Tick();
    UIOffscreenPointer* pointer = OnlyPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->Arrow()->sceneObject().activeSelf());
    const engine::Vector2 place = ScreenPlace(*pointer);
    EXPECT_NEAR(place.x, 100.0f, 0.5f);
    EXPECT_NEAR(place.y, 1000.0f, 0.5f);
    EXPECT_NEAR(ArrowAngle(*pointer), 90.0f, 0.5f);  // pointing left
}

TEST_F(UIOffscreenPointersTest, TargetToTheRightPointsRightFromTheRightInset) {
    Tracked(WorldAt(4000.0f, 1000.0f));
    Tick();
    UIOffscreenPointer* pointer = OnlyPointer();
    ASSERT_NE(pointer, nullptr);
    const engine::Vector2 place = ScreenPlace(*pointer);
    EXPECT_NEAR(place.x, kWidth - 100.0f, 0.5f);
    EXPECT_NEAR(place.y, kHeight * 0.5f, 0.5f);
    EXPECT_NEAR(ArrowAngle(*pointer), -90.0f, 0.5f);
}

// Behind the camera the projection is mirrored through the centre: taking it as it comes would send the arrow of a
// target just behind and to the right to the left edge.
TEST_F(UIOffscreenPointersTest, TargetBehindTheCameraPointsToItsOwnSide) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        float expectedX;
    };
    // These are plain world positions, because WorldAt is used for points in front of the camera.
    // Both lie 10 units behind it and one unit to a side.
    for (const Case& c : {Case{"behind, a little right", {1.0f, 0.0f, -10.0f}, kWidth - 100.0f},
                          Case{"behind, a little left", {-1.0f, 0.0f, -10.0f}, 100.0f}}) {
        OffscreenPointObject* tracked = Tracked(c.at);
        Tick();
        UIOffscreenPointer* pointer = OnlyPointer();
        ASSERT_NE(pointer, nullptr) << c.name;
        const engine::Vector2 place = ScreenPlace(*pointer);
        EXPECT_NEAR(place.x, c.expectedX, 0.5f) << c.name;
        EXPECT_NEAR(place.y, kHeight * 0.5f, 0.5f) << c.name;
        EXPECT_TRUE(pointer->Arrow()->sceneObject().activeSelf()) << c.name;
        // The object must be gone, and a frame must pass for that, before the next case; with two
        // markers OnlyPointer would return null.
        engine::Object::Destroy(&tracked->sceneObject());
        Tick();
    }
}

TEST_F(UIOffscreenPointersTest, MarkerFollowsTheTargetAsItMoves) {
    OffscreenPointObject* tracked = Tracked(WorldAt(300.0f, 1200.0f));
    Tick();
    // Only the transform changes; the object is not registered again, so the marker has to read
    // the target's position anew.
    tracked->transform().SetPosition(WorldAt(700.0f, 600.0f));
    Tick();
    UIOffscreenPointer* pointer = OnlyPointer();
    ASSERT_NE(pointer, nullptr);
    const engine::Vector2 place = ScreenPlace(*pointer);
    EXPECT_NEAR(place.x, 700.0f, 0.5f);
    EXPECT_NEAR(place.y, 600.0f, 0.5f);
}

TEST_F(UIOffscreenPointersTest, DisablingOrDestroyingTheObjectReturnsItsMarker) {
    OffscreenPointObject* disabled = Tracked(WorldAt(300.0f, 1200.0f));
    OffscreenPointObject* destroyed = Tracked(WorldAt(500.0f, 1000.0f));
    Tick();
    ASSERT_EQ(manager->Pointers().size(), 2u);
    // The first marker belongs to the object registered first, the one disabled next. It stays
    // readable afterwards because a returned marker is switched off, not destroyed.
    UIOffscreenPointer* first = manager->Pointers()[0];

    disabled->sceneObject().SetActive(false);
    // No frame runs in between: disabling takes the marker away at once, while the destruction
    // below needs a Tick.
    ASSERT_EQ(manager->Pointers().size(), 1u);
    EXPECT_FALSE(first->sceneObject().activeSelf());
    EXPECT_EQ(manager->Pointers()[0]->Target(), &destroyed->transform());

    engine::Object::Destroy(&destroyed->sceneObject());
    Tick();
    EXPECT_TRUE(manager->Pointers().empty());

    // Enabled again, it is tracked again, from the pool.
    disabled->sceneObject().SetActive(true);
    ASSERT_EQ(manager->Pointers().size(), 1u);
    EXPECT_EQ(manager->Pointers()[0]->Target(), &disabled->transform());
}

TEST_F(UIOffscreenPointersTest, MarkerOfAGoneTargetIsReturnedAndItsLaterRemovalIsHarmless) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    auto* pointable = engine::SceneObject::Create("Pointable")->AddComponent<PointsElsewhere>();
    pointable->target = &target->transform();
    manager->AddTrackPoint(*pointable);
    ASSERT_EQ(manager->Pointers().size(), 1u);
    UIOffscreenPointer* pointer = manager->Pointers()[0];

    engine::Object::Destroy(target);
    Frames(2);  // gone at the end of the first, let go of in the next
    EXPECT_TRUE(manager->Pointers().empty());
    EXPECT_FALSE(pointer->sceneObject().activeSelf());
    EXPECT_EQ(pointer->Pointable(), nullptr);
    // The pointable itself is still alive and may be removed late, when its marker has already
    // gone back; this must change nothing.
    manager->RemoveTrackPoint(pointable);
    Tick();
    EXPECT_TRUE(manager->Pointers().empty());
}

TEST_F(UIOffscreenPointersTest, RemovalFindsTheObjectsOwnMarkerWhenItsTargetIsAlreadyGone) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    auto* gone = engine::SceneObject::Create("Gone")->AddComponent<PointsElsewhere>();
    gone->target = &target->transform();
    // Registered before the other one, so a removal that simply took the first marker would drop
    // the wrong one and fail the last check.
    OffscreenPointObject* other = Tracked(WorldAt(500.0f, 1000.0f));
    manager->AddTrackPoint(*gone);
    ASSERT_EQ(manager->Pointers().size(), 2u);

    gone->target = nullptr;  // the object lets go of its target before it is removed
    // With the target cleared, the marker can only be found by the pointable it was made for.
    manager->RemoveTrackPoint(gone);
    ASSERT_EQ(manager->Pointers().size(), 1u);
    EXPECT_EQ(manager->Pointers()[0]->Target(), &other->transform());
}

TEST_F(UIOffscreenPointersTest, UnloadingTheTrackedObjectsSceneLeavesNoMarker) {
    auto op = LoadScene("Tracked", R"({"objects": [
        {"id": 1, "name": "Crate", "components": [{"type": "OffscreenPointObject"}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    ASSERT_EQ(manager->Pointers().size(), 1u);
    auto unload = engine::SceneManager::UnloadSceneAsync("Tracked");
    // Unloading runs over several frames. The manager lives in another scene and outlasts it, so a
    // marker left behind would still be in its list.
    Frames(3);
    EXPECT_TRUE(manager->Pointers().empty());
}

TEST_F(UIOffscreenPointersTest, InitHandsTheCanvasTheInterfaceCamera) {
    EXPECT_EQ(manager->MainCanvas()->worldCamera(), uiCam);
    EXPECT_EQ(manager->MainCam(), mainCam);
}

TEST_F(UIOffscreenPointersTest, WithoutCamerasTheMarkerStaysWhereItIs) {
    // Replaces the cameras given in SetUp. WorldAt still works, as it uses the fixture's own
    // mainCam.
    manager->Init(nullptr, nullptr);
    Tracked(WorldAt(40.0f, 1000.0f));
    Tick();
    UIOffscreenPointer* pointer = OnlyPointer();
    ASSERT_NE(pointer, nullptr);
    // With cameras this same target puts the marker at x = 100, so another value shows that it was
    // not placed.
    EXPECT_NE(ScreenPlace(*pointer).x, 100.0f);
}

}  // namespace
}  // namespace vexa::test
