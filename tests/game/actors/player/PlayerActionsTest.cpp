// The player's action selection (moving cancels, a running action that must not be interrupted keeps its turn,
// otherwise the highest available runs and is announced every walk), the queued one-shot clips and the idle loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerActionPriorities.h"
#include "game/actors/player/PlayerAnimationAction.h"
#include "game/actors/player/PlayerIdleAction.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/player/PlayerMovementController.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

// Scripted actions write their calls into one log, and the tests compare that log, frame by frame,
// with the sequence they expect. The fixture points this journal at its log and adds a listener on
// ActionChanged that writes to the same vector, so calls and announcements keep their true order.
// A test makes the player, adds its actions, calls InitPlayer and only then steps frames. The clip
// tests use the player's own idle and animation actions and look at the animation layers instead.
std::vector<std::string>* journal = nullptr;

class ScriptedAction : public PlayerAction {
public:
    std::string name;
    int priority = 0;
    bool available = false;
    bool interruptible = true;
    // Counts calls of IsAvailable, so that a test can prove an action was passed over without
    // being asked.
    int asked = 0;
    int Priority() const override { return priority; }
    // Init, Perform and Cancel write through journal without a null test, so they may run only
    // while the fixture has it set.
    void Init(Player&) override { journal->push_back("init " + name); }
    bool IsAvailable() override {
        ++asked;
        return available;
    }
    void Perform() override { journal->push_back("perform " + name); }
    void Cancel() override { journal->push_back("cancel " + name); }
    bool CanBeInterruptedByHigherPriorityAction() const override { return interruptible; }
};

class PlayerActionsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        journal = &log;
        // A null action means that nothing is running now, which the log shows as "changed none".
        Player::ActionChanged.Add(this, [this](PlayerAction* action) {
            log.push_back(std::string("changed ") + (action == nullptr ? "none" : Name(action)));
        });
    }
    void TearDown() override {
        journal = nullptr;
        PlayerFixture::TearDown();
    }
    // Scripted actions answer with their own name, the built-in ones with a fixed word. The "?"
    // makes an unexpected action type show up in a failed comparison.
    static std::string Name(PlayerAction* action) {
        if (auto* scripted = dynamic_cast<ScriptedAction*>(action)) return scripted->name;
        if (dynamic_cast<PlayerIdleAction*>(action) != nullptr) return "idle";
        if (dynamic_cast<PlayerAnimationAction*>(action) != nullptr) return "animation";
        return "?";
    }
    // Needs MakePlayer first, and comes before InitPlayer so that the action is among those
    // initialised. The action starts out unavailable, so a test switches it on when its turn
    // should come.
    ScriptedAction* Add(const std::string& name, int priority, bool interruptible = true) {
        auto* action = player->sceneObject().AddComponent<ScriptedAction>();
        action->name = name;
        action->priority = priority;
        action->interruptible = interruptible;
        return action;
    }
    // Clearing before the tick limits the result to one frame. Anything logged between two steps,
    // such as by a direct call on the player, is dropped.
    std::vector<std::string> Step() {
        log.clear();
        Tick();
        return log;
    }
    using Log = std::vector<std::string>;
    Log log;
};

TEST_F(PlayerActionsTest, InitGivesEveryActionThePlayerInDescendingPriorityKeepingComponentOrderForTies) {
    MakePlayer();
    Add("break", PlayerActionPriorities::Break);
    Add("attack", PlayerActionPriorities::Attack, false);
    Add("shoot", PlayerActionPriorities::Shoot);
    Add("second break", PlayerActionPriorities::Break);
    InitPlayer();
    // The two Break actions share a priority, so the order in which they were added decides
    // between them.
    EXPECT_EQ(log, (Log{"init attack", "init shoot", "init break", "init second break"}));
    // The four added here plus the player's own animation and idle actions, which sort below all
    // of them.
    ASSERT_EQ(player->Actions().size(), 6u);
    EXPECT_EQ(Name(player->Actions()[4].Get()), "animation");
    EXPECT_EQ(Name(player->Actions()[5].Get()), "idle");
}

TEST_F(PlayerActionsTest, StandingStillWithNothingAvailableChoosesIdleEveryFrameAndStartsItsLoopOnce) {
    MakePlayer();
    InitPlayer();
    EXPECT_EQ(Step(), Log{"changed idle"});
    engine::AnimationState* idle = player->AnimationPlayer()->Layers(PlayerIdleAction::Layer).CurrentState();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->Clip()->path(), "assets/anim/idle.json");
    // The state found after the first step is kept and read again after 30 more. A restart by any
    // late perform would leave its time near zero instead of above 29 frames.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Step(), Log{"changed idle"});
    // Started once: half a second in, not restarted by each perform.
    EXPECT_GT(idle->Time(), 29 * Frame);
}

TEST_F(PlayerActionsTest, TheIdleLoopFadesItsClipInAgainFromTheStartEachTimeItEnds) {
    MakePlayer();
    InitPlayer();
    Tick();
    engine::AnimationState* idle = player->AnimationPlayer()->Layers(PlayerIdleAction::Layer).CurrentState();
    ASSERT_NE(idle, nullptr);
    // 65 frames at 60 a second are about 1.08 s, so the second round is roughly a tenth of a
    // second old, hence the limit of 0.2 below.
    Frames(65);  // past the 1 s clip's end
    EXPECT_TRUE(idle->IsPlaying());
    // The restart reuses the same state object rather than making a new one.
    EXPECT_EQ(player->AnimationPlayer()->Layers(PlayerIdleAction::Layer).CurrentState(), idle);
    EXPECT_LT(idle->Time(), 0.2f);
    // The clip itself does not loop, so the repetition must come from the idle action.
    EXPECT_EQ(idle->Clip()->wrapMode, engine::WrapMode::Once);
}

TEST_F(PlayerActionsTest, MovingCancelsTheRunningActionAndAnnouncesNoneOnce) {
    MakePlayer();
    ScriptedAction* shoot = Add("shoot", PlayerActionPriorities::Shoot);
    InitPlayer();
    shoot->available = true;
    EXPECT_EQ(Step(), (Log{"changed shoot", "perform shoot"}));
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    // The cancel comes before the announcement, and no action performs in a frame of movement,
    // idle included.
    EXPECT_EQ(Step(), (Log{"cancel shoot", "changed none"}));
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    // Still moving, nothing running: nothing is raised.
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(player->GetCurrentAction(), nullptr);
}

TEST_F(PlayerActionsTest, ANonInterruptibleActionKeepsItsTurnWhileAvailableWithoutAskingTheOthers) {
    MakePlayer();
    ScriptedAction* attack = Add("attack", PlayerActionPriorities::Attack, false);
    ScriptedAction* flame = Add("flame", PlayerActionPriorities::Flamethrower, false);
    InitPlayer();
    attack->available = true;
    EXPECT_EQ(Step(), (Log{"changed attack", "perform attack"}));
    flame->available = true;
    // Taken after flame became available but before the next steps, so an equal count later means
    // that two whole frames went by without asking it.
    const int flameAsked = flame->asked;
    EXPECT_EQ(Step(), Log{"perform attack"});
    EXPECT_EQ(Step(), Log{"perform attack"});
    EXPECT_EQ(flame->asked, flameAsked);
    // Out of reach: the walk takes over and cancels it.
    attack->available = false;
    EXPECT_EQ(Step(), (Log{"cancel attack", "changed flame", "perform flame"}));
}

TEST_F(PlayerActionsTest, AnInterruptibleActionIsReChosenEachFrameAndCancelledWhenAHigherOneIsAvailable) {
    MakePlayer();
    ScriptedAction* attack = Add("attack", PlayerActionPriorities::Attack, false);
    ScriptedAction* breaking = Add("break", PlayerActionPriorities::Break);
    InitPlayer();
    breaking->available = true;
    EXPECT_EQ(Step(), (Log{"changed break", "perform break"}));
    // Choosing the same action again announces it again but does not cancel it.
    EXPECT_EQ(Step(), (Log{"changed break", "perform break"}));
    attack->available = true;
    EXPECT_EQ(Step(), (Log{"cancel break", "changed attack", "perform attack"}));
}

TEST_F(PlayerActionsTest, TheUpgradeSequenceBlocksEveryAction) {
    MakePlayer();
    ScriptedAction* shoot = Add("shoot", PlayerActionPriorities::Shoot);
    InitPlayer();
    shoot->available = true;
    // Gets shoot running, so that the block has something to cancel.
    Step();
    player->ToggleForUpgradeSequence(true);
    // Step clears the log first, so this cancel comes from the tick and not from the toggle call
    // itself.
    EXPECT_EQ(Step(), (Log{"cancel shoot", "changed none"}));
    EXPECT_EQ(Step(), Log{});
    player->ToggleForUpgradeSequence(false);
    // Shoot stayed available all along, so lifting the block is enough to bring it back.
    EXPECT_EQ(Step(), (Log{"changed shoot", "perform shoot"}));
}

TEST_F(PlayerActionsTest, OneShotClipsPlayOneAfterTheOtherOnTheirLayer) {
    MakePlayer();
    InitPlayer();
    Tick();
    engine::AnimationLayer& layer = player->AnimationPlayer()->Layers(PlayerAnimationAction::Layer);
    Animation* wave = LoadAnimation("Wave");  // 0.5 s
    Animation* roar = LoadAnimation("Roar");  // 2 s
    player->EnqueueAnimation(wave);
    player->EnqueueAnimation(roar);
    // No tick lies between queueing and this check: the first clip starts at once.
    ASSERT_NE(layer.CurrentState(), nullptr);
    EXPECT_EQ(layer.CurrentState()->Clip()->path(), "assets/anim/wave.json");
    // A third one waits behind the two.
    Frames(6);
    player->EnqueueAnimation(wave);
    EXPECT_EQ(layer.CurrentState()->Clip()->path(), "assets/anim/wave.json");
    EXPECT_EQ(Step(), Log{"changed animation"});

    // The short clip plays to its end, not to a point taken from its length in seconds.
    Frames(16);  // 0.37 s in
    EXPECT_EQ(layer.CurrentState()->Clip()->path(), "assets/anim/wave.json");
    // 6 + 1 + 16 + 10 frames make 33, or 0.55 s, just past the end of the wave.
    Frames(10);  // past 0.5 s
    EXPECT_EQ(layer.CurrentState()->Clip()->path(), "assets/anim/roar.json");
    EXPECT_TRUE(layer.CurrentState()->IsPlaying());
    // The roar is already running, so 2.05 s more end shortly after it gives way to the third
    // clip, which must then be less than 0.1 s in.
    Frames(123);  // the roar's 2 s
    ASSERT_EQ(layer.CurrentState()->Clip()->path(), "assets/anim/wave.json");
    EXPECT_LT(layer.CurrentState()->Time(), 0.1f);
    // One second covers the 0.5 s wave and the fade after it.
    Frames(60);
    // Nothing queued: the layer fades out and idle is chosen again.
    EXPECT_EQ(Step(), Log{"changed idle"});
    EXPECT_FLOAT_EQ(layer.Weight(), 0.0f);
}

TEST_F(PlayerActionsTest, CancellingEmptiesTheQueue) {
    MakePlayer();
    InitPlayer();
    Tick();
    player->EnqueueAnimation(LoadAnimation("Roar"));
    player->EnqueueAnimation(LoadAnimation("Wave"));
    Tick();
    auto* action = player->sceneObject().GetComponent<PlayerAnimationAction>();
    // Two clips were queued but one is counted: the clip that is playing has already left the
    // queue.
    ASSERT_EQ(action->QueuedCount(), 1u);
    // Movement makes the next tick cancel the running action, which is how the queue gets emptied
    // here.
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick();
    EXPECT_EQ(action->QueuedCount(), 0u);
    EXPECT_FALSE(action->IsAvailable());
}

}  // namespace
}  // namespace vexa::test
