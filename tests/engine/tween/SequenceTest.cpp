/*
 * Drives sequences of tweens with a hand-advanced clock and checks where the animated values stand
 * at chosen times. The fixture owns two floats and makes linear tweens on them, so an expected
 * value follows directly from the elapsed time. A test builds its sequence first and then ticks,
 * and times add up across the ticks. The tests cover placement on the time line, callbacks, loops,
 * easing of the whole, nesting, and what happens on restart, completion, kill and refused
 * additions.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

class SequenceTest : public vexa::test::EngineFixture {
protected:
    // Takes just an end value: the start is read from the variable when the tween begins, unless
    // From sets it. Linear easing replaces the default OutQuad, so half the time means half the
    // way. The functions capture the fixture, which must outlive the tween.
    Tween LinearA(float end, float duration) {
        return Tweens::To([this] { return a; }, [this](float v) { a = v; }, end, duration).SetEase(Ease::Linear);
    }
    Tween LinearB(float end, float duration) {
        return Tweens::To([this] { return b; }, [this](float v) { b = v; }, end, duration).SetEase(Ease::Linear);
    }
    float a = 0.0f;
    float b = 0.0f;
};

TEST_F(SequenceTest, AppendedTweensRunOneAfterTheOtherFromWhereThePreviousEnded) {
    Sequence s = Tweens::NewSequence();
    s.Append(LinearA(1.0f, 0.5f)).Append(LinearA(3.0f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Tick(0.25);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // At 0.75 s the second tween is halfway from 1 to 3, so the value is 2. Had it read its start
    // when it was created, it would run from 0 and stand at 1.5.
    Tick(0.5);
    // The second tween read its start (1) when the sequence reached it.
    EXPECT_NEAR(a, 2.0f, 1e-4f);
    Tick(0.25);
    EXPECT_FLOAT_EQ(a, 3.0f);
    // A finished sequence is killed by default and its handle goes inactive.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinedTweensRunTogetherAndInsertPlacesAtATime) {
    Sequence s = Tweens::NewSequence();
    // Join starts b together with the tween appended last, at 0, and does not move the end. Insert
    // uses an absolute time, so the length becomes 2 + 0.5 = 2.5.
    s.Append(LinearA(1.0f, 1.0f)).Join(LinearB(1.0f, 0.5f)).Insert(2.0f, LinearB(0.0f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Tick(0.25);
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // At 1.25 s the time line is in the gap before the inserted tween, and both values hold their
    // ends.
    Tick(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Tick(1.0);  // 2.25: halfway through the inserted tween
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, CallbacksRunWhenTheTimeLinePassesThemAndIntervalsWait) {
    std::vector<std::string> calls;
    Sequence s = Tweens::NewSequence();
    // The interval fills 0 to 0.5, so the next callback and the tween both start at 0.5.
    // InsertCallback uses an absolute time and leaves the end where it is, although it is called
    // in between.
    s.AppendCallback([&] { calls.push_back("at 0"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("at 0.5"); })
        .InsertCallback(0.25f, [&] { calls.push_back("at 0.25"); })
        .Append(LinearA(1.0f, 0.5f))
        .OnComplete([&] { calls.push_back("complete"); });
    Tick(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0"}));
    Tick(0.3);
    // At 0.7 s the tween has run 0.2 of its 0.5 s, which gives 0.4. The callbacks come in order of
    // time, not in the order they were added.
    Tick(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"at 0", "at 0.25", "at 0.5"}));
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    Tick(0.3);
    EXPECT_EQ(calls.back(), "complete");
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(SequenceTest, ATweenDelayInsideASequenceShiftsItsStart) {
    Sequence s = Tweens::NewSequence();
    // The delay counts towards the length: 0.5 + 0.25 + 0.5 = 1.25. The second tween therefore
    // moves from 0.75 on, and at 0.625 b is still 0.
    s.Append(LinearA(1.0f, 0.5f)).Append(LinearB(1.0f, 0.5f).SetDelay(0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Tick(0.625);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Tick(0.375);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, OneEaseAppliesOverTheWholeTimeLine) {
    Sequence s = Tweens::NewSequence();
    s.Append(LinearA(1.0f, 0.5f)).Append(LinearA(2.0f, 0.5f)).SetEase(Ease::InQuad);
    Tick(0.5);  // the time line is at 0.25 of its second: InQuad(0.5) = 0.25
    // The time line stands at 0.25 s although 0.5 s have passed, so the first tween is halfway.
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Tick(0.25);  // InQuad(0.75) = 0.5625 of 1 s: 0.0625 into the second tween
    // 0.0625 of 0.5 s is an eighth of the way from 1 to 2.
    EXPECT_NEAR(a, 1.125f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsPutTheTweensBackAndRaiseCallbacksEveryLoop) {
    int calls = 0;
    int loops = 0;
    Sequence s = Tweens::NewSequence();
    // From fixes the start at 0, so each loop runs the same way from 0 to 1.
    s.Append(LinearA(1.0f, 0.5f).From(0.0f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++loops; });
    Tick(0.25);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Tick(0.5);  // into the second loop
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Tick(0.75);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, 3);
    // The step callback is raised for the last loop as well, not just between loops.
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsRunTheTimeLineBackwards) {
    Sequence s = Tweens::NewSequence();
    s.Append(LinearA(1.0f, 0.5f)).Append(LinearB(1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Tick(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Tick(0.25);  // back through the second tween first
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    // At 1.75 s in all, 0.75 s of the way back is done: b has returned to 0 and a is halfway down.
    Tick(0.5);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Tick(0.25);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnEaseSwingingBackDoesNotRaiseACallbackTwice) {
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    // OutElastic swings around the end of the time line several times before it settles.
    s.Append(LinearA(1.0f, 1.0f)).AppendCallback([&] { ++calls; }).SetEase(Ease::OutElastic);
    for (int i = 0; i < 60; ++i) {
        Tick();
        // Checked on each frame, so a failure shows when the second call came.
        EXPECT_LE(calls, 1) << "frame " << i;
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, AnEndlessSequenceKeepsLooping) {
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    // A loop count of -1 means no end, so the sequence stays active and OnComplete would have no
    // last loop to follow.
    s.Append(LinearA(1.0f, 0.25f)).AppendCallback([&] { ++calls; }).SetLoops(-1);
    Frames(60);  // one second: four loops
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, AReusableSequenceRestartsItsTweensAndCallbacks) {
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(LinearA(1.0f, 0.5f).From(2.0f)).Append(LinearA(0.0f, 0.5f)).InsertCallback(0.0f, [&] { ++calls; });
    // Keeps the sequence alive after its end. Without it the handle would go inactive on
    // completion and Restart would have nothing to run.
    s.SetAutoKill(false);
    EXPECT_FLOAT_EQ(a, 2.0f);  // the "from" value, at once
    Tick(1.0);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    EXPECT_FLOAT_EQ(a, 2.0f);
    Tick(0.25);
    // The first tween again starts from 2 and is halfway to 1. The callback at time 0 has run once
    // in each of the two runs.
    EXPECT_NEAR(a, 1.5f, 1e-4f);
    EXPECT_EQ(calls, 2);
}

TEST_F(SequenceTest, CompletingASequenceRunsTheCallbacksStillAhead) {
    int calls = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(LinearA(1.0f, 1.0f)).InsertCallback(0.8f, [&] { ++calls; });
    Tick(0.25);
    // Jumps from 0.25 s to the end: the callback at 0.8 still runs, the value reaches its end, and
    // the sequence is killed as after a normal finish.
    s.Complete();
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TweensInsideASequenceAreControlledThroughIt) {
    Tween inner = LinearA(1.0f, 1.0f);
    Sequence s = Tweens::NewSequence();
    s.Append(inner);
    // Once appended, the tween no longer obeys its own handle: Kill and Pause have no effect, and
    // a single warning is expected for the two calls.
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
    Tick(0.5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // Killing the sequence takes the tweens inside with it.
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ANestedSequenceRunsInsideItsParent) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(LinearB(1.0f, 0.5f)).Append(LinearB(0.0f, 0.5f));
    Sequence outer = Tweens::NewSequence();
    // The inner sequence counts with its full length: one loop is 0.5 + 1 = 1.5 s and two loops
    // are 3 s.
    outer.Append(LinearA(1.0f, 0.5f)).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(), 3.0f);
    // The outer tween is done and the inner sequence is at its midpoint, where b turns from rising
    // to falling.
    Tick(1.0);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    Tick(0.75);  // second loop: a starts over, b back at 0
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

TEST_F(SequenceTest, WhatCannotBeAddedIsRefusedWithAWarning) {
    Tween ran = LinearA(1.0f, 1.0f);
    Tick(0.1);
    Sequence s = Tweens::NewSequence();
    s.Append(ran);                               // already running
    s.Append(s);                                 // itself
    s.Append(LinearB(1.0f, 1.0f).SetLoops(-1));  // endless: one loop inside
    // Of the three additions just the last went in, counted as a single loop of 1 s. Each of the
    // three lines logs one warning.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 3);
    Tick(0.1);
    EXPECT_NEAR(a, 0.2f, 1e-4f);  // the running tween went on by itself
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate) {
    int completed = 0;
    // The handle is dropped at once, so the engine itself must keep the sequence running. With a
    // length of 0 it completes on the first tick, not on creation, and is then removed from the
    // active ones.
    Tweens::NewSequence().OnComplete([&] { ++completed; });
    Tick();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
