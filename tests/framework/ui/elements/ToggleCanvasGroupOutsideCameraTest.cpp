/*
 * Moves a camera or a label out of view and checks when the label's canvas group turns
 * transparent. A camera move takes effect on the next frame, while a move of the label itself goes
 * unnoticed until a counted number of frames has passed. The set-up runs one frame, so the tests
 * start with a label already measured as visible.
 */
#include "framework/ui/elements/ToggleCanvasGroupOutsideCamera.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/utils/Random.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class ToggleCanvasGroupOutsideCameraTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The interval is drawn at random, and a fixed seed gives the same draw on each run.
        Random::InitState(Random::kTestSeed);
        auto* cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        label = engine::RectTransform::Create("Label");
        label->SetSizeDelta(engine::Vector2(1.0f, 1.0f));
        group = label->sceneObject().AddComponent<engine::CanvasGroup>();
        toggle = label->sceneObject().AddComponent<ToggleCanvasGroupOutsideCamera>();
        Tick();
    }

    engine::Camera* camera = nullptr;
    engine::RectTransform* label = nullptr;
    engine::CanvasGroup* group = nullptr;
    ToggleCanvasGroupOutsideCamera* toggle = nullptr;
};

TEST_F(ToggleCanvasGroupOutsideCameraTest, HidesAtOnceWhenTheCameraLooksAwayAndShowsWhenItLooksBack) {
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    camera->transform().SetPosition(engine::Vector3(1000.0f, 0.0f, -10.0f));
    Tick();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    camera->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    Tick();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(ToggleCanvasGroupOutsideCameraTest, AMovingElementIsMeasuredAgainOnlyAfterItsDrawnInterval) {
    // Intervals lie between 30 and 119 frames; the Tick in the set-up has used one, hence 29 to
    // 118.
    const int wait = toggle->framesToMeasure();
    EXPECT_GE(wait, 29);  // one frame already counted
    EXPECT_LE(wait, 118);
    label->transform().SetPosition(engine::Vector3(1000.0f, 0.0f, 0.0f));
    // One frame short of the interval the old result still stands, though the label is already out
    // of view. The next frame measures it and draws a new interval.
    Frames(wait - 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Tick();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_GE(toggle->framesToMeasure(), 30);
    EXPECT_LE(toggle->framesToMeasure(), 119);
}

}  // namespace
}  // namespace vexa::test
