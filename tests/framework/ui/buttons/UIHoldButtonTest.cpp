/*
 * Presses a hold button through pointer events and records when its repeats come and which other
 * events it raises. Press notes the engine time, and the hold callback stores each repeat relative
 * to it in `holds`, while down, release and interactable changes go to `log` in the order they
 * arrive. Hold then lets game time pass in small steps. Together the tests fix the pace of the
 * repeats and what pauses, ends or refuses a hold.
 */
#include "framework/ui/buttons/UIHoldButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class UIHoldButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* node = engine::RectTransform::Create("Hold");
        group = node->sceneObject().AddComponent<engine::CanvasGroup>();
        button = node->sceneObject().AddComponent<engine::Button>();
        hold = node->sceneObject().AddComponent<UIHoldButton>();
        hold->onDown.Add(this, [this] { log.push_back("down"); });
        hold->onHold.Add(this, [this] { holds.push_back(engine::Time::time() - pressedAt); });
        hold->onRelease.Add(this, [this] { log.push_back("release"); });
        hold->onInteractabileChange.Add(this, [this] { log.push_back("interactable"); });
    }
    void Press() {
        // Enter comes before down, because the count runs only while the pointer is over the
        // button.
        hold->OnPointerEnter(data);
        hold->OnPointerDown(data);
        pressedAt = engine::Time::time();
    }
    // Steps of 10 ms: fine enough that each repeat lands within one step of its due time.
    void Hold(double seconds) { Frames(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }

    engine::PointerEventData data;
    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    UIHoldButton* hold = nullptr;
    std::vector<double> holds;
    std::vector<std::string> log;
    double pressedAt = 0.0;
};

TEST_F(UIHoldButtonTest, RepeatsAfterTheActivationThenEverFasterDownToTheFastestInterval) {
    Press();
    // 1.5 s stops just short of the sixth repeat: the next gap is 0.2187 * 0.9 = 0.1968, which
    // would make it due at 1.5285.
    Hold(1.5);
    // 0.3, then gaps of 0.3, 0.27, 0.243, 0.2187 ...
    const std::vector<double> due{0.3, 0.6, 0.87, 1.113, 1.3317};
    ASSERT_EQ(holds.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i)
        EXPECT_NEAR(holds[i], due[i], 0.0101) << "repeat " << i;

    // Each gap is 0.9 of the one before, so 0.3 falls to the 0.05 floor after 18 steps, about 2.85
    // s into the hold and well within these five more seconds.
    Hold(5.0);
    EXPECT_FLOAT_EQ(hold->interval(), 0.05f);
    const double lastGap = holds[holds.size() - 1] - holds[holds.size() - 2];
    EXPECT_NEAR(lastGap, 0.05, 0.0101);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

TEST_F(UIHoldButtonTest, ReleasingOverTheButtonReportsItAndANewHoldKeepsThePaceReached) {
    Press();
    Hold(0.65);
    ASSERT_EQ(holds.size(), 2u);
    const float reached = hold->interval();
    // The gap shrinks from the second repeat on: 0.3 still stands after the first, and 0.27
    // follows the second.
    EXPECT_FLOAT_EQ(reached, 0.27f);
    hold->OnPointerUp(data);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "release"}));

    holds.clear();
    Press();
    Hold(0.6);
    // The first repeat still waits the activation; the next comes at the kept pace, not at 0.3 again.
    ASSERT_EQ(holds.size(), 2u);
    EXPECT_NEAR(holds[1] - holds[0], reached, 0.0101);
}

TEST_F(UIHoldButtonTest, SlidingOffPausesTheCountAndReleasingOffTheButtonIsNoRelease) {
    Press();
    Hold(0.2);
    hold->OnPointerExit(data);
    Hold(1.0);
    EXPECT_TRUE(holds.empty());
    hold->OnPointerEnter(data);
    // The 0.2 s counted before the exit and these 0.11 s make 0.31, just past the 0.3 activation;
    // the second spent outside adds nothing.
    Hold(0.11);
    EXPECT_EQ(holds.size(), 1u);
    hold->OnPointerExit(data);
    hold->OnPointerUp(data);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
}

TEST_F(UIHoldButtonTest, BecomingUnpressableWhileHeldStopsAtOnceAndSaysSo) {
    Press();
    Hold(0.35);
    ASSERT_EQ(holds.size(), 1u);
    // Switches off the canvas group and not the button, so the hold has to react to the state the
    // two give together.
    group->SetInteractable(false);
    Hold(1.0);
    EXPECT_EQ(holds.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "interactable"}));
    EXPECT_FLOAT_EQ(hold->interval(), 0.3f);
    EXPECT_FALSE(hold->down());

    // Pressable again: another change, and still no repeat until a new press.
    group->SetInteractable(true);
    Hold(1.0);
    EXPECT_EQ(holds.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "interactable", "interactable"}));
    Press();
    Hold(0.31);
    EXPECT_EQ(holds.size(), 2u);
}

TEST_F(UIHoldButtonTest, APressOnAnUnpressableButtonNeverRepeats) {
    button->SetInteractable(false);
    // The frame lets the component notice the change; clearing the log then drops that notice, so
    // the last check sees only what the press causes.
    Tick();
    log.clear();
    Press();
    Hold(2.0);
    EXPECT_TRUE(holds.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(UIHoldButtonTest, PausedFramesDoNotCountTowardsTheHold) {
    Press();
    Hold(0.2);
    GameTime::SetTimeScale(0.0f);
    Hold(2.0);
    EXPECT_TRUE(holds.empty());
    GameTime::SetTimeScale(1.0f);
    // It goes on where it stood: 0.1 s of game time still to go.
    Hold(0.09);
    EXPECT_TRUE(holds.empty());
    Hold(0.02);
    EXPECT_EQ(holds.size(), 1u);
}

TEST_F(UIHoldButtonTest, LosingFocusEndsTheHoldAsALiftedFingerWould) {
    Press();
    Hold(0.35);
    ASSERT_EQ(holds.size(), 1u);
    engine::Engine::Instance().RaiseFocus(false);
    // The release is reported although no pointer-up event is sent, and getting the focus back
    // does not resume the hold.
    Tick();
    engine::Engine::Instance().RaiseFocus(true);
    Hold(2.0);
    EXPECT_EQ(holds.size(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "release"}));
    EXPECT_FALSE(hold->down());
}

}  // namespace
}  // namespace vexa::test
