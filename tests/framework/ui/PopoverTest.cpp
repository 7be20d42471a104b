#include "framework/ui/Popover.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "framework/core/BaseCameraManager.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

class TestCameras : public BaseCameraManager {
public:
    void Set(engine::Camera* main, engine::Camera* ui) {
        _mainCam = engine::Ref<engine::Camera>(main);
        _uiCam = engine::Ref<engine::Camera>(ui);
    }
};

// Two matching orthographic cameras 10 in front of the plane z = 0, on a 1000 x 2000 screen: 200 pixels a unit,
// screen x = 500 + 200 x.
class PopoverTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        engine::Screen::SetResolution(1000, 2000);
        cameras = engine::SceneObject::Create("Cameras")->AddComponent<TestCameras>();
        cameras->Set(MakeCamera("Main"), MakeCamera("UICamera"));
        services->cameras = cameras;
        hint = manager->GetPopover<HintPopover>();
        rect = engine::RectTransform::Of(hint->transform());
        rect->SetSizeDelta({200.0f, 100.0f});
        Frames(1);  // the canvas takes the new screen size
    }
    static engine::Camera* MakeCamera(const char* name) {
        auto* camera = engine::SceneObject::Create(name)->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        return camera;
    }

    TestCameras* cameras = nullptr;
    HintPopover* hint = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(PopoverTest, ShiftsItsBodyAwayFromTheScreenEdges) {
    struct Case {
        float worldX;
        bool adjust;
        float pivotX;
    } cases[] = {
        {2.25f, true, 0.8f},   // 950 px: half its width would cross the right edge
        {-2.25f, true, 0.2f},  // 50 px: the left edge
        {0.0f, true, 0.5f},
        {2.25f, false, 0.5f},  // never moved without the flag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldX);
        auto* arrow = engine::RectTransform::Create("Arrow", &hint->transform());
        hint->Wire(c.adjust, arrow);
        rect->SetPivot({0.5f, 0.5f});
        hint->Show({c.worldX, 1.0f, 0.0f});
        EXPECT_FLOAT_EQ(rect->pivot().x, c.pivotX);
        EXPECT_FLOAT_EQ(rect->pivot().y, 0.5f);
        // Over the anchor, even though the bubble is still scaled to nothing from its last hide.
        if (c.adjust) EXPECT_EQ(arrow->localPosition(), engine::Vector3(0.0f));
        hint->Hide();
        Settle();
    }
}

TEST_F(PopoverTest, FollowsItsWorldPointAsTheCameraMoves) {
    hint->Show({1.0f, 1.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(hint->transform().position(), engine::Vector3(1.0f, 1.5f, 0.0f));
    cameras->Main()->transform().SetPosition({1.0f, 0.0f, -10.0f});
    Frames(1);
    // The point is now in the middle of the world camera's view, so in the middle of the interface camera's.
    EXPECT_NEAR(hint->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(hint->transform().position().y, 1.5f, 1e-4f);
}

TEST_F(PopoverTest, ShownAgainBeforeItsHideEndsItStaysVisible) {
    hint->Show({0.0f, 0.0f, 0.0f});
    Settle();
    hint->Hide();
    Frames(5);
    hint->Show({0.0f, 0.0f, 0.0f});
    Settle();
    EXPECT_TRUE(hint->sceneObject().activeSelf());
    EXPECT_EQ(hint->transform().localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(manager->activePopovers().size(), 1u);
}

// Shown again where it stands (moved to a new spot), it is one popover: listed once, hidden once, one hide sound.
TEST_F(PopoverTest, ShownTwiceItIsRegisteredOnceAndHiddenOnce) {
    int hideEvents = 0;
    auto sub = hint->HideSoundEvent.Subscribe([&hideEvents] { ++hideEvents; });
    hint->Show({0.0f, 0.0f, 0.0f});
    hint->Show({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(manager->activePopovers().size(), 1u);
    manager->HideAllPopovers();
    EXPECT_TRUE(manager->activePopovers().empty());
    EXPECT_EQ(audio->Count("PopoverHide"), 1);
    EXPECT_EQ(hideEvents, 1);
    Settle();
    EXPECT_FALSE(hint->sceneObject().activeSelf());
    auto* group = hint->sceneObject().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace vexa::test::ui
