/*
 * Checks how a rect's anchors, pivot, anchored position and size delta turn into geometry, and how
 * writes to the geometry come back as anchored values. The tests build a small tree of boxes under
 * a canvas, change one thing, such as the screen size, the parent or the local position, and
 * compare the result with figures worked out by hand. No frame is run here, so the tests that
 * resize the screen or set up a camera canvas force the canvases to update before they read
 * anything.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Canvas;
using engine::RectTransform;
using engine::RectValues;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public vexa::test::ui::UiFixture {};

// Bottom-left and top-right world corners: screen pixels for an overlay canvas.
void ExpectCorners(const RectTransform& r, Vector2 bottomLeft, Vector2 topRight) {
    // Corners 0 and 2 are diagonal, which is enough to fix a rect that is not rotated. The
    // object's name is printed so that a failure tells which rect is off.
    const auto c = r.GetWorldCorners();
    EXPECT_NEAR(c[0].x, bottomLeft.x, 1e-3f) << r.sceneObject().name();
    EXPECT_NEAR(c[0].y, bottomLeft.y, 1e-3f) << r.sceneObject().name();
    EXPECT_NEAR(c[2].x, topRight.x, 1e-3f) << r.sceneObject().name();
    EXPECT_NEAR(c[2].y, topRight.y, 1e-3f) << r.sceneObject().name();
}

// The expected corners are in screen pixels, after the canvas scale, while the rects themselves
// are set in canvas units.
struct ScreenCase {
    int width, height;
    float scale;
    Vector2 marginBL, marginTR;  // the stretched panel
    Vector2 badgeBL, badgeTR;    // pinned to the top-right corner
    Vector2 footBL, footTR;      // bottom-centre of the panel
};

TEST_F(RectTransformTest, AnchoredRectsFollowTheScreenThroughTheScaler) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->sceneObject().AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080, 1920));
    // A match of 0 takes the scale from the width alone: 2160 / 1080 = 2, where the height would
    // give 3000 / 1920 = 1.5625.
    scaler->SetMatchWidthOrHeight(0.0f);

    RectTransform* panel = RectTransform::Create("Panel", &canvas->transform());
    // The values run anchor min, anchor max, pivot, anchored position, size delta. Anchors at 0
    // and 1 stretch the panel over its parent, so the two offsets set next act as margins, and the
    // upper one has to be negative to lie inside.
    panel->SetValues({Vector2(0, 0), Vector2(1, 1), Vector2(0.5f), Vector2(0), Vector2(0)});
    panel->SetOffsetMin(Vector2(10, 20));
    panel->SetOffsetMax(Vector2(-30, -40));
    RectTransform* badge = RectTransform::Create("Badge", &canvas->transform());
    badge->SetValues({Vector2(1, 1), Vector2(1, 1), Vector2(1, 1), Vector2(-10, -10), Vector2(200, 100)});
    RectTransform* foot = RectTransform::Create("Foot", panel);
    // A child of the panel, so the panel's margins count: the panel's bottom-centre is at (10 +
    // 1040 / 2, 20) = (530, 20), which puts this box at x 505 to 555 and y 25 to 75 at scale 1.
    foot->SetValues({Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0, 5), Vector2(50, 50)});

    const ScreenCase cases[] = {
        // Scale 1: canvas units are pixels.
        {1080, 1920, 1.0f, {10, 20}, {1050, 1880}, {870, 1810}, {1070, 1910}, {505, 25}, {555, 75}},
        // Twice as wide, matched on width: scale 2 and a canvas 1080 x 1500 units.
        {2160, 3000, 2.0f, {20, 40}, {2100, 2920}, {1740, 2780}, {2140, 2980}, {1010, 50}, {1110, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        ExpectCorners(*panel, c.marginBL, c.marginTR);
        ExpectCorners(*badge, c.badgeBL, c.badgeTR);
        ExpectCorners(*foot, c.footBL, c.footTR);
        // The anchored values stay what they were set to; only the derived geometry moves.
        EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -10));
        // 1080 - 10 - 30 at both resolutions, because the canvas stays 1080 units wide.
        EXPECT_FLOAT_EQ(panel->rect().width, 1040.0f);
    }
}

TEST_F(RectTransformTest, OffsetsSizesAndEdgeInsetsAgree) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box("Parent", canvas->transform(), 0, 0, 400, 200);
    RectTransform* r = RectTransform::Create("Node", parent);
    r->SetValues({Vector2(0, 0), Vector2(1, 1), Vector2(0.25f, 0.5f), Vector2(0), Vector2(0)});
    r->SetOffsetMin(Vector2(10, 20));
    r->SetOffsetMax(Vector2(-30, -40));
    // The size delta is the size beyond what the anchors span, which equals offset max less offset
    // min: (-30 - 10, -40 - 20).
    EXPECT_EQ(r->sizeDelta(), Vector2(-40, -60));
    EXPECT_EQ(r->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(r->offsetMax(), Vector2(-30, -40));
    // The rect is measured from the pivot: 400 - 40 = 360 wide and 200 - 60 = 140 high, so x is
    // -0.25 * 360 = -90 and y is -0.5 * 140 = -70.
    EXPECT_EQ(r->rect(), (engine::Rect{-90.0f, -70.0f, 360.0f, 140.0f}));

    r->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(r->rect().width, 100.0f);
    // The anchors still span the parent's 400, so a width of 100 needs a delta of 100 - 400.
    EXPECT_FLOAT_EQ(r->sizeDelta().x, -300.0f);

    // Setting an inset gives up the vertical stretch: both y anchors go to the parent's top edge,
    // and the rect then lies between y 185 and 135.
    r->SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 15.0f, 50.0f);
    EXPECT_EQ(r->anchorMin().y, 1.0f);
    EXPECT_EQ(r->anchorMax().y, 1.0f);
    const auto corners = r->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].y, 200.0f - 15.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 200.0f - 15.0f - 50.0f);
}

TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPositionAndSurvivesAParentResize) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent = Box("Parent", canvas->transform(), 0, 0, 400, 200);
    RectTransform* r = RectTransform::Create("Node", parent);
    r->SetValues({Vector2(1, 1), Vector2(1, 1), Vector2(0.5f), Vector2(-50, -50), Vector2(20, 20)});
    // As a tween of the local x would.
    r->SetLocalPosition(r->localPosition() + Vector3(5, 0, 0));
    EXPECT_EQ(r->anchoredPosition(), Vector2(-45, -50));
    r->SetPosition(Vector3(100, 100, 0));
    // Measured from the anchor at the parent's top-right corner: (100 - 400, 100 - 200).
    EXPECT_EQ(r->anchoredPosition(), Vector2(-300, -100));
    // The parent's pivot is its bottom-left corner, so growing moves its top-right corner from
    // (400, 200) to (600, 300). The node keeps its distance from that corner and its position
    // changes with it.
    parent->SetSizeDelta(Vector2(600, 300));
    EXPECT_EQ(r->anchoredPosition(), Vector2(-300, -100));
    EXPECT_EQ(r->position(), Vector3(300, 200, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredValuesOrTheWorldPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* small = Box("Small", canvas->transform(), 0, 0, 100, 100);
    RectTransform* large = Box("Large", canvas->transform(), 500, 500, 400, 400);
    struct Case {
        bool worldPositionStays;
        Vector2 anchored;
        Vector3 world;
    };
    // The anchors are at the parent's centre, which is (50, 50) in the small box and (700, 700) in
    // the large one. Either the offset of 10 is kept and the node jumps, or the node stays at (60,
    // 50) and the offset is worked out again.
    const Case cases[] = {
        {false, Vector2(10, 0), Vector3(500 + 200 + 10, 500 + 200, 0)},
        {true, Vector2(60 - 700, 50 - 700), Vector3(60, 50, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.worldPositionStays ? "world position stays" : "local values stay");
        // A new node for each case, since the move changes the parent and may change the anchored
        // values.
        RectTransform* r = RectTransform::Create("Node", small);
        r->SetValues({Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(10, 0), Vector2(20, 20)});
        ASSERT_EQ(r->position(), Vector3(60, 50, 0));
        r->SetParent(large, c.worldPositionStays);
        EXPECT_EQ(r->anchoredPosition(), c.anchored);
        EXPECT_EQ(r->position(), c.world);
    }
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsOverTheScreenAndThroughACamera) {
    auto* cameraObject = engine::SceneObject::Create("UICamera");
    cameraObject->transform().SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the height of the view, so the camera sees 10 world units from bottom to top, and the
    // 1920 units of the canvas are scaled by 10 / 1920 to fit.
    camera->orthographicSize = 5.0f;

    Canvas* overlay = MakeCanvas("Overlay");
    overlay->SetScaleFactor(2.0f);
    Canvas* cameraCanvas = MakeCanvas("CameraCanvas");
    cameraCanvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    // Ten units ahead of a camera at z -10 puts the canvas at z 0.
    cameraCanvas->SetPlaneDistance(10.0f);
    Canvas::ForceUpdateCanvases();

    // The camera canvas stands where the camera looks, scaled to fill its view.
    EXPECT_NEAR(cameraCanvas->transform().position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(cameraCanvas->transform().lossyScale().y, 10.0f / 1920.0f, 1e-7f);

    struct Case {
        Canvas* canvas;
        engine::Camera* camera;
        Vector2 screen;
        Vector2 local;
    };
    // Local points are measured from the centre of the canvas, at pixel (540, 960). The overlay
    // divides the pixel offset by its scale of 2; the camera canvas has one unit to a pixel on
    // this screen, so its offset comes back unchanged.
    const Case cases[] = {
        {overlay, nullptr, Vector2(540 + 100, 960 - 50), Vector2(50, -25)},
        {cameraCanvas, camera, Vector2(540 + 108, 960 + 96), Vector2(108, 96)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canvas->sceneObject().name());
        Vector2 local;
        ASSERT_TRUE(c.canvas->rectTransform()->ScreenPointToLocalPoint(c.screen, c.camera, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-2f);
        EXPECT_NEAR(local.y, c.local.y, 1e-2f);
    }
    // A camera looking away from the canvas never meets it.
    cameraObject->transform().SetEulerAngles(Vector3(0, 180, 0));
    Vector2 local;
    EXPECT_FALSE(cameraCanvas->rectTransform()->ScreenPointToLocalPoint(Vector2(540, 960), camera, local));
}

TEST_F(RectTransformTest, OnlyRectNodesAreRects) {
    auto* plain = engine::SceneObject::Create("Plain");
    RectTransform* rect = RectTransform::Create("Rect", &plain->transform());
    EXPECT_EQ(RectTransform::Of(&plain->transform()), nullptr);
    EXPECT_EQ(RectTransform::Of(rect->sceneObject()), rect);
    // Under a plain parent a rect measures from the parent's origin.
    rect->SetAnchoredPosition(Vector2(3, 4));
    EXPECT_EQ(rect->localPosition(), Vector3(3, 4, 0));
    // A rect is 100 wide until a size is set.
    EXPECT_EQ(rect->rect().width, 100.0f);
}

TEST_F(RectTransformTest, AValueThatIsNotANumberIsRefusedOnceWithAWarning) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = Box("Node", canvas->transform(), 10, 20, 30, 40);
    const RectValues before = r->values();
    // One component of each vector is a good number that differs from the current value, so the
    // comparison below also shows that a refused vector is not written in part.
    r->SetAnchoredPosition(Vector2(std::nanf(""), 0));
    r->SetSizeDelta(Vector2(std::numeric_limits<float>::infinity(), 1));
    EXPECT_EQ(r->values(), before);
    EXPECT_EQ(r->GetWorldCorners()[0], Vector3(10, 20, 0));
    // Two writes were refused but one warning is logged.
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace
