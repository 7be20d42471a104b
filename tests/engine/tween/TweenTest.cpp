/*
 * Pins down how a single tween behaves over time: start and end values, easing, delay, loops,
 * pause, restart, clocks, callbacks and waiting. Most tests tween a float through a getter and a
 * setter, advance the clock by exact amounts and compare the result with hand-worked numbers. Time
 * steps are mainly binary fractions such as 0.25, which keeps sums of them exact. A tween is
 * dropped on completion unless auto-kill is off, so tests that go on using a handle afterwards
 * switch it off. The last part covers routines and tasks that wait for a tween to end.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::UpdateType;
using engine::Vector3;

// A component with a float property, as the interface's group fader has: its tween shortcut is a few lines on the
// generic API.
class Fader : public engine::Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) {
        alpha_ = a;
        ++writes;
    }
    int writes = 0;

private:
    float alpha_ = 1.0f;
};

// The getter and the setter each hold their own copy of the Ref, since they run long after this
// call has returned. SetTarget ties the tween to the component, which is how IsTweening and Kill
// find it by the fader's address.
Tween Fade(Fader& fader, float end, float duration) {
    const engine::Ref<Fader> ref(fader);
    return Tweens::To([ref] { return ref->alpha(); }, [ref](float a) { ref->SetAlpha(a); }, end, duration)
        .SetTarget(&fader);
}

// The tweened value belongs to the fixture, so it carries over from one tween to the next within a
// test and becomes the start of the following one.
class TweenTest : public vexa::test::EngineFixture {
protected:
    // A linear tween of `value` from its current value to `end`.
    Tween Linear(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    float value = 0.0f;
};

TEST_F(TweenTest, RunsFromTheCurrentValueToTheEndOverItsDuration) {
    value = 2.0f;
    Tween t = Linear(6.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 2.0f);  // nothing moves before the first tween pass
    // A quarter of the way from 2 to 6 is 3.
    Tick(0.25);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.25f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying());
    Tick(0.75);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_FALSE(t.IsActive());  // auto-killed on completion
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    // Out-quad is 1 - (1 - t)², so at t = 0.5 it gives 0.75, where a linear tween would give 0.5.
    Tick(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, FramesOfSixtiethsLandExactlyOnTheEnd) {
    bool completed = false;
    Linear(1.0f, 0.25f).OnComplete([&] { completed = true; });
    // 14 sixtieths are about 0.233 s, just short of the end, and the 15th makes 0.25 s. Rounding
    // in the summed frame times must not push completion into a 16th frame.
    Frames(14);
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompletionOnce) {
    std::vector<std::string> calls;
    Linear(1.0f, 0.5f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Tick(0.25);
    Tick(0.25);
    // The tween has already ended, so this tick must add nothing to the list.
    Tick(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, ACompletionCallbackSetAgainReplacesTheFirst) {
    int first = 0;
    int second = 0;
    Tween t = Linear(1.0f, 0.1f);
    t.OnComplete([&] { ++first; });
    t.OnComplete([&] { ++second; });
    Tick(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndOnStart) {
    value = 5.0f;
    int started = 0;
    // The value is 5 now but will be 6 when the delay ends. Halfway to 10 that gives 8; a start
    // read at creation would give 7.5.
    Tween t = Linear(10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++started; });
    Tick(0.25);
    // The start value is read after the delay: a change meanwhile is where it starts from.
    value = 6.0f;
    // This uses up the delay exactly: OnStart has run, but Elapsed is still 0 because it does not
    // count the delay.
    Tick(0.25);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_NEAR(t.Elapsed(), 0.0f, 1e-5f);
    Tick(0.5);
    EXPECT_NEAR(value, 8.0f, 1e-4f);
}

TEST_F(TweenTest, FromWithAValueSetsItAtOnceAndRunsToTheEnd) {
    value = 0.7f;
    // From replaces the start only: the 0.7 is overwritten at once and the end stays 1, so halfway
    // is 0.5.
    Linear(1.0f, 1.0f).From(0.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Tick(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, FromWithoutAValueRunsFromTheGivenEndBackToTheCurrentValue) {
    value = 3.0f;
    // Without an argument the ends trade places: the given 1 becomes the start, written at once,
    // and the current 3 becomes the end.
    Linear(1.0f, 1.0f).From();
    EXPECT_FLOAT_EQ(value, 1.0f);
    Tick(1.0);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    value = 10.0f;
    // The end is 10 + 2.5 = 12.5.
    Linear(2.5f, 1.0f).SetRelative();
    Tick(1.0);
    EXPECT_FLOAT_EQ(value, 12.5f);
    // A relative "from": from the current value plus the offset, to the given end.
    Linear(20.0f, 1.0f).From(-2.0f, true);
    // 12.5 - 2 = 10.5, written at once without a tick.
    EXPECT_FLOAT_EQ(value, 10.5f);
}

TEST_F(TweenTest, IntegersRoundHalfToEven) {
    int count = 0;
    // The list records each write, so it shows the rounding at every step and not just the last
    // result. The tick times fall on exact halves, where rounding half up would give 1, 2, 3
    // instead of 0, 2, 2.
    std::vector<int> seen;
    Tweens::To([&] { return count; },
               [&](int v) {
                   count = v;
                   seen.push_back(v);
               },
               4, 1.0f)
        .SetEase(Ease::Linear);
    Tick(0.125);  // 0.5 -> 0
    Tick(0.25);   // 1.5 -> 2
    Tick(0.25);   // 2.5 -> 2
    Tick(0.375);  // 4
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 2, 4}));
    // A fractional end rounds too rather than being cut off.
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 6.5f, 0.1f);
    // The end 6.5 is a tie and goes to the even 6. The 2.7 below goes up to 3, where cutting off
    // would give 2.
    Tick(0.2);
    EXPECT_EQ(count, 6);
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 2.7f, 0.1f);
    Tick(0.2);
    EXPECT_EQ(count, 3);
}

TEST_F(TweenTest, VectorsColoursAndARotationTheShortWay) {
    Vector3 v(0.0f);
    engine::Color c = engine::Color::Black();
    // Halfway from 350 to 10 degrees is the identity rotation. The check squares the dot product
    // with it, because q and -q are the same rotation and the sign must not matter.
    engine::Quaternion q = engine::math::Euler({0, 350, 0});
    Tweens::To([&] { return v; }, [&](const Vector3& x) { v = x; }, Vector3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](const engine::Color& x) { c = x; }, engine::Color::White(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return q; }, [&](const engine::Quaternion& x) { q = x; }, engine::math::Euler({0, 10, 0}), 1.0f)
        .SetEase(Ease::Linear);
    Tick(0.5);
    EXPECT_NEAR(v.y, 2.0f, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 1.0f, 1e-6f);
    // From 350 to 10 degrees the short way passes 0, not 180.
    EXPECT_NEAR(glm::dot(q, engine::Quaternion(1, 0, 0, 0)) * glm::dot(q, engine::Quaternion(1, 0, 0, 0)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, ScaledTweensFreezeAtTimeScaleZeroAndUnscaledOnesRun) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.25f);
    Tween u = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.25f)
                  .SetUpdate(UpdateType::Unscaled);
    // Set after both tweens exist, so it has to act on running tweens and not just on new ones.
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(u.IsActive());
    engine::Time::SetTimeScale(1.0f);
    // Nothing was gained while time stood still, so the scaled tween still needs its full 0.25 s,
    // which is 15 frames.
    Frames(15);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, HalfTimeScaleRunsScaledTweensAtHalfSpeed) {
    Tween t = Linear(1.0f, 1.0f);
    engine::Time::SetTimeScale(0.5f);
    // One second at half scale is 0.5 s of scaled time, half of the tween.
    Tick(1.0);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, FixedStepTweensAdvanceByFixedSteps) {
    engine::Time::SetFixedDeltaTime(0.02f);
    // One fixed step of 0.02 s is a fifth of the 0.1 s duration, so each step adds 0.2. After 0.06
    // s three steps have run and the value is 0.6.
    Linear(1.0f, 0.1f).SetUpdate(UpdateType::Fixed);
    Tick(0.03);  // one fixed step
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    Tick(0.03);  // the step owed plus one more: 0.06 in all
    EXPECT_NEAR(value, 0.6f, 1e-4f);
}

// One loop type with its expected values. At 0.5 s the first loop ends and the second begins:
// Restart already shows the new loop's 0, Yoyo and Incremental show 1, where their second loop
// starts. After the last loop there is no next one, so Restart ends on 1.
struct LoopCase {
    LoopType type;
    std::vector<float> expected;  // after each quarter-second frame, from 0 to 1 over 0.5 s, two loops
};

TEST_F(TweenTest, LoopsRestartRunBackOrGoOnFromTheLastEnd) {
    const LoopCase cases[] = {
        {LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}},
        {LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f}},
    };
    for (const LoopCase& c : cases) {
        // The getter feeds the start value, so a value left over from the previous loop type would
        // shift all the results.
        value = 0.0f;
        int steps = 0;
        Tween t = Linear(1.0f, 0.5f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 4; ++i) {
            // Four quarter seconds are exactly two loops of 0.5 s, so the tween completes and is
            // dropped in the last one.
            Tick(0.25);
            seen.push_back(value);
        }
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.expected[i], 1e-4f) << "loop type " << static_cast<int>(c.type) << " frame " << i;
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsSwingingAndCountsLoops) {
    Tween t = Linear(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    // 20 ticks of 0.25 s are 5 s, or ten loops of 0.5 s. The next tick is halfway through an
    // outward loop and gives 0.5.
    for (int i = 0; i < 20; ++i)
        Tick(0.25);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 10);
    EXPECT_NEAR(value, 0.0f, 1e-4f);  // an even number of swings: back at the start
    Tick(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, AReusableTweenRestartsWithItsDelayAndItsOriginalValues) {
    value = 1.0f;
    int completed = 0;
    // Auto-kill is off, otherwise the handle would be gone after the first run and Restart would
    // have nothing to act on.
    Tween t = Linear(3.0f, 0.5f).SetDelay(0.25f).SetAutoKill(false).OnComplete([&] { ++completed; });
    Tick(0.25);
    Tick(0.5);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FLOAT_EQ(value, 3.0f);
    t.Restart();
    EXPECT_FLOAT_EQ(value, 1.0f);  // back to its start at once
    // The start value stays for 0.25 s of delay, then 0.25 s of the 0.5 s run reach 2, halfway
    // from 1 to 3. The third tick completes the second run.
    Tick(0.25);                    // the delay again
    EXPECT_FLOAT_EQ(value, 1.0f);
    Tick(0.25);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    Tick(0.25);
    EXPECT_EQ(completed, 2);
    // With false the delay is left out, so one tick of 0.25 s is already half of the run.
    t.Restart(false);
    Tick(0.25);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
}

TEST_F(TweenTest, CompleteThenRestartPlaysAgainFromTheStart) {
    Tween t = Linear(1.0f, 1.0f).SetAutoKill(false);
    int completed = 0;
    t.OnComplete([&] { ++completed; });
    // Called before any tick, so it must work on a tween that has not started: the value jumps to
    // the end and the completion runs.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    t.Complete();  // already complete: nothing more
    EXPECT_EQ(completed, 1);
    t.Restart();
    // The start value is written back by Restart itself, not by the next tick.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Tick(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, PauseHoldsItAndRewindPutsItBackPaused) {
    Tween t = Linear(1.0f, 1.0f);
    Tick(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Half a second passes while paused and must not be made up for after Play: the next 0.25 s
    // lead to 0.5, not to 1.
    Tick(0.5);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    t.Play();
    Tick(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Rewind leaves the tween paused, so this tick must not move it off the start.
    Tick(0.25);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.0f);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    int completed = 0;
    Tween t = Linear(1.0f, 1.0f).SetLoops(-1, LoopType::Restart).OnComplete([&] { ++completed; });
    // 2.5 s is the middle of the third loop. An endless tween has no last loop, so Complete goes
    // to the end of the current one and, with auto-kill on, drops the tween.
    Tick(2.5);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AComponentShortcutIsAFewLinesAndBindsTheComponent) {
    auto* object = engine::SceneObject::Create("Panel");
    auto* fader = object->AddComponent<Fader>();
    Fade(*fader, 0.0f, 0.25f).From(1.0f).SetEase(Ease::Linear);
    // Half of 0.25 s, so alpha is halfway from 1 to 0.
    Tick(0.125);
    EXPECT_NEAR(fader->alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(fader));
    EXPECT_EQ(Tweens::Kill(fader), 1);
    EXPECT_FALSE(Tweens::IsTweening(fader));
}

TEST_F(TweenTest, AThrowingSetterIsLoggedOnceAndTheTweenDropped) {
    int calls = 0;
    int completed = 0;
    Tween t = Tweens::To([] { return 0.0f; },
                         [&](float) {
                             ++calls;
                             throw std::runtime_error("setter failed");
                         },
                         1.0f, 1.0f)
                  .OnComplete([&] { ++completed; });
    // Ten frames would mean ten calls and ten logged exceptions if the tween went on after the
    // first throw.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AVirtualTweenHandsOutItsValues) {
    std::vector<float> seen;
    // The tween has no getter: both ends are given and the values go straight to the callback. The
    // last one must be exactly the end, 20.
    Tweens::Virtual(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Tick(0.5);
    Tick(0.5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 15.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen[1], 20.0f);
}

TEST_F(TweenTest, ADelayedCallRunsOnceAfterItsTimeOnItsClock) {
    int scaled = 0;
    int unscaled = 0;
    // This one runs on scaled time; the true passed to the second call puts that one on unscaled
    // time.
    Tweens::DelayedCall(0.5f, [&] { ++scaled; });
    Tweens::DelayedCall(
        0.5f, [&] { ++unscaled; }, true);
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0, two ticks of 0.25 s complete only the unscaled call. The scaled
    // call still has its whole 0.5 s to go.
    Tick(0.25);
    Tick(0.25);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    engine::Time::SetTimeScale(1.0f);
    Tick(0.25);
    EXPECT_EQ(scaled, 0);
    Tick(0.25);
    // One tick more than needed, to show that neither call runs twice.
    Tick(0.25);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SettingsOnAGoneTweenAreIgnoredWithOneWarning) {
    Tween t = Linear(1.0f, 0.1f);
    Tick(0.2);
    ASSERT_FALSE(t.IsActive());
    // These three calls and the Restart and Kill below all meet a tween that is gone, and together
    // they leave a single warning.
    t.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {});
    t.Restart();
    t.Kill();
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    // A handle made without a tween reports inactive as well.
    EXPECT_FALSE(Tween().IsActive());
}

// ---- waiting -------------------------------------------------------------------------------------------------

class Host : public engine::Component {};

// The handle is taken by value because the routine goes on after the call returns. marks is a
// reference, so the counter must live until the routine has finished.
engine::Routine WaitThenMark(Tween t, int& marks) {
    co_await t.WaitForCompletion();
    ++marks;
}

TEST_F(TweenTest, ARoutineWaitsForCompletionOrForTheKill) {
    auto* host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    int completedMarks = 0;
    int killedMarks = 0;
    Tween runs = Linear(1.0f, 0.5f);
    // Its five seconds are far longer than the test, so only the kill can release the routine
    // waiting for it.
    Tween killed = Tweens::Virtual(0.0f, 1.0f, 5.0f, [](float) {});
    host->StartRoutine(WaitThenMark(runs, completedMarks));
    host->StartRoutine(WaitThenMark(killed, killedMarks));
    Tick(0.25);
    EXPECT_EQ(completedMarks, 0);
    killed.Kill();
    Tick(0.25);
    // A short extra frame, so that a routine which resumes one frame after its tween has ended is
    // counted too.
    Tick(0.01);
    EXPECT_EQ(completedMarks, 1);
    EXPECT_EQ(killedMarks, 1);
}

// The 1 is returned only if the tween completed. A kill cancels the awaited task, and the
// cancellation carries over to this one.
engine::Task<int> AwaitCompletion(Tween t) {
    co_await t.CompletionTask();
    co_return 1;
}

TEST_F(TweenTest, ATaskSucceedsOnCompletionAndIsCancelledByAKill) {
    Tween runs = Linear(1.0f, 0.5f);
    Tween killed = Tweens::Virtual(0.0f, 1.0f, 5.0f, [](float) {});
    engine::Task<int> done = AwaitCompletion(runs);
    engine::Task<int> cancelled = AwaitCompletion(killed);
    Tick(0.25);
    EXPECT_FALSE(done.IsCompleted());
    killed.Kill(false);
    // Checked without a tick in between: the kill itself cancels the waiting task.
    EXPECT_TRUE(cancelled.IsCanceled());
    Tick(0.25);
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(done.Get(), 1);
    // With no tween behind the handle, the task comes back already cancelled, so awaiting it does
    // not hang.
    EXPECT_TRUE(Tween().CompletionTask().IsCanceled());
}

TEST_F(TweenTest, ATweenThatKillsItselfOnCompletionStillCompletesItsTask) {
    Tween t = Linear(1.0f, 0.1f).SetAutoKill(false);
    // The callback's copy of the handle refers to the same tween, so its kill also makes t
    // inactive. The kill arrives during completion, and the task must still count as succeeded and
    // not as cancelled.
    t.OnComplete([t]() mutable { t.Kill(); });
    engine::Task<int> done = AwaitCompletion(t);
    Tick(0.2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

}  // namespace
