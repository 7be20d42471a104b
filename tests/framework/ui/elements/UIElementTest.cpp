/*
 * Plays the entrance and idle animations of interface elements in exact time steps and checks the
 * alpha, scale or position they write. Element builds a switched-off object with a canvas group
 * and the wanted animation; the test sets its fields and then enables it, which starts the tween.
 * Step moves time on. The tests also cover delays, events, killed and reused tweens, and two
 * animations sharing one scale.
 */
#include "framework/ui/elements/UIElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameTime.h"
#include "framework/ui/buttons/YoYoUIButton.h"
#include "framework/ui/elements/UIFadeAnim.h"
#include "framework/ui/elements/UIMoveAnim.h"
#include "framework/ui/elements/UINoThanksFade.h"
#include "framework/ui/elements/UIScaleAnim.h"
#include "framework/ui/elements/UIScaleVectorAnim.h"
#include "framework/ui/elements/UIUpDownAnim.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

float InOutSine(float t) {
    return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
}

class UIElementTest : public EngineFixture {
protected:
    // An element built switched off, so that its animation component is in place before the first enable.
    template <class T>
    T* Element() {
        node = engine::RectTransform::Create("Element", nullptr, false);
        group = node->sceneObject().AddComponent<engine::CanvasGroup>();
        return node->sceneObject().AddComponent<T>();
    }
    // Turns seconds into frames of 1/16 s, a step exact in binary, so 0.25 s is four frames and
    // reaches the end of a tween without drift.
    void Step(double seconds) { Frames(static_cast<int>(seconds / 0.0625 + 0.5), 0.0625); }

    engine::RectTransform* node = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(UIElementTest, AFadeRunsFromZeroToOneInAQuarterSecondWithInOutSineWhilePaused) {
    Element<UIFadeAnim>();
    GameTime::SetTimeScale(0.0f);
    node->sceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);  // the start value at once
    for (float t : {0.0625f, 0.125f, 0.1875f, 0.25f}) {
        Step(0.0625);
        EXPECT_NEAR(group->alpha(), InOutSine(t / 0.25f), 1e-4f) << t;
    }
}

TEST_F(UIElementTest, DisablingMidTweenKillsItAndEnablingAgainStartsOver) {
    auto* fade = Element<UIFadeAnim>();
    node->sceneObject().SetActive(true);
    Step(0.125);
    const float mid = group->alpha();
    node->sceneObject().SetActive(false);
    EXPECT_FALSE(fade->tween().IsActive());
    Step(0.25);
    // The kill leaves the half-faded value where it was; it is the next enable that sets the start
    // value again.
    EXPECT_FLOAT_EQ(group->alpha(), mid);
    node->sceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIElementTest, StartAndCompleteAreRaisedOnceAPlay) {
    auto* scale = Element<UIScaleAnim>();
    std::vector<std::string> seen;
    scale->OnStart.Add(this, [&seen] { seen.push_back("start"); });
    scale->OnComplete.Add(this, [&seen] { seen.push_back("complete"); });
    scale->delay = 0.5f;
    node->sceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(node->localScale().x, 0.0f);
    Step(0.25);
    EXPECT_TRUE(seen.empty());  // still in its delay
    // 0.75 s in all covers the 0.5 s delay and the 0.25 s tween, so both events have come. The
    // start value was already written on enable, but the start event waits for the delay.
    Step(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FLOAT_EQ(node->localScale().x, 1.0f);
}

TEST_F(UIElementTest, WithoutInstantSetTheStartValueWaitsForTheDelay) {
    auto* fade = Element<UIFadeAnim>();
    fade->instantSet = false;
    fade->delay = 0.5f;
    // 0.7 is neither end of the fade, so an early write of the start value would show.
    group->SetAlpha(0.7f);
    node->sceneObject().SetActive(true);
    Step(0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 0.7f);
    Step(0.5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(UIElementTest, AnUpDownSwingPlayedAgainKeepsItsFirstTween) {
    auto* bob = Element<UIUpDownAnim>();
    bob->moveTo = engine::Vector2(0.0f, 20.0f);
    node->SetAnchoredPosition(engine::Vector2(5.0f, 100.0f));
    node->sceneObject().SetActive(true);
    const engine::Tween first = bob->tween();
    Step(0.125);
    bob->Play();
    EXPECT_EQ(bob->tween(), first);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    // With the step before, this makes 0.25 s, the top of the swing at 100 + 20. Had Play
    // restarted the tween, the element would not be there yet.
    Step(0.125);
    EXPECT_NEAR(node->anchoredPosition().y, 120.0f, 1e-3f);
    Step(0.25);
    EXPECT_NEAR(node->anchoredPosition().y, 100.0f, 1e-3f);
    Step(2.0);
    EXPECT_TRUE(first.IsActive());
}

TEST_F(UIElementTest, ANoThanksButtonCannotBePressedDuringItsFirstSecond) {
    Element<UINoThanksFade>();
    node->sceneObject().SetActive(true);
    EXPECT_FALSE(group->interactable());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // The ease spans the whole second, so the quarter-second fade ends a little later than 0.25 s.
    Step(0.375);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // Now at 0.9375 s, one frame before the full second; the next 0.125 s passes it.
    Step(0.5625);
    EXPECT_FALSE(group->interactable());
    Step(0.125);
    EXPECT_TRUE(group->interactable());
}

TEST_F(UIElementTest, AMoveWaitsItsInitialDelayAndSwingsBackForASecondLoop) {
    auto* move = Element<UIMoveAnim>();
    move->moveFrom = engine::Vector2(0.0f, -200.0f);
    move->moveTo = engine::Vector2(0.0f, 0.0f);
    move->initialDelay = 0.5f;
    move->loopCount = 2;
    move->easing = engine::Ease::Linear;
    node->sceneObject().SetActive(true);
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, -200.0f);
    Step(0.5);
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, -200.0f);
    Step(0.25);
    EXPECT_NEAR(node->anchoredPosition().y, 0.0f, 1e-3f);
    Step(0.75);  // back through its delay and the move
    EXPECT_NEAR(node->anchoredPosition().y, -200.0f, 1e-3f);
    // Two loops mean one way there and one way back, each with 0.5 s of delay and 0.25 s of
    // movement, so the tween is done after 1.5 s.
    EXPECT_FALSE(move->tween().IsActive());
}

TEST_F(UIElementTest, AScaleEntranceHoldsTheAttentionSwingAndStartsItAgainAfter) {
    auto* yoyo = Element<YoYoUIButton>();
    auto* grow = node->sceneObject().AddComponent<UIScaleVectorAnim>();
    // With this set, the entrance keeps the swing from playing on enable, as both would write the
    // same scale, and starts it once the element has grown.
    grow->checkYoyo = true;
    node->sceneObject().SetActive(true);
    EXPECT_FALSE(yoyo->playing);
    EXPECT_FLOAT_EQ(node->localScale().x, 0.0f);
    Step(0.125);
    EXPECT_GT(node->localScale().x, 0.0f);
    EXPECT_LT(node->localScale().x, 1.0f);
    Step(0.125);
    EXPECT_FLOAT_EQ(node->localScale().x, 1.0f);
    EXPECT_TRUE(yoyo->playing);
}

}  // namespace
}  // namespace vexa::test
