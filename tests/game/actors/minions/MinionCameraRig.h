// The level's main camera for the minions' catch-up tests: 90 degrees wide on a 1000 x 1000 screen, under the
// level's camera manager.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/camera/CameraManager.h"
#include "tests/game/core/level/TestLevel.h"

namespace vexa::test {

// Written to templates/Cameras.json before MakeMainCamera.
inline constexpr const char* kMinionCameras = R"({"objects": [{"id": 1, "name": "Main", "components": [
    {"type": "Camera", "fields": {"fieldOfView": 90}}]},
    {"id": 2, "name": "Cameras", "parent": 1, "components": [{"type": "CameraManager", "fields": {
        "_mainCam": {"object": 1, "component": "Camera"}}}]}]})";

inline engine::Camera* MakeMainCamera(TestLevel& level) {
    auto cameras = engine::Assets::LoadTemplate("templates/Cameras.json");
    EXPECT_TRUE(cameras) << cameras.error().message;
    if (!cameras) return nullptr;
    engine::SceneObject* root = engine::Instantiate(**cameras);
    engine::Screen::SetResolution(1000, 1000);
    level.cameras =
        engine::Ref<CameraManager>(root->transform().Find("Cameras")->sceneObject().GetComponent<CameraManager>());
    return root->GetComponent<engine::Camera>();
}

}  // namespace vexa::test
