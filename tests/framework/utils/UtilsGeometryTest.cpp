#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/Utils.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(UtilsGeometryTest, BezierPointsRunFromStartToEnd) {
    const Vector3 p0(0, 0, 0), p1(0, 4, 0), p2(4, 4, 0), p3(4, 0, 0);
    ExpectNear(Utils::GetCubicCoordinates(0, p0, p1, p2, p3), p0);
    ExpectNear(Utils::GetCubicCoordinates(1, p0, p1, p2, p3), p3);
    ExpectNear(Utils::GetCubicCoordinates(0.5f, p0, p1, p2, p3), {2, 3, 0});
    // Evenly spaced control points on a line trace it linearly, also past t = 1 (t is not clamped).
    ExpectNear(Utils::GetCubicCoordinates(2, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}), {6, 0, 0});

    ExpectNear(Utils::GetQuadraticCoordinates(0, p0, p1, p3), p0);
    ExpectNear(Utils::GetQuadraticCoordinates(1, p0, p1, p3), p3);
    ExpectNear(Utils::GetQuadraticCoordinates(0.5f, p0, p1, p3), {1, 2, 0});
}

class UtilsCameraTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1000, 1000);
        camera_ = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
        camera_->fieldOfView = 90;  // at depth 10 the view spans -10..10
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(UtilsCameraTest, PointVisibilityNeedsDepthAndTheViewportWithItsMargin) {
    struct Case {
        Vector3 point;
        float margin;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 10}, 0, true},     {{9, -9, 10}, 0, true},  {{12, 0, 10}, 0, false},  // viewport x 1.1
        {{12, 0, 10}, 0.1f, true}, {{0, 0, -10}, 0, false},                           // behind the camera
        {{0, 0, -10}, 100, false},                                                    // whatever the margin
        {{0, 0, 0}, 100, false},                                                      // at the camera: no depth
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::IsPointVisibleByCamera(c.point, *camera_, c.margin), c.expected)
            << c.point.x << ", " << c.point.y << ", " << c.point.z << " margin " << c.margin;
    }
}

TEST_F(UtilsCameraTest, VisibleByCameraNeedsOneCornerOnTheCurrentScreen) {
    const std::vector<Vector3> oneIn{{50, 0, 10}, {0, 0, 10}};
    const std::vector<Vector3> allOut{{50, 0, 10}, {-50, 0, 10}};
    EXPECT_TRUE(Utils::VisibleByCamera(oneIn, *camera_));
    EXPECT_FALSE(Utils::VisibleByCamera(allOut, *camera_));
    EXPECT_FALSE(Utils::VisibleByCamera({}, *camera_));

    // A corner near the right edge: on a wide screen it is in view, after a resize to a narrow one it is not.
    const std::vector<Vector3> edge{{9.5f, 0, 10}};
    EXPECT_TRUE(Utils::VisibleByCamera(edge, *camera_));
    engine::Screen::SetResolution(500, 1000);
    EXPECT_FALSE(Utils::VisibleByCamera(edge, *camera_)) << "the screen size is read on every call";
}

// A preview slot: a 200 x 100 interface rectangle, a scaling node, the object placed in it and the model under that.
class FitObjectToRectTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto rectTransform = std::make_unique<engine::RectTransform>();
        rect_ = rectTransform.get();
        engine::SceneObject::CreateWithTransform("Slot", std::move(rectTransform));
        rect_->SetSizeDelta({200.0f, 100.0f});
        scale_ = &engine::SceneObject::Create("Scale")->transform();
        object_ = &engine::SceneObject::Create("Object", scale_)->transform();
        model_ = engine::SceneObject::Create("Model", object_);
        scale_->SetLocalScale(Vector3(3.0f));
        object_->SetLocalPosition({7.0f, 7.0f, 7.0f});
    }
    // A built-in cube (one unit across) at `at`, scaled by `size`.
    engine::SceneObject* Cube(const char* name, Vector3 at, Vector3 size, bool skinned = false) {
        engine::SceneObject* part = engine::SceneObject::Create(name, &model_->transform());
        part->transform().SetPosition(at);
        part->transform().SetLocalScale(size);
        if (skinned) {
            part->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh("Cube");
        } else {
            part->AddComponent<engine::MeshFilter>()->SetMesh("Cube");
            part->AddComponent<engine::MeshRenderer>();
        }
        return part;
    }
    engine::Bounds Fit(bool center = true, float relative = 0.6f, bool world = true) {
        engine::Bounds bounds{Vector3(9.0f), Vector3(9.0f)};
        Utils::FitObjectToRect(*object_, *model_, *rect_, *scale_, bounds, center, relative, world);
        return bounds;
    }

    engine::RectTransform* rect_ = nullptr;
    engine::Transform* scale_ = nullptr;
    engine::Transform* object_ = nullptr;
    engine::SceneObject* model_ = nullptr;
};

TEST_F(FitObjectToRectTest, TheModelsBoxFillsItsShareOfTheRectOnTheTighterAxisCentredOnTheObject) {
    // The world box is read as the parts stand now: the nodes start plain, so world and slot agree.
    scale_->SetLocalScale(Vector3(1.0f));
    object_->SetLocalPosition(Vector3(0.0f));
    // Together 4 wide and 2 high (x -1..3, y 0..2): the width gives 200 * 0.6 / 4 = 30, the height 100 * 0.6 / 2 = 30.
    Cube("Body", {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    Cube("Tail", {2.5f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);
    engine::SceneObject* hidden = Cube("Hidden", {0.0f, 30.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    hidden->SetActive(false);
    const engine::Bounds bounds = Fit();
    ExpectNear(bounds.center, {1.0f, 1.0f, 0.0f});
    ExpectNear(bounds.extents, {2.0f, 1.0f, 1.0f});
    ExpectNear(scale_->localScale(), Vector3(30.0f));
    ExpectNear(object_->localPosition(), {-1.0f, -1.0f, 0.0f});

    // A taller rectangle's share: the width is now the tighter axis; the position may be left alone.
    rect_->SetSizeDelta({100.0f, 400.0f});
    scale_->SetLocalScale(Vector3(1.0f));
    object_->SetLocalPosition(Vector3(0.0f));
    Fit(false, 0.5f);
    ExpectNear(scale_->localScale(), Vector3(12.5f));
    ExpectNear(object_->localPosition(), Vector3(0.0f));
}

TEST_F(FitObjectToRectTest, LocalBoundsJoinTheMeshesInTheirOwnSpaceAndSkipHoldersWithoutOne) {
    Cube("Body", {5.0f, 5.0f, 5.0f}, {4.0f, 4.0f, 4.0f});
    model_->AddComponent<engine::MeshFilter>();  // holds no mesh
    const engine::Bounds bounds = Fit(true, 0.6f, false);
    // Where the cube stands and how large it is do not count here: its mesh is one unit across about its origin.
    ExpectNear(bounds.center, Vector3(0.0f));
    ExpectNear(bounds.extents, Vector3(0.5f));
    ExpectNear(scale_->localScale(), Vector3(60.0f));
}

TEST_F(FitObjectToRectTest, AModelWithNothingToMeasureLeavesTheNodesAsTheyWere) {
    struct Case {
        const char* name;
        Vector3 size;
        bool world;
    };
    for (const Case& c : {Case{"no parts", Vector3(0.0f), true}, Case{"no parts, local", Vector3(0.0f), false},
                          Case{"flat on the rectangle's plane", {2.0f, 0.0f, 2.0f}, true}}) {
        SCOPED_TRACE(c.name);
        if (c.size != Vector3(0.0f)) Cube("Sheet", {0.0f, 0.0f, 0.0f}, c.size);
        const engine::Bounds bounds = Fit(true, 0.6f, c.world);
        if (c.size == Vector3(0.0f)) {
            ExpectNear(bounds.center, Vector3(0.0f));
            ExpectNear(bounds.extents, Vector3(0.0f));
        }
        ExpectNear(scale_->localScale(), Vector3(3.0f));
        ExpectNear(object_->localPosition(), {7.0f, 7.0f, 7.0f});
    }
}

}  // namespace
}  // namespace vexa
