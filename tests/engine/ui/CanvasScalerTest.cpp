/*
 * Checks how a scale factor is worked out from the screen size and a reference resolution, and how
 * that factor reaches a canvas. The first test calls the computation directly on a scaler that has
 * no canvas. The others put a scaler on a canvas and force canvas updates, since the factor is
 * handed over during an update and not when a setting changes. They also cover unusable factors,
 * nested canvases, and a scaler that is disabled or destroyed.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasScaler;
using engine::ScaleMode;
using engine::ScreenMatchMode;
using engine::Vector2;

class CanvasScalerTest : public vexa::test::ui::UiFixture {};

TEST_F(CanvasScalerTest, MatchesTheReferenceResolutionAsAsked) {
    struct Case {
        const char* name;
        ScaleMode mode;
        ScreenMatchMode match;
        float matchWidthOrHeight;
        Vector2 screen;
        float factor;
    };
    // Against a reference of 1000 x 2000.
    const Case cases[] = {
        {"constant", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {4000, 1000}, 1.5f},
        {"width", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {2000, 1000}, 2.0f},
        {"height", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {2000, 1000}, 0.5f},
        // Twice the width and half the height balance out halfway on a log scale.
        {"halfway", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2000, 1000}, 1.0f},
        {"expand", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {2000, 1000}, 0.5f},
        {"shrink", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {2000, 1000}, 2.0f},
    };
    auto* scaler = engine::SceneObject::Create("Scaler")->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(Vector2(1000, 2000));
    // Only the constant mode returns this 1.5; the scaling modes expect values derived from the
    // screen alone, although it stays set throughout.
    scaler->SetScaleFactor(1.5f);
    for (const auto& c : cases) {
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.factor, 1e-5f) << c.name;
    }
}

TEST_F(CanvasScalerTest, AScaleFactorOfZeroNeverReachesTheCanvas) {
    engine::Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // A reference width of zero yields no usable ratio, so the canvas has to keep its factor of 1.
    scaler->SetReferenceResolution(Vector2(0, 1920));
    engine::Canvas::ForceUpdateCanvases();
    // The second update meets the same bad setting again, and the count below shows that the
    // warning is not repeated for it.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    canvas->SetScaleFactor(0.0f);
    // The canvas's own setter turns down zero and NaN as well, so the rule holds even without a
    // scaler in between.
    canvas->SetScaleFactor(std::nanf(""));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_TRUE(std::isfinite(canvas->rectTransform()->rect().width));
}

// The canvas finds its scaler without searching its components each frame; adding, disabling and destroying the
// scaler must still reach it at the next update, and only a root canvas is scaled.
TEST_F(CanvasScalerTest, TheCanvasFollowsItsScalerAsItComesAndGoes) {
    engine::Screen::SetResolution(2000, 1000);
    engine::Canvas* canvas = MakeCanvas();
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);

    auto* scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1000, 2000));
    engine::Canvas::ForceUpdateCanvases();
    // The match setting is left at its default, which follows the width: 2000 / 1000 = 2.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);

    scaler->SetEnabled(false);
    // Changed while disabled, this would give 2000 / 500 = 4. The canvas stays at 2 until the
    // scaler is enabled again, and then picks up the new value at the next update.
    scaler->SetReferenceResolution(Vector2(500, 2000));
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    scaler->SetEnabled(true);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f);

    // A canvas under another is not a root: its own scaler is not its to use.
    engine::RectTransform* inner = engine::RectTransform::Create("Inner", canvas->rectTransform());
    auto* nested = inner->sceneObject().AddComponent<engine::Canvas>();
    auto* nestedScaler = inner->sceneObject().AddComponent<CanvasScaler>();
    nestedScaler->SetScaleFactor(3.0f);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 1.0f);

    engine::Object::Destroy(scaler);
    // The tick lets the destruction take effect before the canvas is updated again.
    engine::Engine::Instance().Tick(1.0 / 60.0);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 4.0f);  // no scaler: the factor stays as it was
}

}  // namespace
