// The path line: from the player along the navigation path to its end point, at most sixteen points, point 0 on the
// player every frame, the end looked up again every second, hidden once the end point has no target.
#include "game/progression/quests/guidance/PlayerPathToTarget.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Shader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "tests/engine/nav/FakeNavWorld.h"
#include "tests/engine/nav/GridText.h"
#include "tests/game/core/config/ConfigTesting.h"
#include "tests/game/core/level/TestLevel.h"

namespace vexa::test {
namespace {

// An end point whose target a test can take away. The target is held in a Ref, so once the goal
// object is destroyed GetTarget returns null instead of a dangling pointer.
class TestEndPoint : public engine::Component, public IPathEndPoint {
public:
    engine::Transform* GetTarget() const override { return target.Get(); }
    static void Reflect(engine::TypeBuilder<TestEndPoint>&) {}
    engine::Ref<engine::Transform> target;
};
const engine::TypeRegistrar<TestEndPoint> registrar("PathLineTestEndPoint");

class PlayerPathToTargetTest : public ConfigFixture {
protected:
    // The order matters: the scan world and the grid settings have to be in place before Scan, and
    // the level has its player before the scene with the path line is loaded.
    void SetUp() override {
        ConfigFixture::SetUp();
        TestServices& services = StartGameServices();
        // A corridor of 40 unit cells along x.
        world = std::make_shared<FakeNavWorld>();
        // The box's top face is at y 0, the height the player and the goal stand on. No box is
        // added for the obstacle mask's bit 8, so nothing blocks the corridor.
        world->AddBox({-1, -1, -1}, {40, 0, 1}, 0);
        engine::Pathfinder::SetScanWorld(world);
        auto settings = UnitGrid(40, 1);
        settings.name = "Corridor";
        settings.groundMask = {1};
        settings.obstacleMask = {1 << 8};
        auto* pathfinder = engine::SceneObject::Create("Pathfinder")->AddComponent<engine::Pathfinder>();
        pathfinder->SetGraphs({settings});
        pathfinder->Scan();

        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        level->player = player;
        services.level = level;

        auto op = LoadScene("Path", R"({"objects": [
            {"id": 1, "name": "PathLine", "components": [{"type": "LineRenderer"}, {"type": "Seeker"},
                {"type": "PlayerPathToTarget", "fields": {"_lineRenderer": {"object": 1, "component": "LineRenderer"},
                    "_pathRequester": {"object": 1, "component": "Seeker"}}}]}]})");
        ASSERT_FALSE(op->failed()) << op->error();
        engine::SceneObject* root = op->scene()->GetRootObjects()[0];
        path = root->GetComponent<PlayerPathToTarget>();
        line = root->GetComponent<engine::LineRenderer>();
        endPoint = engine::SceneObject::Create("EndPoint")->AddComponent<TestEndPoint>();
        goal = engine::SceneObject::Create("Goal");
        // With the player at the origin and cells one unit wide, 35 units give a path of roughly
        // 35 points, well past the sixteen the line may draw.
        goal->transform().SetPosition({35.0f, 0.0f, 0.0f});
        endPoint->target = &goal->transform();
    }

    std::shared_ptr<FakeNavWorld> world;
    TestLevel* level = nullptr;
    Player* player = nullptr;
    PlayerPathToTarget* path = nullptr;
    engine::LineRenderer* line = nullptr;
    TestEndPoint* endPoint = nullptr;
    engine::SceneObject* goal = nullptr;
};

TEST_F(PlayerPathToTargetTest, ALongPathDrawsItsFirstSixteenPointsFromThePlayer) {
    path->Setup(endPoint);
    EXPECT_TRUE(line->enabled());
    Frames(3);
    const engine::Seeker* seeker = path->sceneObject().GetComponent<engine::Seeker>();
    // Without a path longer than sixteen points the checks below would pass even if nothing capped
    // the line.
    ASSERT_GE(seeker->lastPath().vectorPath.size(), 30u) << "the corridor's path should be long";
    EXPECT_EQ(path->ActivePositions(), PlayerPathToTarget::MaxPositions);
    ASSERT_EQ(line->positionCount(), 16);
    EXPECT_EQ(line->GetPosition(0), engine::Vector3(0.0f));
    // The last drawn point is the path's own point 15, so the cap cuts the tail off and does not
    // spread sixteen points over the whole way.
    EXPECT_EQ(line->GetPosition(15), seeker->lastPath().vectorPath[15]);

    // Point 0 follows the player every frame; the texture scrolls.
    const engine::Vector2 before = line->GetTextureOffset(engine::Shader::PropertyToID("_MainTex"));
    player->transform().SetPosition({0.4f, 0.0f, 0.0f});
    Tick();
    EXPECT_EQ(line->GetPosition(0), engine::Vector3(0.4f, 0.0f, 0.0f));
    EXPECT_LT(line->GetTextureOffset(engine::Shader::PropertyToID("_MainTex")).x, before.x);
}

TEST_F(PlayerPathToTargetTest, AnEndPointWithoutATargetHidesTheLineWithinASecond) {
    path->Setup(endPoint);
    Frames(3);
    ASSERT_TRUE(line->enabled());
    engine::Object::Destroy(goal);
    // One second is 60 frames; the extra frame makes sure that the lookup has come round after the
    // goal went.
    Frames(61);
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(path->Target(), nullptr);
}

TEST_F(PlayerPathToTargetTest, StopHidesTheLineUntilTheNextSetup) {
    path->Setup(endPoint);
    Frames(3);
    path->Stop(true);
    EXPECT_FALSE(line->enabled());
    // Two seconds, long enough for the repeated lookup to run. The goal still exists, so a lookup
    // that went on after Stop would show the line again.
    Frames(120);
    EXPECT_FALSE(line->enabled());
    path->Setup(endPoint);
    EXPECT_TRUE(line->enabled());
}

TEST_F(PlayerPathToTargetTest, ADestroyedEndPointIsLetGoOf) {
    path->Setup(endPoint);
    Frames(3);
    // The goal stays alive here, so the line can only hide because the end point itself is gone.
    engine::Object::Destroy(&endPoint->sceneObject());
    Frames(61);
    EXPECT_FALSE(line->enabled());
}

}  // namespace
}  // namespace vexa::test
