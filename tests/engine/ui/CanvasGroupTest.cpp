/*
 * Checks how alpha, interactability and raycast blocking combine from nested canvas groups,
 * changing two groups step by step on one tree of three images.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;

class CanvasGroupTest : public vexa::test::ui::UiFixture {};

TEST_F(CanvasGroupTest, EffectiveValuesComeDownTheTreeUntilAGroupIgnoresItsParents) {
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* outer = ImageBox("Outer", canvas->transform(), 0, 0, 500, 500);
    engine::Image* middle = ImageBox("Middle", outer->transform(), 0, 0, 400, 400);
    engine::Image* inner = ImageBox("Inner", middle->transform(), 0, 0, 300, 300);
    auto* a = outer->sceneObject().AddComponent<CanvasGroup>();
    auto* b = middle->sceneObject().AddComponent<CanvasGroup>();
    a->SetAlpha(0.5f);
    a->SetInteractable(false);
    b->SetAlpha(0.25f);
    inner->SetColor({1, 1, 1, 0.8f});
    // The image's own alpha is multiplied by both groups': 0.8 * 0.25 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(inner->renderedAlpha(), 0.1f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(inner->transform()));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(inner->transform()));

    b->SetIgnoreParentGroups(true);
    // Ignoring parents cuts off the outer 0.5 but keeps the group's own 0.25: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(inner->renderedAlpha(), 0.2f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(inner->transform()));
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(outer->transform()));

    b->SetEnabled(false);
    // A disabled group loses its ignore flag along with its alpha, so the outer group reaches the
    // image again: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(inner->renderedAlpha(), 0.4f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(inner->transform()));

    a->SetAlpha(7.0f);
    EXPECT_FLOAT_EQ(a->alpha(), 1.0f);
}

}  // namespace
