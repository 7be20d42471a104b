#include "framework/core/BaseCameraManager.h"

#include "engine/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;

class TestCameraManager : public vexa::BaseCameraManager {
public:
    void Set(engine::Camera* main, engine::Camera* ui, int mask = -1) {
        _mainCam = engine::Ref<engine::Camera>(main);
        _uiCam = engine::Ref<engine::Camera>(ui);
        _cameraEventMask = engine::LayerMask{mask};
    }
};

class BaseCameraManagerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        main = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
        ui = engine::SceneObject::Create("UI")->AddComponent<engine::Camera>();
        ui->orthographic = true;
        ui->transform().SetPosition(Vector3(100, 0, 0));
        manager = engine::SceneObject::Create("Cameras")->AddComponent<TestCameraManager>();
        manager->Set(main, ui);
    }
    engine::Camera* main = nullptr;
    engine::Camera* ui = nullptr;
    TestCameraManager* manager = nullptr;
};

TEST_F(BaseCameraManagerTest, APointOnScreenMapsThroughTheViewport) {
    const Vector3 world(1.0f, 0.5f, 10.0f);
    Vector3 viewport = main->WorldToViewportPoint(world);
    EXPECT_GT(viewport.x, 0.5f);
    EXPECT_NEAR(viewport.z, 10.0f, 1e-4);
    Vector3 uiPos = manager->WorldPosToUIPos(world, false);
    Vector3 back = ui->WorldToViewportPoint(uiPos);
    EXPECT_NEAR(back.x, viewport.x, 1e-4);
    EXPECT_NEAR(back.y, viewport.y, 1e-4);
    EXPECT_NEAR(back.z, viewport.z, 1e-3);
}

TEST_F(BaseCameraManagerTest, ClampingKeepsAPointOffScreenOnTheNearestEdgeAtDepthZero) {
    const Vector3 farRight(500.0f, 0.0f, 10.0f);
    Vector3 clamped = manager->WorldPosToUIPos(farRight, true);
    Vector3 v = ui->WorldToViewportPoint(clamped);
    EXPECT_NEAR(v.x, 1.0f, 1e-4);
    EXPECT_NEAR(v.y, 0.5f, 1e-4);
    EXPECT_NEAR(v.z, 0.0f, 1e-4);
    Vector3 free = ui->WorldToViewportPoint(manager->WorldPosToUIPos(farRight, false));
    EXPECT_GT(free.x, 1.0f);
}

TEST_F(BaseCameraManagerTest, TheEventMaskIsSetAtCreation) {
    auto* o = engine::SceneObject::Create("Other", nullptr, false);
    o->AddComponent<TestCameraManager>()->Set(main, ui, 0b1010);
    EXPECT_EQ(main->eventMask.value, -1);
    o->SetActive(true);  // the creation hook runs at the first activation
    EXPECT_EQ(main->eventMask.value, 0b1010);
}

}  // namespace
