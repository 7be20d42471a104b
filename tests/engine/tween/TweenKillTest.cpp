/*
 * Checks how tweens end before their time: by handle, by target, by id, by a destroyed target,
 * from inside a callback and by a reset of the process state. A helper starts a linear tween on a
 * value owned by the fixture and counts its completions and kills. The tests end the tween at a
 * chosen moment and then usually let the clock run past its planned end, so that a tween still
 * alive would show up in the value or the counters. Sequences are covered too, where an end can
 * concern one inner tween or the whole group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

// The value and both counters are shared by the tweens a test starts through Linear, so a test
// with several of them sees sums.
class TweenKillTest : public vexa::test::EngineFixture {
protected:
    // The start is read through the getter when the tween begins, so it depends on what value
    // holds then. The callbacks capture the fixture, which has to outlive the tween.
    Tween Linear(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completed; })
            .OnKill([this] { ++killed; });
    }
    float value = 0.0f;
    int completed = 0;
    int killed = 0;
};

TEST_F(TweenKillTest, AKilledTweenNeverCompletesAndACompletingKillCompletesOnce) {
    struct Case {
        bool complete;
        float value;
        int completions;
    };
    // At 0.25 s of a linear second the value is 0.25. A plain kill leaves it there, while a
    // completing kill moves it to 1 and runs the completion once. The kill callback runs once in
    // both cases.
    for (const Case c : {Case{false, 0.25f, 0}, Case{true, 1.0f, 1}}) {
        value = 0.0f;
        completed = 0;
        killed = 0;
        Tween t = Linear(1.0f, 1.0f);
        Tick(0.25);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        // 90 frames are 1.5 s, past the planned end of 1 s.
        Frames(90);
        EXPECT_NEAR(value, c.value, 1e-4f) << "complete " << c.complete;
        EXPECT_EQ(completed, c.completions) << "complete " << c.complete;
        EXPECT_EQ(killed, 1) << "complete " << c.complete;
    }
}

TEST_F(TweenKillTest, KillByTargetReachesEveryTweenOfItAndOnlyThose) {
    auto* panel = SceneObject::Create("Panel");
    auto* other = SceneObject::Create("Other");
    Linear(1.0f, 1.0f).SetTarget(panel);
    Tweens::NewSequence().Append(Linear(1.0f, 1.0f)).SetTarget(panel);
    Tween kept = Linear(1.0f, 1.0f).SetTarget(other);
    Tick(0.1);
    // The count is 2, the plain tween and the sequence. The tween inside the sequence is not
    // counted on its own.
    EXPECT_EQ(Tweens::Kill(panel), 2);
    EXPECT_EQ(Tweens::Kill(panel), 0);
    EXPECT_TRUE(kept.IsActive());
    Frames(120);
    EXPECT_EQ(completed, 1);  // the other object's tween
}

TEST_F(TweenKillTest, KillByTargetWithCompletionJumpsToTheEnd) {
    auto* node = SceneObject::Create("Button");
    engine::TransformTweens::Scale(node->transform(), 1.2f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    Tick(0.3);
    // At 0.3 s the endless yoyo is in its first, outward loop, so completing it gives that loop's
    // end, 1.2.
    EXPECT_EQ(Tweens::Kill(&node->transform(), true), 1);
    EXPECT_NEAR(node->transform().localScale().x, 1.2f, 1e-5f);
}

TEST_F(TweenKillTest, KillByIdReachesTheTweensWithThatId) {
    Linear(1.0f, 1.0f).SetId("CinematicStart");
    Linear(1.0f, 1.0f).SetId("CinematicStart");
    Tween end = Linear(1.0f, 1.0f).SetId("CinematicEnd");
    EXPECT_EQ(Tweens::Kill("CinematicStart"), 2);
    EXPECT_TRUE(end.IsActive());
    // Two tweens went by id, so one is left. All three kills ran their callback, which makes the
    // counter 3.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(killed, 3);
}

TEST_F(TweenKillTest, ATweenWhoseTargetIsDestroyedGoesSilently) {
    auto* object = SceneObject::Create("Popover");
    engine::Transform& node = object->transform();
    int updates = 0;
    Tween t = engine::TransformTweens::Scale(node, 0.0f, 1.0f)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completed; })
                  .OnKill([&] { ++killed; });
    Tick(0.25);
    EXPECT_EQ(updates, 1);
    // Destroy does not free the object at once, so the tween still gets a pass in the next frame.
    // That makes the second update.
    engine::Object::Destroy(object);
    Tick(0.25);  // the object is freed at the end of this frame; its tween ran once more before that
    Frames(60);  // nothing may touch the freed transform (the sanitizer would tell)
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completed, 0);
    // Losing the target is not a kill: neither the completion nor the kill callback runs.
    EXPECT_EQ(killed, 0);
}

TEST_F(TweenKillTest, ADestroyedTargetInsideASequenceIsSkippedAndTheRestGoesOn) {
    auto* object = SceneObject::Create("Icon");
    int innerUpdates = 0;
    int innerCompletions = 0;
    Sequence s = Tweens::NewSequence();
    // The scale takes 0.5 s and the joined tween 1 s, both from the start of the sequence. The
    // icon goes away while both are running.
    s.Append(engine::TransformTweens::Scale(object->transform(), 2.0f, 0.5f)
                 .OnUpdate([&] { ++innerUpdates; })
                 .OnComplete([&] { ++innerCompletions; }))
        .Join(Linear(1.0f, 1.0f));
    Tick(0.25);
    engine::Object::Destroy(object);
    Tick(0.1);  // freed at the end of this frame
    // Taken after the frame that frees the icon, because the inner tween may still update during
    // that frame.
    const int updatesBefore = innerUpdates;
    // 0.35 s have passed and 60 frames add a second, enough for the joined tween to reach 1 and
    // end the sequence.
    Frames(60);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(innerUpdates, updatesBefore);
    EXPECT_EQ(innerCompletions, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenKillTest, ACallbackThatKillsItsOwnSequenceStopsWhatFollows) {
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence();
    // The callbacks take no time, so a single tick reaches them all. Without the kill, "after" and
    // "complete" would follow in that same tick.
    s.AppendCallback([&] { calls.push_back("first"); })
        .AppendCallback([&] {
            calls.push_back("kill");
            // The id is set further down the chain, but before the first tick, so it is known by
            // the time this runs.
            Tweens::Kill("popup");
        })
        .AppendCallback([&] { calls.push_back("after"); })
        .SetId("popup")
        .OnComplete([&] { calls.push_back("complete"); });
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "kill"}));
}

TEST_F(TweenKillTest, AShowStartedDuringAHideCancelsTheHidesCompletion) {
    auto* panel = SceneObject::Create("Panel");
    bool hidden = false;
    Tweens::NewSequence().Append(Linear(0.0f, 0.25f)).SetTarget(panel).OnComplete([&] { hidden = true; });
    Tick(0.2);
    // The show kills the panel's running tweens without completing them, in the frame the hide would end.
    Tweens::Kill(panel);
    // Has to come after the kill: it has the same target and would otherwise be killed along with
    // the hide.
    Tweens::NewSequence().Append(Linear(1.0f, 0.25f)).SetTarget(panel);
    Frames(30);
    EXPECT_FALSE(hidden);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenKillTest, KillingInsideItsOwnCompletionCallbackRunsNoSecondCompletion) {
    // Declared before it is assigned so that the completion callback can capture it by reference
    // and kill the tween it belongs to.
    Tween t;
    int runs = 0;
    t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.1f)
            .SetAutoKill(false)
            .OnComplete([&] {
                ++runs;
                // Asks for completion while completion is already running. It must end the tween
                // without calling this callback again, so runs stays at 1. With auto-kill off,
                // this call is also what makes the handle inactive.
                t.Kill(true);
            });
    Tick(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKillTest, AKillFromAnyCallbackOfTheLastFrameStopsTheCompletion) {
    enum class From { Start, Update, StepComplete };
    for (const From from : {From::Start, From::Update, From::StepComplete}) {
        completed = 0;
        Tween t = Linear(1.0f, 0.1f);
        const auto kill = [&t] { t.Kill(); };
        if (from == From::Start) t.OnStart(kill);
        if (from == From::Update) t.OnUpdate(kill);
        if (from == From::StepComplete) t.OnStepComplete(kill);
        // 0.5 s is well past the 0.1 s duration, so completion would be due in this very frame if
        // the kill did not prevent it.
        Tick(0.5);  // start, update and loop end all fall in this one frame
        EXPECT_EQ(completed, 0) << "killed from callback " << static_cast<int>(from);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenKillTest, AResetLeavesNoTweenAndOldHandlesInactive) {
    Tween t = Linear(1.0f, 1.0f);
    engine::ProcessState::ResetAll();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(killed, 0);  // a reset runs no callback
    // A tween created after the reset must not bring the old handle back to life, so both handles
    // are checked once more.
    Tween fresh = Linear(1.0f, 1.0f);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
