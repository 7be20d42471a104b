/*
 * Checks that a vertical scroll rect converts between its normalized position and the content's
 * anchored position, and that dragging and outside changes keep the content within bounds. The
 * content hangs from the top of the viewport, so its anchored y runs from 0 at the top to 1000 -
 * 400 = 600 at the bottom, while the normalized position runs the other way, from 1 to 0. Reported
 * positions are collected in a list that the tests compare.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::ScrollRect;
using engine::Vector2;

class ScrollRectTest : public vexa::test::ui::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        // A 400-tall viewport over a 1000-tall list, its top at the viewport's top.
        engine::Image* view = ImageBox("View", canvas_->transform(), 100, 100, 300, 400);
        scroll_ = view->sceneObject().AddComponent<ScrollRect>();
        scroll_->SetHorizontal(false);
        content_ = engine::RectTransform::Create("Content", &view->transform());
        content_->SetValues({Vector2(0, 1), Vector2(1, 1), Vector2(0, 1), Vector2(0), Vector2(0, 1000)});
        scroll_->SetContent(content_);
        // Added after the content is set, so that the list starts with what the tests themselves
        // cause.
        scroll_->onValueChanged.Add(this, [this](Vector2 v) { positions_.push_back(v.y); });
    }
    engine::Canvas* canvas_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    engine::RectTransform* content_ = nullptr;
    std::vector<float> positions_;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheTopToTheBottomOfTheContent) {
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    scroll_->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 600.0f);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 300.0f);
    EXPECT_EQ(positions_, (std::vector<float>{0.0f, 0.5f}));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    Down(200, 300);
    Move(200, 310);  // the drag begins here, at the threshold
    Move(200, 400);
    // Counted from where the drag began and not from the press: 400 - 310 = 90.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 90.0f);
    // Far past the end, so y stops at 600; the 30 pixels sideways do nothing because horizontal
    // scrolling is off.
    Move(230, 2000);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, 0.0f);
    Up(230, 2000);
    EXPECT_FALSE(scroll_->dragging());
    EXPECT_FLOAT_EQ(positions_.back(), 0.0f);

    // Content moved past its bounds by other code is brought back after the frame.
    content_->SetAnchoredPosition(Vector2(0, -50));
    Tick();
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(positions_.back(), 1.0f);
}

}  // namespace
