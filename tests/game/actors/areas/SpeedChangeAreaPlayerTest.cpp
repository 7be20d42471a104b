// The player's own movement under a speed area: walking through resin halves the pace, and it comes back after.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/actors/areas/SpeedChangeArea.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerMovementController.h"
#include "tests/game/actors/player/PlayerTesting.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

// The tests here drive a real player through an authored scene, so the slowdown is seen on the
// player's own movement controller.
class SpeedChangeAreaPlayerTest : public PlayerFixture {};

TEST_F(SpeedChangeAreaPlayerTest, ThePlayerWalksAtHalfPaceThroughResinAndAtFullPaceBeyondIt) {
    auto op = LoadScene("Swamp", R"({"objects": [{"id": 1, "name": "Resin", "transform": {"position": [0, 0, 3]},
        "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
                       {"type": "SpeedChangeArea", "fields": {"_speedMultiplier": 0.5, "_layersToTarget": 1}}]}]})");
    ASSERT_FALSE(op->failed()) << op->error();
    MakePlayer(75);  // 5 units per second
    InitPlayer();
    PlayerMovementController& movement = *player->MovementController();
    bool slowed = false;
    EXPECT_TRUE(PollUntil(
        "the player is past the resin", [&] { return player->transform().position().z >= 6.0f; },
        Poll::Frames(150, [&](int) {
            // The forward input is sent again ahead of each tick, so the player keeps walking for
            // as long as the poll runs.
            PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
            Tick();
            const float z = player->transform().position().z;
            // The resin is a sphere of radius 1 around z 3, so it spans z 2 to 4. This window
            // stays half a unit inside both edges, and the check beyond starts a unit past the far
            // one, so the exact moment of entering or leaving doesn't matter.
            if (z > 2.5f && z < 3.5f) {
                EXPECT_NEAR(movement.MaxSpeed(), 2.5f, 1e-4f) << "at z " << z;
                slowed = true;
            }
            if (z > 5.0f) EXPECT_NEAR(movement.MaxSpeed(), 5.0f, 1e-4f) << "at z " << z;
        })));
    // Without this the test could pass with no sample taken inside the resin.
    EXPECT_TRUE(slowed);
    EXPECT_GT(player->transform().position().z, 6.0f);
}

}  // namespace
}  // namespace vexa::test
