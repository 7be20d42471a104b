// A look-direction spot turns the first minion of its type made while it is enabled toward the way the spot faced,
// a little each frame, while the minion stands idle within reach of it and the squad is not following the player.
#include "game/actors/agents/MinionLookDirectionSetter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/DummyTarget.h"
#include "game/core/level/MinionEvents.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

// A long step keeps the tests short: at 1 radian a second a frame turns 0.1 radian, so the 90
// degrees to the spot's way (1.571 radians) take 16 frames, and the 30 frames used below are
// plenty.
constexpr float kFrame = 0.1f;

// The arguments are x and then z, so +z is 0 degrees and +x is 90, which matches the yaw in the
// spot's authored rotation.
float YawDegrees(engine::Vector3 direction) {
    return std::atan2(direction.x, direction.z) * 180.0f / 3.14159265f;
}

// A spot at the origin facing +x (yaw 90), turning 1 radian a second within 1 unit, for VexaMelee minions.
class MinionLookDirectionSetterTest : public AgentFixture {
protected:
    // The spot has to exist before a test makes its minions, because it takes up only those made
    // while it is there. The template authors just the minion type; speed and reach are the
    // component's own defaults.
    void SetUp() override {
        AgentFixture::SetUp();
        Write("templates/Spot.json", R"({"objects": [{"id": 1, "name": "Spot", "transform": {"rotation": [0, 90, 0]},
            "components": [{"type": "MinionLookDirectionSetter", "fields": {"_minionType": "VexaMelee"}}]}]})");
        auto spot = engine::Assets::LoadTemplate("templates/Spot.json");
        ASSERT_TRUE(spot) << spot.error().message;
        engine::SceneObject* made = engine::Instantiate(**spot);
        ASSERT_NE(made, nullptr);
        setter = made->GetComponent<MinionLookDirectionSetter>();
        ASSERT_NE(setter, nullptr);
    }

    // Made facing +z (yaw 0).
    Minion* MakeMinion(engine::Vector3 position, const std::string& type = "VexaMelee") {
        // The type goes into the object's name as well as into the template. The cast gives null
        // when the made agent is not a Minion, so callers check the result.
        return dynamic_cast<Minion*>(MakeFrom(
            "Minion" + type, AgentTemplate("Minion", "Minion", "", R"("_agentType": ")" + type + R"(",)"), position));
    }

    float Yaw(Minion& minion) const { return YawDegrees(minion.GetLookDirection()); }

    MinionLookDirectionSetter* setter = nullptr;
};

TEST_F(MinionLookDirectionSetterTest, AnIdleMinionWithinReachTurnsTowardTheSpotsWayAtItsSpeedAndStopsThere) {
    Minion* minion = MakeMinion({0.5f, 0, 0});
    ASSERT_NE(minion, nullptr);
    // The spot takes the minion up as it is made, before a frame has run.
    EXPECT_EQ(setter->TrackedMinion(), minion);
    Tick(kFrame);
    // 0.1 rad in a frame of 0.1 s at 1 rad/s.
    EXPECT_NEAR(Yaw(*minion), 0.1f * 180.0f / 3.14159265f, 0.01f);
    Frames(10, kFrame);
    // Eleven frames in all make 1.1 radians, about 63 degrees.
    EXPECT_NEAR(Yaw(*minion), 1.1f * 180.0f / 3.14159265f, 0.01f);
    Frames(10, kFrame);
    // Ten more full steps would make 2.1 radians, about 120 degrees. The last step is cut short,
    // so the minion ends on the spot's way and does not swing past it.
    EXPECT_NEAR(Yaw(*minion), 90.0f, 0.01f);
}

TEST_F(MinionLookDirectionSetterTest, TheMinionIsLeftAloneWhereItIsNotIdleOrNotWithinReach) {
    // A yaw of 90 afterwards means that the spot turned the minion, and 0 that it left it alone.
    // The reach of 1 is exclusive: a minion at distance 1 is left alone, one at 0.99 is turned.
    // The two follow rows differ only in the player: a request holds the spot back only when the
    // level has one.
    struct Case {
        const char* name;
        engine::Vector3 position;
        bool withTarget;
        bool followRequest;
        bool player;
        float yawAfter;
    } cases[] = {
        {"idle within reach", {0.5f, 0, 0}, false, false, false, 90.0f},
        {"with a target", {0.5f, 0, 0}, true, false, false, 0.0f},
        {"while the squad follows the player", {0.5f, 0, 0}, false, true, true, 0.0f},
        {"a follow request without a player", {0.5f, 0, 0}, false, true, false, 90.0f},
        {"exactly at the trigger distance", {0, 0, -1}, false, false, false, 0.0f},
        {"just inside the trigger distance", {0, 0, -0.99f}, false, false, false, 90.0f},
        {"above the spot, within reach in full", {0, 0.99f, 0}, false, false, false, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spot takes up the next minion made once the last one is gone.
        Minion* minion = MakeMinion(c.position);
        ASSERT_NE(minion, nullptr);
        ASSERT_EQ(setter->TrackedMinion(), minion);
        // Any target will do: having one is what makes the minion not idle.
        if (c.withTarget) minion->SetTarget(engine::SceneObject::Create("Wolf")->AddComponent<DummyTarget>());
        if (c.followRequest) MinionEvents::AddFollowPlayerRequest();
        if (c.player) level->player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        Frames(30, kFrame);
        EXPECT_NEAR(Yaw(*minion), c.yawAfter, 0.01f);
        // The follow requests are counted outside the fixture, so one left open would hold back
        // the rows after it.
        if (c.followRequest) MinionEvents::RemoveFollowPlayerRequest();
        level->player = nullptr;
        engine::Object::Destroy(&minion->sceneObject());
        // The destruction has to go through before the next row makes its minion; while the spot
        // still tracks the old one, it takes up no other.
        Tick(kFrame);
    }
}

TEST_F(MinionLookDirectionSetterTest, TheSquadTurnsAgainOnceTheLastFollowRequestIsClosed) {
    level->player = engine::SceneObject::Create("Player")->AddComponent<Player>();
    Minion* minion = MakeMinion({0.5f, 0, 0});
    ASSERT_NE(minion, nullptr);
    MinionEvents::AddFollowPlayerRequest();
    MinionEvents::AddFollowPlayerRequest();
    // Two requests less one leave one open, so the squad still follows the player and the minion
    // must not turn.
    MinionEvents::RemoveFollowPlayerRequest();
    Frames(30, kFrame);
    EXPECT_NEAR(Yaw(*minion), 0.0f, 0.01f);
    MinionEvents::RemoveFollowPlayerRequest();
    // A close too many is ignored: it must not cancel the next request.
    MinionEvents::RemoveFollowPlayerRequest();
    // The surplus close is reported in the log, not dropped silently.
    EXPECT_FALSE(Logged().empty());
    Frames(30, kFrame);
    EXPECT_NEAR(Yaw(*minion), 90.0f, 0.01f);
    // Turned back to yaw 0, so that a wrong turn during the next request would show.
    minion->SetLookDirection({0, 0, 1});
    MinionEvents::AddFollowPlayerRequest();
    // One request must be enough. Had the surplus close taken the count to -1, this request would
    // only bring it to 0 and the squad would not follow.
    EXPECT_TRUE(MinionEvents::IsFollowingPlayer());
    Frames(30, kFrame);
    EXPECT_NEAR(Yaw(*minion), 0.0f, 0.01f);
}

TEST_F(MinionLookDirectionSetterTest, OnlyTheFirstMinionOfItsTypeIsTrackedUntilItIsDestroyed) {
    // Made before the others and within reach, so only its type can be the reason it is passed
    // over.
    Minion* heavy = MakeMinion({0.5f, 0, 0}, "Heavy");
    Minion* first = MakeMinion({0, 0, 0.5f});
    Minion* second = MakeMinion({-0.5f, 0, 0});
    ASSERT_TRUE(heavy != nullptr && first != nullptr && second != nullptr);
    EXPECT_EQ(setter->TrackedMinion(), first);
    Frames(30, kFrame);
    EXPECT_NEAR(Yaw(*heavy), 0.0f, 0.01f);
    EXPECT_NEAR(Yaw(*first), 90.0f, 0.01f);
    // The second one has the right type, is idle and stands within reach, yet a spot serves a
    // single minion at a time.
    EXPECT_NEAR(Yaw(*second), 0.0f, 0.01f);
    engine::Object::Destroy(&first->sceneObject());
    Tick(kFrame);
    // The spot lets go of the destroyed minion and keeps no pointer to it, although another of its
    // type is standing by.
    EXPECT_EQ(setter->TrackedMinion(), nullptr);
    // The one already made is not taken up; the next one made is.
    Minion* third = MakeMinion({0, 0, -0.5f});
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(setter->TrackedMinion(), third);
    Frames(30, kFrame);
    EXPECT_NEAR(Yaw(*second), 0.0f, 0.01f);
    EXPECT_NEAR(Yaw(*third), 90.0f, 0.01f);
}

// The minion is made while the spot is not listening. Enabling the spot later does not make it
// look for minions that already exist, so this one stays at yaw 0.
TEST_F(MinionLookDirectionSetterTest, ADisabledSpotTakesUpNoMinionAndTurnsNone) {
    setter->SetEnabled(false);
    Minion* minion = MakeMinion({0.5f, 0, 0});
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(setter->TrackedMinion(), nullptr);
    setter->SetEnabled(true);
    Frames(30, kFrame);
    EXPECT_NEAR(Yaw(*minion), 0.0f, 0.01f);
}

}  // namespace
}  // namespace vexa::test
