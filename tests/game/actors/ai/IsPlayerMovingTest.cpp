// The tree condition on the player: it answers from the movement controller in the frame the player starts and stops,
// and fails when there is no player or no controller to ask.
#include "game/actors/ai/IsPlayerMoving.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/SceneObject.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerMovementController.h"
#include "tests/game/actors/ai/AiTaskFixture.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

class IsPlayerMovingTest : public PlayerFixture {
protected:
    // The condition alone as a tree, its player input bound to the tree's "player" variable; ticked only by hand.
    engine::bt::BehaviorTree* MakeCondition() {
        Write("trees/moving.json", R"({"variables": [{"name": "player", "type": "SharedPlayer"}],
            "root": {"kind": "IsPlayerMoving", "inputs": {"player": {"var": "player"}}}})");
        engine::bt::BehaviorTree* tree = MakeTaskTree("trees/moving.json");
        return tree->root() != nullptr ? tree : nullptr;
    }
};

TEST_F(IsPlayerMovingTest, SucceedsFromTheFrameThePlayerStartsUntilTheFrameHeComesToRest) {
    MakePlayer(75);
    InitPlayer();
    engine::bt::BehaviorTree* tree = MakeCondition();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->SetVariable("player", player));
    Tick();
    EXPECT_EQ(TickTask(*tree), 'F');

    // Two frames of stick, then the velocity decays to rest over ten frames: each answer matches the controller's
    // own flag in that frame, and the last one fails.
    std::string answers;
    for (int frame = 0; frame < 14; ++frame) {
        if (frame < 2) PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
        Tick();
        const char answer = TickTask(*tree);
        EXPECT_EQ(answer == 'S', player->MovementController()->IsMoving()) << "frame " << frame;
        answers += answer;
    }
    EXPECT_EQ(answers, "SSSSSSSSSSSFFF");
}

TEST_F(IsPlayerMovingTest, FailsWithoutAPlayerOrWithAPlayerThatHasNoMovementController) {
    engine::bt::BehaviorTree* tree = MakeCondition();
    ASSERT_NE(tree, nullptr);
    Tick();
    EXPECT_EQ(TickTask(*tree), 'F');

    // A bare player (no controller wired) never counts as moving.
    Player* bare = engine::SceneObject::Create("Bare")->AddComponent<Player>();
    ASSERT_TRUE(tree->SetVariable("player", bare));
    EXPECT_EQ(TickTask(*tree), 'F');

    // A player that was moving and is then destroyed: the variable empties and the condition fails, not crashes.
    MakePlayer(75);
    InitPlayer();
    ASSERT_TRUE(tree->SetVariable("player", player));
    PlayerInput::SendInput(engine::Vector2(1.0f, 0.0f));
    Tick();
    ASSERT_EQ(TickTask(*tree), 'S');
    engine::Object::Destroy(&player->sceneObject());
    Tick();
    EXPECT_EQ(TickTask(*tree), 'F');
}

}  // namespace
}  // namespace vexa::test
