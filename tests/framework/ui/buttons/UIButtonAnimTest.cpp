/*
 * Sends pointer events straight to a button's press animation, then checks its scale, its position
 * and the click sounds recorded in `audio->calls`. MakeButton builds a new button with the wanted
 * animation and stores it in the fixture's pointers, which the helper and the checks read. Frames
 * moves the animation on; at 60 frames a second, 12 of them cover the 0.2 s duration.
 */
#include "framework/ui/buttons/UIButtonAnim.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/GameTime.h"
#include "framework/ui/buttons/UIButtonAnimSound.h"
#include "framework/ui/buttons/UIButtonMoveAnim.h"
#include "framework/ui/buttons/UIButtonScaleAnim.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

class UIButtonAnimTest : public UIFixture {
protected:
    template <class Anim>
    Anim* MakeButton(bool withSound) {
        node = engine::RectTransform::Create("Press");
        node->SetSizeDelta(engine::Vector2(200.0f, 100.0f));
        node->SetAnchoredPosition(engine::Vector2(10.0f, 40.0f));
        button = node->sceneObject().AddComponent<engine::Button>();
        // The optional sound component goes on before the animation, so it is already present when
        // the animation is added.
        if (withSound) node->sceneObject().AddComponent<UIButtonAnimSound>();
        auto* anim = node->sceneObject().AddComponent<Anim>();
        anim->duration = 0.2f;
        // Calls recorded so far are dropped, so a test that builds several buttons in a loop
        // compares only what the newest one caused.
        audio->calls.clear();
        return anim;
    }
    float Scale() const { return node->localScale().x; }

    engine::PointerEventData data;
    engine::RectTransform* node = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(UIButtonAnimTest, SlidingOffWhilePressedScalesBackAndSlidingOnScalesDownAgain) {
    auto* anim = MakeButton<UIButtonScaleAnim>(false);
    // Press feedback runs on unscaled time: it works on pausing screens.
    GameTime::SetTimeScale(0.0f);
    anim->OnPointerEnter(data);
    anim->OnPointerDown(data);
    Frames(9);  // 0.15 s: three quarters of the duration
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    anim->OnPointerExit(data);
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    anim->OnPointerEnter(data);
    Frames(9);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    anim->OnPointerUp(data);
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(anim->down());
}

TEST_F(UIButtonAnimTest, AMoveButtonSinksByAShareOfItsHeightAndComesBack) {
    auto* anim = MakeButton<UIButtonMoveAnim>(false);
    anim->OnPointerDown(data);
    Frames(12);
    // The sink is a share of the height: 8% of 100 is 8, which takes y from 40 to 32 and leaves x
    // alone.
    EXPECT_NEAR(node->anchoredPosition().y, 40.0f - 100.0f * 0.08f, 1e-4f);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 10.0f);
    anim->OnPointerUp(data);
    Frames(12);
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, 40.0f);
}

TEST_F(UIButtonAnimTest, AnUnpressableButtonNeitherMovesNorSounds) {
    auto* anim = MakeButton<UIButtonScaleAnim>(false);
    button->SetInteractable(false);
    anim->OnPointerEnter(data);
    anim->OnPointerDown(data);
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(anim->down());
    // The pointer is tracked even while the press is refused, so `pointerOnButton` and `down`
    // differ here.
    EXPECT_TRUE(anim->pointerOnButton());
    EXPECT_TRUE(audio->calls.empty());
}

TEST_F(UIButtonAnimTest, ClickSoundsDependOnThePointerOnlyWithASoundComponent) {
    // Without a sound component both click sounds come wherever the pointer is; with one, both
    // need the pointer to have entered first.
    struct Case {
        bool withSound;
        bool over;
        std::vector<std::string> calls;
    } cases[] = {
        {false, false, {"ClickDown", "ClickUp"}},
        {false, true, {"ClickDown", "ClickUp"}},
        {true, true, {"ClickDown", "ClickUp"}},
        {true, false, {}},
    };
    for (const auto& c : cases) {
        auto* anim = MakeButton<UIButtonScaleAnim>(c.withSound);
        if (c.over) anim->OnPointerEnter(data);
        anim->OnPointerDown(data);
        anim->OnPointerUp(data);
        EXPECT_EQ(audio->calls, c.calls) << "sound " << c.withSound << " over " << c.over;
    }
}

}  // namespace
}  // namespace vexa::test::ui
