/*
 * Drives a character controller through simulated frames and checks where it ends up. Walk
 * alternates a Tick of 1/60 second with a SimpleMove, so gravity, walls and steps act through the
 * same calls a game would make, and Bottom turns the resulting position into the height of the
 * feet. Expected places follow from speed times seconds, cut short by whatever stands in the way.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Flat ground with its top at y = 0 and a controller (radius 0.5, height 2) standing on it at the origin.
class CharacterControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MakeBox("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
        player_ = engine::SceneObject::Create("Player");
        player_->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        controller_ = player_->AddComponent<engine::CharacterController>();
    }
    // Walks at `speed` for `seconds` of frames, SimpleMove each frame as a player's Update would.
    void Walk(const Vector3& speed, float seconds) {
        // The fraction is cut off; 1.5 seconds gives 90 frames.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            Tick(1.0 / 60.0);
            controller_->SimpleMove(speed);
        }
    }
    // The position is the capsule's centre, half its height of 2 above the feet.
    float Bottom() const { return player_->transform().position().y - 1.0f; }

    engine::SceneObject* player_ = nullptr;
    engine::CharacterController* controller_ = nullptr;
};

TEST_F(CharacterControllerTest, FallsUnderGravityAndIsGroundedOnLanding) {
    player_->transform().SetPosition(Vector3(0.0f, 4.0f, 0.0f));
    Walk(Vector3(0.0f), 0.2f);
    EXPECT_FALSE(controller_->isGrounded());
    EXPECT_LT(Bottom(), 3.0f);
    Walk(Vector3(0.0f), 1.5f);
    EXPECT_TRUE(controller_->isGrounded());
    EXPECT_NEAR(Bottom(), 0.0f, 0.03f);
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
    MakeBox("Wall", Vector3(3.0f, 2.0f, 0.0f), Vector3(1.0f, 4.0f, 40.0f));
    // Free movement would cover 4 * 1.5 = 6 units, far beyond the wall.
    Walk(Vector3(4.0f, 0.0f, 0.0f), 1.5f);
    const Vector3 p = player_->transform().position();
    EXPECT_NEAR(p.x, 2.0f, 0.03f);  // the wall's face at 2.5 less the radius
    EXPECT_TRUE(controller_->isGrounded());
    // Half the push goes into the wall; the part along z should still carry it nearly 4 * 0.5 = 2
    // units.
    Walk(Vector3(4.0f, 0.0f, 4.0f), 0.5f);
    EXPECT_NEAR(player_->transform().position().x, 2.0f, 0.03f);
    EXPECT_GT(player_->transform().position().z, 1.5f);
}

TEST_F(CharacterControllerTest, ClimbsAStepBelowItsStepOffsetOnly) {
    MakeBox("Kerb", Vector3(3.0f, 0.1f, 0.0f), Vector3(2.0f, 0.2f, 40.0f));  // top at 0.2, from x = 2
    MakeBox("Ledge", Vector3(3.0f, 0.1f, 10.0f), Vector3(2.0f, 0.2f, 2.0f));
    Walk(Vector3(0.0f), 0.1f);
    Walk(Vector3(3.0f, 0.0f, 0.0f), 1.0f);
    EXPECT_GT(player_->transform().position().x, 2.5f);
    EXPECT_NEAR(Bottom(), 0.2f, 0.03f);
    EXPECT_TRUE(controller_->isGrounded());

    player_->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    // Now below the kerb's 0.2, so the same walk must be stopped.
    controller_->SetStepOffset(0.1f);
    Walk(Vector3(0.0f), 0.1f);
    // The bottom sphere's centre is at 0.5, which is 0.3 above the edge; with radius 0.5 the
    // horizontal distance is sqrt(0.25 - 0.09) = 0.4, hence 2 - 0.4 = 1.6.
    Walk(Vector3(3.0f, 0.0f, 0.0f), 1.0f);
    // The rounded bottom meets the kerb's edge (0.2 up) 0.4 short of its face.
    EXPECT_NEAR(player_->transform().position().x, 1.6f, 0.03f);
    EXPECT_NEAR(Bottom(), 0.0f, 0.03f);
}

TEST_F(CharacterControllerTest, PassesThroughTriggersAndNotifiesThem) {
    // Spans y 0.1 to 2.1, clear of the ground, so only the player can enter the journal.
    engine::SceneObject* zone = MakeBox("Zone", Vector3(2.0f, 1.1f, 0.0f), Vector3(1.0f, 2.0f, 2.0f), 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    Walk(Vector3(3.0f, 0.0f, 0.0f), 1.0f);
    Walk(Vector3(3.0f, 0.0f, 0.0f), 1.0f);
    // Two seconds at 3 units make 6, well past the zone's far side at 2.5, so the exit has
    // happened too.
    EXPECT_GT(player_->transform().position().x, 5.0f);
    ASSERT_GE(journal->entries.size(), 2u);
    EXPECT_EQ(journal->entries.front(), "Enter Player");
    EXPECT_EQ(journal->entries.back(), "Exit Player");
}

TEST_F(CharacterControllerTest, ADisabledControllerDoesNotMove) {
    controller_->SetEnabled(false);
    controller_->Move(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(player_->transform().position(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

}  // namespace
}  // namespace vexa::test
