// The shipped marker of the off-screen pointers keeps moving while shown: its icon bobs and its arrow pulses, on
// unscaled time, so they go on while a screen pauses the game.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/anim/FromToFade.h"
#include "framework/anim/FromToMove.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class PointerMarkerLookTest : public ContentFixture {};

TEST_F(PointerMarkerLookTest, TheIconBobsAndTheArrowPulsesWhileTheGameIsPaused) {
    CopyGameContent("templates/ui/UIOffscreenPointer.json");
    auto tmpl = engine::Assets::LoadTemplate("templates/ui/UIOffscreenPointer.json");
    ASSERT_TRUE(tmpl) << tmpl.error().message;
    engine::SceneObject* marker = engine::Instantiate(**tmpl);
    ASSERT_NE(marker, nullptr);
    engine::Transform* icon = marker->transform().Find("Icon");
    engine::Transform* arrow = marker->transform().Find("Arrow");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(icon->sceneObject().GetComponent<FromToMove>(), nullptr);
    ASSERT_NE(arrow->sceneObject().GetComponent<FromToFade>(), nullptr);
    // The marker shows its arrow while the target is off screen.
    arrow->sceneObject().SetActive(true);
    engine::Time::SetTimeScale(0.0f);

    float low = 100.0f, high = -100.0f, faintest = 2.0f, fullest = -1.0f;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        low = std::min(low, icon->localPosition().y);
        high = std::max(high, icon->localPosition().y);
        const float alpha = arrow->sceneObject().GetComponent<engine::Image>()->color().a;
        faintest = std::min(faintest, alpha);
        fullest = std::max(fullest, alpha);
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(low, 0.0f, 0.5f);
    EXPECT_NEAR(high, 10.0f, 0.5f);
    EXPECT_NEAR(faintest, 0.5f, 0.05f);
    EXPECT_NEAR(fullest, 1.0f, 0.05f);
}

}  // namespace
}  // namespace vexa::test
