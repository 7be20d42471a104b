// The movement blend follows a mover's speed at a rate that grows with the speed, and a unit at a quarter of its
// health or less starts moving with the wounded blend.
#include "game/actors/animation/MovementAnimator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/anim/LinearMixerTransition.h"
#include "engine/core/SceneObject.h"
#include "game/actors/animation/IMovementDataProvider.h"
#include "game/actors/animation/IMovementProvider.h"
#include "game/actors/player/UnitMovementDataProvider.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/Unit.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// A mover the test steers through its fields. It is a component as well, so it can be destroyed
// while an animator follows it.
class FakeMover : public engine::Component, public IMovementProvider {
public:
    float speed = 0.0f;
    float perUnit = 1.0f;
    float CurrentSpeed() const override { return speed; }
    float SpeedToAnimationSpeed() const override { return perUnit; }
    void SetSpeedMultiplier(float) override {}
    void ResetSpeedMultiplier() override {}
};

class FixedTransition : public IMovementDataProvider {
public:
    const engine::LinearMixerTransition* transition = nullptr;
    const engine::LinearMixerTransition* Transition() const override { return transition; }
};

// With a maximum of 100, points of damage read as percent.
class HundredHealthUnit : public Unit {
public:
    int MaxHealth() const override { return 100; }
};

class MovementAnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        player = engine::SceneObject::Create("Mover")->AddComponent<engine::AnimationPlayer>();
        for (engine::LinearMixerTransition* t : {&normal, &wounded}) {
            // Both blends share the first clip at threshold 0 and differ in the clip at threshold
            // 1.
            t->animations = {{clips[0], 0.0f}, {t == &normal ? clips[1] : clips[2], 1.0f}};
        }
    }
    engine::AnimationClip clips[3];
    engine::LinearMixerTransition normal;
    engine::LinearMixerTransition wounded;
    engine::AnimationPlayer* player = nullptr;
};

TEST_F(MovementAnimatorTest, TheParameterStepsTowardSpeedOverAnimationSpeedByFrameTimeTimesOnePlusSpeed) {
    FakeMover& mover = *engine::SceneObject::Create("Legs")->AddComponent<FakeMover>();
    FixedTransition data;
    data.transition = &normal;
    MovementAnimator animator(false, mover, player, data);
    mover.speed = 4.0f;
    mover.perUnit = 2.0f;
    // The event is what makes the animator play the mixer, so it has to come before the state is
    // looked up.
    mover.StartedMoving.Raise();
    auto* state = dynamic_cast<engine::LinearMixerState*>(player->Layers(MovementAnimator::Layer).CurrentState());
    ASSERT_NE(state, nullptr);
    // The target is speed 4 over 2 per unit, so 2. Each tick moves the parameter by 0.1 times 1 +
    // 4, which is 0.5: four steps reach 2 and the fifth shows that it does not overshoot.
    const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f, 2.0f};
    for (float value : expected) {
        Tick(0.1);
        animator.UpdateSpeed();  // the owner's call, once a frame
        EXPECT_NEAR(animator.CurrentParameter(), value, 1e-5f);
        EXPECT_NEAR(state->Parameter(), value, 1e-5f);
    }
    // Slowing down comes back the same way, landing on the target.
    mover.speed = 0.0f;
    Tick(0.1);
    animator.UpdateSpeed();
    // At speed 0 the step is only 0.1 times 1 + 0, so the parameter falls from 2 to 1.9.
    EXPECT_NEAR(animator.CurrentParameter(), 1.9f, 1e-5f);
    mover.StoppedMoving.Raise();
    EXPECT_FLOAT_EQ(player->Layers(MovementAnimator::Layer).TargetWeight(), 0.0f);
    // Disposed, it follows the mover no more.
    animator.Dispose();
    mover.StartedMoving.Raise();
    EXPECT_FALSE(mover.StartedMoving.HasHandlers());
}

TEST_F(MovementAnimatorTest, AMoverDestroyedAloneOrWithItsObjectIsLeftAndTheBlendHoldsStill) {
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "with its object" : "alone");
        auto* mover = engine::SceneObject::Create("Legs")->AddComponent<FakeMover>();
        FixedTransition data;
        data.transition = &normal;
        MovementAnimator animator(true, *mover, player, data);
        // Speed 2 at 1 per unit gives a step of 0.1 times 3, so the parameter is at 0.3 and still
        // on its way to 2 when the mover goes. An animator that kept following would move on.
        mover->speed = 2.0f;
        mover->StartedMoving.Raise();
        Tick(0.1);
        animator.UpdateSpeed();
        const float reached = animator.CurrentParameter();
        ASSERT_GT(reached, 0.0f);

        // Destroying the component alone leaves its scene object in place, so the animator has to
        // notice the end of the mover itself. The pointer mover must not be read from here on.
        engine::Object::Destroy(wholeObject ? static_cast<engine::Object*>(&mover->sceneObject()) : mover);
        Tick(0.1);
        animator.UpdateSpeed();
        EXPECT_FLOAT_EQ(animator.CurrentParameter(), reached);
        animator.Dispose();  // nothing left to leave
    }
}

TEST_F(MovementAnimatorTest, AMoverThatIsNotAnObjectIsNeverFollowed) {
    // This mover is no engine object, so its destruction could not be noticed through the engine.
    // The animator takes no handler on it and leaves the parameter at 0; followed, the tick would
    // have moved it by 0.1 times 4.
    struct PlainMover : IMovementProvider {
        float CurrentSpeed() const override { return 3.0f; }
        float SpeedToAnimationSpeed() const override { return 1.0f; }
        void SetSpeedMultiplier(float) override {}
        void ResetSpeedMultiplier() override {}
    } mover;
    FixedTransition data;
    data.transition = &normal;
    MovementAnimator animator(false, mover, player, data);
    EXPECT_FALSE(mover.StartedMoving.HasHandlers());
    Tick(0.1);
    animator.UpdateSpeed();
    EXPECT_EQ(animator.CurrentParameter(), 0.0f);
}

TEST_F(MovementAnimatorTest, AUnitAtAQuarterOfItsHealthOrLessMovesWithTheWoundedBlend) {
    auto* unit = player->sceneObject().AddComponent<HundredHealthUnit>();
    unit->InitHealth();
    unit->ToggleActive(true);
    const UnitMovementDataProvider provider(*unit, &normal, &wounded);
    struct Case {
        int damage;
        const engine::LinearMixerTransition* expected;
    };
    // Damage adds up from case to case: health goes 100, 26, 25, 5. The order is therefore part of
    // the test, and 25 checks that the quarter itself already counts as wounded.
    for (const Case& c : {Case{0, &normal}, Case{74, &normal}, Case{1, &wounded}, Case{20, &wounded}}) {
        SCOPED_TRACE(c.damage);
        unit->TakeDamage(AttackInfo(c.damage, nullptr));
        EXPECT_EQ(provider.Transition(), c.expected);
    }
}

}  // namespace
}  // namespace vexa::test
