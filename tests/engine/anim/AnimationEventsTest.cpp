/*
 * Checks when an animation state calls the callbacks of its event sequence: in time order, once
 * per pass, and again after the time is set back. Each test plays a clip, adds callbacks to the
 * state's sequence and advances time in fixed frames, so the expected calls follow from frame
 * count times frame length. Callbacks may change the state they run from, by swapping its events
 * or moving its time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

class AnimationEventsTest : public vexa::test::anim::AnimFixture {
protected:
    // Records "a" at 0.25 and "b" at 0.75 of the state's clip, and "end" at its end.
    void Watch(engine::AnimationState* state) {
        // "b" goes in before "a", so the recorded order has to come from the times, not from the
        // order of adding.
        state->Events().Add(0.75f, [this] { fired.push_back("b"); });
        state->Events().Add(0.25f, [this] { fired.push_back("a"); });
        state->Events().SetOnEnd([this] { fired.push_back("end"); });
    }
    std::vector<std::string> fired;
};

TEST_F(AnimationEventsTest, EventsFireOnEveryLoopInTimeOrder) {
    engine::AnimationState* state = player->Play(Clip("Run", 1.0f, true));
    Watch(state);
    Frames(8, 0.25);  // two passes
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "end", "a", "b", "end"}));
}

TEST_F(AnimationEventsTest, ALongFrameSpanningSeveralLoopsFiresEachPassOnce) {
    engine::AnimationState* state = player->Play(Clip("Run", 1.0f, true));
    Watch(state);
    Tick(0.125);
    player->Evaluate(2.75f);  // 0.125 → 2.875: three passes' events, two ends
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "end", "a", "b", "end", "a", "b"}));
    EXPECT_FLOAT_EQ(state->NormalizedTime(), 2.875f);
}

TEST_F(AnimationEventsTest, APlayOnceClipFiresItsEventsAndItsEndOnce) {
    engine::AnimationState* state = player->Play(Clip("Bite", 1.0f));
    Watch(state);
    // Five seconds over a 1 s clip: the four extra seconds give no second pass.
    Frames(20, 0.25);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "end"}));
    EXPECT_TRUE(state->IsPlaying());  // it holds its last pose
}

TEST_F(AnimationEventsTest, SettingTheTimeBackRearmsTheEventsAndAnEventAtTheStartFires) {
    engine::AnimationState* state = player->Play(Clip("Bite", 1.0f));
    int starts = 0;
    state->Events().Add(0.0f, [&] { ++starts; });
    // 1.5 s, past the end, so the start event has had its one chance before the time goes back.
    Frames(6, 0.25);
    state->SetTime(0.0f);
    Frames(6, 0.25);
    EXPECT_EQ(starts, 2);
}

TEST_F(AnimationEventsTest, ReplacingTheSequenceInsideACallbackStopsTheOldOne) {
    engine::AnimationState* state = player->Play(Clip("Attack", 1.0f, true));
    int old = 0;
    int fresh = 0;
    state->Events().Add(0.25f, [&] {
        ++old;
        engine::AnimationEventSequence next;
        next.Add(0.5f, [&] { ++fresh; });
        state->SetEvents(std::move(next));
    });
    // Would bring old to 101 if the replaced sequence ran on.
    state->Events().Add(0.5f, [&] { old += 100; });
    Frames(4, 0.25);
    // The replaced sequence's 0.5 never ran; the new one runs from the next frame on.
    EXPECT_EQ(old, 1);
    EXPECT_EQ(fresh, 1);
}

TEST_F(AnimationEventsTest, AnEndCallbackThatReplaysFromTheStartLoopsAPlayOnceClip) {
    engine::AnimationClip* clip = Clip("Idle", 1.0f);
    int ends = 0;
    engine::AnimationState* state = player->Layers(0).Play(clip, 0.2f);
    state->Events().SetOnEnd([&] {
        ++ends;
        state->SetTime(0.0f);
    });
    // Three seconds: the end comes at frames 4, 8 and 12, each time after a fresh start at 0.
    Frames(12, 0.25);
    EXPECT_EQ(ends, 3);
}

TEST_F(AnimationEventsTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    engine::AnimationState* state = player->Play(Clip("Run", 1.0f, true));
    state->Events().Add(0.25f, [] { throw std::runtime_error("bad event"); });
    int later = 0;
    state->Events().Add(0.5f, [&] { ++later; });
    // The first frame reaches 0.25 and throws; the second reaches 0.5 and still calls the later
    // event.
    Frames(2, 0.25);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(CountLogged(engine::LogType::Exception), 1);
}

}  // namespace
