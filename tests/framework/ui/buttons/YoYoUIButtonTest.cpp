/*
 * Lets a button's attention swing run for counted frames and checks its scale, its `playing` flag
 * and the number of live tweens. The swing starts by itself when the component is added or its
 * object is switched on, and Stop or switching the object off puts the initial scale back.
 */
#include "framework/ui/buttons/YoYoUIButton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class YoYoUIButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = engine::SceneObject::Create("Claim");
        // A start scale other than 1 shows that stopping restores the recorded scale and not a
        // fixed 1.
        node->transform().SetLocalScale(engine::Vector3(2.0f));
    }
    float Scale() const { return node->transform().localScale().x; }
    engine::SceneObject* node = nullptr;
};

TEST_F(YoYoUIButtonTest, SwingsToTheAmountAndBackForeverOnUnscaledTime) {
    GameTime::SetTimeScale(0.0f);
    auto* yoyo = node->AddComponent<YoYoUIButton>();
    EXPECT_TRUE(yoyo->playing);
    Frames(24);  // one swing of 0.4 s
    // The amount is the target scale itself, not a factor: from 2.0 the swing ends at 1.05, not at
    // 2.1.
    EXPECT_NEAR(Scale(), 1.05f, 1e-4f);
    Frames(24);
    EXPECT_NEAR(Scale(), 2.0f, 1e-4f);
    // Ten more swings are five full rounds, so the scale is back at its start while the tween
    // still runs.
    Frames(24 * 10);
    EXPECT_NEAR(Scale(), 2.0f, 1e-4f);
    EXPECT_TRUE(engine::Tweens::IsTweening(&node->transform()));
}

TEST_F(YoYoUIButtonTest, StoppingRestoresTheScaleItStartedFromAndPlayTwiceStartsOneSwing) {
    auto* yoyo = node->AddComponent<YoYoUIButton>();
    Frames(10);
    yoyo->Play();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
    yoyo->Stop();
    EXPECT_FALSE(yoyo->playing);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FALSE(engine::Tweens::IsTweening(&node->transform()));

    // Switched off mid-swing: back to the initial scale, and it plays again when switched on.
    yoyo->Play();
    Frames(10);
    node->SetActive(false);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    node->SetActive(true);
    EXPECT_TRUE(yoyo->playing);
    EXPECT_FLOAT_EQ(yoyo->initialScale().x, 2.0f);
}

TEST_F(YoYoUIButtonTest, AButtonNotShownDoesNotPlay) {
    auto* yoyo = node->AddComponent<YoYoUIButton>();
    yoyo->Stop();
    // With this off, switching the object on does not start the swing, so `playing` can turn true
    // only through the direct call.
    yoyo->playOnEnable = false;
    node->SetActive(false);
    yoyo->SetInitialScaleAndPlay(engine::Vector3(3.0f));
    EXPECT_FALSE(yoyo->playing);
    node->SetActive(true);
    EXPECT_FALSE(yoyo->playing);
    yoyo->SetInitialScaleAndPlay(engine::Vector3(3.0f));
    EXPECT_TRUE(yoyo->playing);
    yoyo->Stop();
    EXPECT_FLOAT_EQ(Scale(), 3.0f);
}

}  // namespace
}  // namespace vexa::test
