// The death pop-up of a hunt in the game's own interface: its buttons pop in after the card, the revive first, the
// give-up a tenth of a second later.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/utils/Extensions.h"
#include "game/core/ui/VexaUIManager.h"
#include "game/ui/hunt/UIHuntDeathPopup.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

class HuntDeathPopupTest : public RaidFixture {};

TEST_F(HuntDeathPopupTest, TheReviveButtonPopsInFirstAndTheGiveUpButtonAfterIt) {
    VexaUIManager* ui = LoadInterface();
    ASSERT_NE(ui, nullptr);
    auto* popup = ui->ShowPopup<UIHuntDeathPopup>();
    ASSERT_NE(popup, nullptr);
    const engine::Transform* revive = Extensions::FindDeepChild(popup->transform(), "ReviveButton");
    const engine::Transform* lose = Extensions::FindDeepChild(popup->transform(), "LoseButton");
    ASSERT_NE(revive, nullptr);
    ASSERT_NE(lose, nullptr);
    const auto scale = [](const engine::Transform* t) { return t->localScale().x; };

    Frames(3);  // 0.05 s: neither has begun
    EXPECT_LT(scale(revive), 0.05f);
    EXPECT_LT(scale(lose), 0.05f);
    Frames(6);  // 0.15 s: the revive on its way, the give-up still waiting
    EXPECT_GT(scale(revive), 0.05f);
    EXPECT_LT(scale(lose), 0.05f);
    Frames(30);  // 0.65 s: both in
    EXPECT_NEAR(scale(revive), 1.0f, 1e-3f);
    EXPECT_NEAR(scale(lose), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace vexa::test
