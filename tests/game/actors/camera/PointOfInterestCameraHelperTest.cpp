// One playing reveal on the level's rig, without the manager: its camera is raised to the reveal's priority and aimed
// at the target, it arrives only when the rig has settled on that camera, and its end (or cancel) gives the camera's
// priority back so the rig returns.
#include "game/actors/camera/PointOfInterestCameraHelper.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/actors/camera/CameraFixture.h"

namespace vexa::test {
namespace {

class PointOfInterestCameraHelperTest : public CameraFixture {
protected:
    engine::CameraBrain* Brain() const { return Object("Main Camera")->GetComponent<engine::CameraBrain>(); }
    // The rig settled on the player camera before a helper starts.
    void Settle() {
        Frames(3);
        ASSERT_TRUE(Brain()->IsLive(Cam("Player Camera")));
    }
};

class PrioritisedReveal : public RecordingReveal {
public:
    PrioritisedReveal(engine::Transform* target, int priority) : RecordingReveal(target), priority_(priority) {}
    int Priority() const override { return priority_; }

private:
    int priority_;
};

TEST_F(PointOfInterestCameraHelperTest, RaisesItsCameraToTheRevealsPriorityAimsItAtTheTargetAndStartsTheRevealOnce) {
    const int priorities[] = {100, 7, 250};
    for (int priority : priorities) {
        SCOPED_TRACE(priority);
        auto reveal = std::make_shared<PrioritisedReveal>(Target("A"), priority);
        VirtualCameraEntity& entity = *Entity("POI Camera A");
        PointOfInterestCameraHelper helper(reveal, entity, 0);
        engine::VirtualCamera* cam = Cam("POI Camera A");
        EXPECT_EQ(cam->priority, priority);
        EXPECT_EQ(cam->follow.Get(), Target("A"));
        EXPECT_EQ(cam->lookAt.Get(), Target("A"));
        EXPECT_EQ(reveal->starts, 1);
        EXPECT_EQ(reveal->reveals, 0);
        EXPECT_FALSE(helper.Arrived());
        EXPECT_EQ(&helper.Reveal(), reveal.get());
        EXPECT_EQ(helper.CameraEntity(), &entity);
        helper.OnRevealEnded();
    }
}

// The camera's priority is given back to what the helper was made with: above the player camera's 10 the rig stays
// on the reveal's camera, below it the rig blends back to the player.
TEST_F(PointOfInterestCameraHelperTest, ArrivesOnceTheRigHasSettledOnItsCameraAndItsEndGivesThePriorityBack) {
    struct Case {
        int resetTo;
        const char* liveAfterEnd;
    } cases[] = {{0, "Player Camera"}, {-3, "Player Camera"}, {50, "POI Camera B"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetTo);
        Settle();
        auto reveal = std::make_shared<RecordingReveal>(Target("B"));
        PointOfInterestCameraHelper helper(reveal, *Entity("POI Camera B"), c.resetTo);
        Tick();
        ASSERT_TRUE(Brain()->IsBlending());
        EXPECT_FALSE(helper.Arrived());
        ASSERT_TRUE(RunUntil([&] { return helper.Arrived(); }));
        EXPECT_FALSE(Brain()->IsBlending());
        EXPECT_TRUE(Brain()->IsLive(Cam("POI Camera B")));

        helper.OnRevealEnded();
        EXPECT_EQ(Cam("POI Camera B")->priority, c.resetTo);
        Frames(30);
        EXPECT_TRUE(Brain()->IsLive(Cam(c.liveAfterEnd)));
        EXPECT_EQ(reveal->cancels, 0);
        Cam("POI Camera B")->priority = 0;
    }
}

TEST_F(PointOfInterestCameraHelperTest, OnlyItsOwnCameraFinishingABlendMakesItArrive) {
    Settle();
    auto reveal = std::make_shared<RecordingReveal>(Target("A"));
    PointOfInterestCameraHelper helper(reveal, *Entity("POI Camera A"), 0);
    Entity("POI Camera B")->BlendFinished.Raise(Cam("POI Camera B"));
    Entity("LevelUp Camera")->BlendFinished.Raise(Cam("LevelUp Camera"));
    EXPECT_FALSE(helper.Arrived());
    Entity("POI Camera A")->BlendFinished.Raise(Cam("POI Camera A"));
    EXPECT_TRUE(helper.Arrived());
    helper.OnRevealEnded();
}

// Cancelled while the rig still blends to it: the reveal is told, the camera goes back, and the camera becoming live
// later (for someone else) does not make the cancelled reveal arrive.
TEST_F(PointOfInterestCameraHelperTest, ACancelBeforeArrivalGivesTheCameraBackAndNoLaterBlendWakesIt) {
    Settle();
    auto reveal = std::make_shared<RecordingReveal>(Target("C"));
    PointOfInterestCameraHelper helper(reveal, *Entity("POI Camera A"), 0);
    Tick();
    ASSERT_FALSE(helper.Arrived());
    helper.OnRevealCancelled();
    EXPECT_EQ(reveal->cancels, 1);
    EXPECT_EQ(Cam("POI Camera A")->priority, 0);

    Cam("POI Camera A")->priority = 60;
    Frames(60);
    ASSERT_TRUE(Brain()->IsLive(Cam("POI Camera A")));
    EXPECT_FALSE(helper.Arrived());
    EXPECT_EQ(reveal->starts, 1);
}

// The rig may be torn down with a reveal still playing (a scene unloading under it).
TEST_F(PointOfInterestCameraHelperTest, EndingOrCancellingAfterItsCameraIsGoneIsHarmless) {
    auto reveal = std::make_shared<RecordingReveal>(Target("A"));
    PointOfInterestCameraHelper helper(reveal, *Entity("POI Camera B"), 0);
    engine::Object::Destroy(Object("POI Camera B"));
    Tick();
    EXPECT_EQ(helper.CameraEntity(), nullptr);
    helper.OnRevealEnded();
    helper.OnRevealCancelled();
    EXPECT_EQ(reveal->cancels, 1);
    EXPECT_FALSE(helper.Arrived());
}

// An entity whose virtual camera is not wired still starts the reveal and can arrive; nothing is aimed.
TEST_F(PointOfInterestCameraHelperTest, AnEntityWithoutAVirtualCameraStillStartsAndArrives) {
    auto* entity = engine::SceneObject::Create("Bare Camera")->AddComponent<VirtualCameraEntity>();
    ASSERT_EQ(entity->Camera(), nullptr);
    auto reveal = std::make_shared<RecordingReveal>(Target("A"));
    PointOfInterestCameraHelper helper(reveal, *entity, 0);
    EXPECT_EQ(reveal->starts, 1);
    entity->BlendFinished.Raise(nullptr);
    EXPECT_TRUE(helper.Arrived());
    helper.OnRevealEnded();
}

}  // namespace
}  // namespace vexa::test
