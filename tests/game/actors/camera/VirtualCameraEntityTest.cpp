/*
 * Raises a virtual camera's priority and watches what its entity reports. The brain starts a
 * blend, and BlendFinished must come a single time, after the brain has settled on that camera. An
 * entity disabled while its camera goes live must stay silent, even once it is enabled again.
 */
#include "game/actors/camera/VirtualCameraEntity.h"

#include <gtest/gtest.h>

#include "tests/game/actors/camera/CameraFixture.h"

namespace {

class VirtualCameraEntityTest : public vexa::test::CameraFixture {};

TEST_F(VirtualCameraEntityTest, BlendFinishedComesOnceTheBrainHasSettledOnTheCamera) {
    Frames(3);
    auto* brain = Object("Main Camera")->GetComponent<engine::CameraBrain>();
    vexa::VirtualCameraEntity* entity = Entity("POI Camera B");
    int finished = 0;
    bool settledWhenRaised = false;
    auto sub = entity->BlendFinished.Subscribe([&](engine::VirtualCamera* cam) {
        // The brain is read inside the callback, because its state at the moment of the event is
        // what counts, not its state once RunUntil returns.
        ++finished;
        settledWhenRaised = cam == entity->Camera() && !brain->IsBlending() && brain->IsLive(cam);
    });
    entity->Camera()->priority = 50;
    Tick();
    EXPECT_TRUE(brain->IsBlending());
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    EXPECT_TRUE(settledWhenRaised);
    Frames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(VirtualCameraEntityTest, ADisabledEntityMissesItsCameraBecomingLive) {
    Frames(3);
    vexa::VirtualCameraEntity* entity = Entity("POI Camera B");
    int finished = 0;
    auto sub = entity->BlendFinished.Subscribe([&](engine::VirtualCamera*) { ++finished; });
    entity->SetEnabled(false);
    entity->Camera()->priority = 50;
    Frames(30);
    entity->SetEnabled(true);
    Frames(30);
    EXPECT_EQ(finished, 0);
}

}  // namespace
