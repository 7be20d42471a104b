/*
 * Loads a camera rig from scene JSON and checks that the authored fields reach the components and
 * that one tick puts the right pose and lens on the main camera. It covers the way from file to
 * picture: enum names, references between objects by id, vectors, and the framing component found
 * through its virtual camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraFraming.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ContentFixture.h"

namespace {

using engine::Vector3;

class CameraRigContentTest : public vexa::test::ContentFixture {};

// The rig as a level authors it: a brain on the main camera, a framed player camera and a reveal camera at rest.
constexpr const char* kLevel = R"({"objects": [
    {"id": 1, "name": "Main Camera", "tag": "MainCamera",
     "components": [{"type": "Camera"},
                    {"type": "CameraBrain", "fields": {"blendStyle": "Linear", "blendTime": 0.5,
                                                       "ignoreTimeScale": false}}]},
    {"id": 2, "name": "Player", "transform": {"position": [4, 0, 0]}},
    {"id": 3, "name": "Player Camera",
     "components": [{"type": "VirtualCamera", "fields": {"priority": 10, "follow": {"object": 2},
                                                         "lookAt": {"object": 2}, "fieldOfView": 35}},
                    {"type": "CameraFraming", "fields": {"trackedObjectOffset": {"x": 0, "y": 2, "z": 0}, "cameraDistance": 12}}]},
    {"id": 4, "name": "Reveal Camera",
     "components": [{"type": "VirtualCamera", "fields": {"priority": 0, "followOffset": {"x": 0, "y": 6, "z": -6}}}]}
]})";

TEST_F(CameraRigContentTest, ARigAuthoredInASceneLoadsAndDrivesTheMainCamera) {
    auto op = LoadScene("Level", kLevel);
    ASSERT_FALSE(op->failed()) << op->error();
    auto roots = op->scene()->GetRootObjects();
    // The root objects come in file order, so the index is the id minus 1; the count is asserted
    // because the lines below index up to 3.
    ASSERT_EQ(roots.size(), 4u);
    auto* brain = roots[0]->GetComponent<engine::CameraBrain>();
    auto* player = roots[2]->GetComponent<engine::VirtualCamera>();
    auto* reveal = roots[3]->GetComponent<engine::VirtualCamera>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(brain->blendStyle, engine::CameraBlendStyle::Linear);
    EXPECT_FLOAT_EQ(brain->blendTime, 0.5f);
    EXPECT_FALSE(brain->ignoreTimeScale);
    // The file names object 2, and the reference resolves to that object's transform.
    EXPECT_EQ(player->follow.Get(), &roots[1]->transform());
    EXPECT_EQ(player->lookAt.Get(), &roots[1]->transform());
    ASSERT_NE(player->framing(), nullptr);
    EXPECT_EQ(player->framing()->trackedObjectOffset, Vector3(0, 2, 0));
    EXPECT_EQ(reveal->followOffset, Vector3(0, 6, -6));

    // One tick is enough in spite of the blend time of 0.5 s, because the first live camera cuts
    // in. The player camera wins with priority 10 against 0.
    Tick();
    EXPECT_TRUE(brain->IsLive(player));
    // The player at (4, 0, 0) plus the tracked offset (0, 2, 0) gives (4, 2, 0), and the camera
    // stands 12 units behind that along Z.
    EXPECT_EQ(engine::Camera::main()->transform().position(), Vector3(4, 2, -12));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 35.0f);
}

}  // namespace
