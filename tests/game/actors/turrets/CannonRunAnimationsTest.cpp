// The cannon's movement mixer follows the player's speed only while the weapons are closed.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/IMovementProvider.h"
#include "game/actors/turrets/CannonRunAnimations.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

// A player's movement at a speed the test sets.
class SetSpeedMover : public engine::Component, public IMovementProvider {
public:
    // Starts at rest. The test sets it by hand after the template is instantiated, since no field
    // is reflected for content to fill.
    float speed = 0.0f;
    float CurrentSpeed() const override { return speed; }
    // The speed that maps to a mixer parameter of 1, so a speed of 2 gives 2 / 4 = 0.5.
    float SpeedToAnimationSpeed() const override { return 4.0f; }
    void SetSpeedMultiplier(float) override {}
    void ResetSpeedMultiplier() override {}
    static void Reflect(engine::TypeBuilder<SetSpeedMover>&) {}
};

namespace {
// Registers the class under the name the template uses as a component type, so it has to exist
// before a template is loaded.
const engine::TypeRegistrar<SetSpeedMover> moverRegistrar("SetSpeedMover");
}

class CannonRunAnimationsTest : public ContentFixture {
protected:
    // A failed load is recorded as a non-fatal failure and gives null, so the caller has to assert
    // on the result before using it.
    engine::SceneObject* Make(const std::string& text) {
        Write("templates/Cannon.json", text);
        auto loaded = engine::Assets::LoadTemplate("templates/Cannon.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? engine::Instantiate(**loaded) : nullptr;
    }
};

TEST_F(CannonRunAnimationsTest, TheMixerFollowsThePlayersSpeedWhileTheWeaponsAreClosed) {
    Write("assets/idle.json", R"({"type": "AnimationClip"})");
    Write("assets/run.json", R"({"type": "AnimationClip"})");
    // Idle sits at threshold 0 and run at 1, so a parameter of 0.5 lies half way between the two
    // clips.
    Write("assets/move.json", R"({"type": "MovementAnimationData", "fields": {"_movementTransition": {"animations": [
        {"clip": {"asset": "assets/idle.json"}, "threshold": 0}, {"clip": {"asset": "assets/run.json"}, "threshold": 1}]}}})");
    engine::SceneObject* root = Make(R"({"objects": [{"id": 1, "name": "Cannon", "components": [
        {"type": "SetSpeedMover"}, {"type": "AnimationPlayer"},
        {"type": "CannonRunAnimations", "fields": {"_targetMovementController": {"object": 1, "component": "SetSpeedMover"},
            "_cannonAnimationPlayer": {"object": 1, "component": "AnimationPlayer"},
            "_activeAnimationData": {"asset": "assets/move.json"}}}]}]})");
    ASSERT_NE(root, nullptr);
    auto* run = root->GetComponent<CannonRunAnimations>();
    auto* player = root->GetComponent<engine::AnimationPlayer>();
    root->GetComponent<SetSpeedMover>()->speed = 2.0f;

    // Closing the weapons lets the mixer follow the speed; the fixed step after it gives the
    // component one update before the mixer is read.
    run->OnWeaponsClosed();
    Tick(engine::Time::fixedDeltaTime());
    // The cast gives null for a missing state as well as for a state of another kind, so the next
    // assert covers both.
    auto* mixer = dynamic_cast<engine::LinearMixerState*>(player->Layers(0).CurrentState());
    ASSERT_NE(mixer, nullptr);
    EXPECT_FLOAT_EQ(mixer->Parameter(), 0.5f);
    EXPECT_FLOAT_EQ(run->CurrentParameter(), 0.5f);

    // No tick follows the opening, so the player has to stop within the call itself and not at the
    // next update.
    run->OnWeaponsOpen();
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace vexa::test
