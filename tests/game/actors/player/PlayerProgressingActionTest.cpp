// A timed action the player performs standing still: start, loop and end clips, a commit when the time is up, and
// moving cancels it.
#include "game/actors/player/PlayerProgressingAction.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/player/PlayerInput.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {

// Three seconds, committed as a count; offered while `available`.
class CountingProgressAction : public PlayerProgressingAction {
public:
    // True by default, so the first tick of a test already starts a run; a test clears it to
    // withdraw the offer.
    bool available = true;
    int commits = 0;

    int Priority() const override { return 1000; }
    bool IsAvailable() override { return available; }
    bool CanBeInterruptedByHigherPriorityAction() const override { return false; }
    float Duration() const override { return 3.0f; }

    static void Reflect(engine::TypeBuilder<CountingProgressAction>& t) { t.Base<PlayerProgressingAction>(); }

protected:
    void Commit() override { ++commits; }
};

namespace {

// The JSON that SetUp passes to MakePlayer names the component by this string, so the two must
// stay the same.
const engine::TypeRegistrar<CountingProgressAction> registrar("CountingProgressAction");

class PlayerProgressingActionTest : public PlayerFixture {
protected:
    // An eighth of a second is exact in binary floating point, so summed frames meet the limits
    // without rounding: 24 frames are exactly 3.0 s.
    static constexpr double kFrame = 0.125;

    void SetUp() override {
        PlayerFixture::SetUp();
        using namespace player_testing;
        // Lower-case files hold the clips, capitalised ones the animations that name them. The
        // half-second lengths of the start and end clips fix the moments the tests check; the dig
        // clip loops to fill the time between.
        Write("assets/anim/kneel.json", Clip(0.5f));
        Write("assets/anim/dig.json", R"({"type": "AnimationClip", "fields": {"length": 1, "wrapMode": "Loop"}})");
        Write("assets/anim/rise.json", Clip(0.5f));
        Write("assets/anim/Kneel.json", Single("kneel", 0.1f));
        Write("assets/anim/Dig.json", Single("dig", 0.1f));
        Write("assets/anim/Rise.json", Single("rise", 0.1f));
        MakePlayer(75, R"(, {"type": "CountingProgressAction", "fields": {
            "_animationPlayer": {"object": 1, "component": "AnimationPlayer"},
            "_startAnimation": {"asset": "assets/anim/Kneel.json"},
            "_loopingAnimation": {"asset": "assets/anim/Dig.json"},
            "_endAnimation": {"asset": "assets/anim/Rise.json"}}})");
        InitPlayer();
        action = player->GetComponent<CountingProgressAction>();
        // A failure leaves SetUp here, before the subscriptions below would dereference a null
        // pointer.
        ASSERT_NE(action, nullptr);
        action->Started.Add(this, [this] { events.push_back("started"); });
        action->Completed.Add(this, [this] { events.push_back("completed"); });
        action->Canceled.Add(this, [this] { events.push_back("canceled"); });
    }
    // The clip the player's base layer plays at full weight.
    std::string Playing() const {
        for (const char* name : {"kneel", "dig", "rise"}) {
            auto clip = engine::Assets::Load<engine::AnimationClip>(std::string("assets/anim/") + name + ".json");
            if (clip && player->AnimationPlayer()->IsPlaying(*clip)) return name;
        }
        return "";
    }

    CountingProgressAction* action = nullptr;
    std::vector<std::string> events;
};

// The checks follow a running count of ticks: 1 + 5 = 6 ticks make 0.75 s, 14 more 2.5 s, one more
// 2.625 s and three more 3.0 s. Adding or removing a tick shifts all the later checks.
TEST_F(PlayerProgressingActionTest, ARunKneelsDigsRisesAsTheEndNearsAndCommitsOnTheFirstFrameAtItsDuration) {
    Tick(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    EXPECT_EQ(Playing(), "kneel");
    Frames(5, kFrame);  // 0.75 s: the half-second start clip is over
    EXPECT_EQ(Playing(), "dig");
    EXPECT_NEAR(action->GetProgress(), 0.75f / 3.0f, 1e-4f);
    EXPECT_NEAR(action->TimeLeft(), 2.25f, 1e-4f);
    Frames(14, kFrame);  // 2.5 s
    EXPECT_EQ(Playing(), "dig");
    // At 2.5 s the end clip still fits exactly, 2.5 + 0.5 = 3.0, so digging goes on; 2.625 + 0.5 =
    // 3.125 is past the duration.
    Tick(kFrame);  // 2.625 s: the end clip would end after the duration from here on
    EXPECT_EQ(Playing(), "rise");
    Frames(3, kFrame);  // 3.0 s reached, not yet committed
    EXPECT_EQ(action->commits, 0);
    // The 25th tick commits: the frame that brings the elapsed time to 3.0 does not do so itself.
    Tick(kFrame);
    EXPECT_EQ(action->commits, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "completed"}));
    // The next frame begins a new run.
    Tick(kFrame);
    EXPECT_EQ(events.back(), "started");
    // Only the new run's first frame counts; time carried over from the finished run would give
    // more than 3 s.
    EXPECT_NEAR(action->ElapsedProgress(), 0.125f, 1e-5f);
}

TEST_F(PlayerProgressingActionTest, MovingCancelsTheRunAndTheNextStartsFromNothing) {
    Frames(8, kFrame);
    // There must be progress to lose, or the zero after the cancel would prove nothing.
    ASSERT_NEAR(action->ElapsedProgress(), 1.0f, 1e-5f);
    PlayerInput::SendInput(engine::Vector2(0.0f, 1.0f));
    Tick(kFrame);
    EXPECT_EQ(events.back(), "canceled");
    EXPECT_EQ(action->ElapsedProgress(), 0.0f);
    PlayerInput::SendInput(engine::Vector2(0.0f, 0.0f));
    // Without movement the action, still available, begins again. Four frames are 0.5 s, far short
    // of the duration, so a commit could only come from progress wrongly kept.
    Frames(4, kFrame);
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 2);
    EXPECT_EQ(action->commits, 0);
}

// No frame is ticked, so the getters answer for an action that has never run. With the largest
// float as time left, a caller testing for a nearly finished action does not take this one for it.
TEST_F(PlayerProgressingActionTest, NotOfferedItShowsNoProgressAndNoEnd) {
    action->available = false;
    EXPECT_EQ(action->GetProgress(), 0.0f);
    EXPECT_EQ(action->TimeLeft(), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace vexa::test
