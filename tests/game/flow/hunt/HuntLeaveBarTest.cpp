// The HUD's hunt objective display in the game's own interface: its leave bar fills from empty over the wait before
// the result panel, then goes and hands over once.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/utils/Extensions.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/hunt/UIHuntObjectiveDisplay.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

class HuntLeaveBarTest : public RaidFixture {};

TEST_F(HuntLeaveBarTest, TheLeaveBarFillsOverTheWaitThenGoesAndHandsOverOnce) {
    ASSERT_NE(LoadInterface(), nullptr);
    engine::Transform* part = HudPart("HuntObjectiveDisplay");
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->sceneObject().activeSelf()) << "hidden outside a hunt";
    part->sceneObject().SetActive(true);
    auto* display = part->sceneObject().GetComponent<UIHuntObjectiveDisplay>();
    ASSERT_NE(display, nullptr);
    const engine::Transform* bar = Extensions::FindDeepChild(*part, "LeaveBar");
    const engine::Transform* fillPart = Extensions::FindDeepChild(*part, "Fill");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(fillPart, nullptr);
    const engine::Image* fill = fillPart->sceneObject().GetComponent<engine::Image>();
    ASSERT_FALSE(bar->sceneObject().activeSelf());

    int handedOver = 0;
    display->SetCompleteProgress(2.5f, [&handedOver] { ++handedOver; });
    EXPECT_TRUE(bar->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    Frames(75);  // 1.25 s: half way, linearly
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.03f);
    EXPECT_TRUE(bar->sceneObject().activeSelf());
    EXPECT_EQ(handedOver, 0);
    Frames(80);
    EXPECT_FALSE(bar->sceneObject().activeSelf());
    EXPECT_EQ(handedOver, 1);
    Frames(60);
    EXPECT_EQ(handedOver, 1);
}

}  // namespace
}  // namespace vexa::test
