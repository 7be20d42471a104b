/*
 * Checks that a slider clamps and rounds its value, moves its fill, reports changes and follows
 * the pointer along its track. The fixture records each reported value, so a test can also show
 * that nothing was reported.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Slider;

class SliderTest : public vexa::test::ui::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        // A 400-wide track at x 100..500 whose fill area is the whole track.
        engine::Image* track = ImageBox("Track", canvas_->transform(), 100, 100, 400, 40);
        slider_ = track->sceneObject().AddComponent<Slider>();
        engine::RectTransform* fillArea = Box("FillArea", track->transform(), 0, 0, 400, 40);
        fill_ = engine::RectTransform::Create("Fill", fillArea);
        slider_->SetFillRect(fill_);
        slider_->onValueChanged.Add(this, [this](float v) { values_.push_back(v); });
    }
    engine::Canvas* canvas_ = nullptr;
    Slider* slider_ = nullptr;
    engine::RectTransform* fill_ = nullptr;
    std::vector<float> values_;
};

TEST_F(SliderTest, KeepsItsValueInRangeAndWholeWhenAsked) {
    slider_->SetMaxValue(10);
    struct Case {
        bool whole;
        float set, value;
    };
    // Values are clamped to 0 to 10. Whole numbers round a half to the even neighbour, so 2.5
    // gives 2 and 3.5 gives 4.
    const Case cases[] = {{false, 2.5f, 2.5f}, {false, 12, 10}, {false, -1, 0},
                          {true, 2.5f, 2},     {true, 3.5f, 4}, {true, 3.4f, 3}};
    for (const auto& c : cases) {
        slider_->SetWholeNumbers(c.whole);
        slider_->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider_->value(), c.value) << c.set << (c.whole ? " whole" : "");
    }
    slider_->SetValue(5);
    EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(fill_->anchorMax().x, 0.5f);
    values_.clear();
    slider_->SetValueWithoutNotify(7);
    // The quiet call has already stored 7, so setting it again is no change and reports nothing.
    slider_->SetValue(7);
    EXPECT_TRUE(values_.empty());
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
    // The range here is the default 0 to 1, so the value is the fraction of the track: (200 - 100)
    // / 400 = 0.25, and 203 gives 0.2575.
    Down(200, 120);
    EXPECT_FLOAT_EQ(slider_->value(), 0.25f);
    Move(203, 120);  // no threshold: the value follows at once
    EXPECT_NEAR(slider_->value(), 0.2575f, 1e-5f);
    Move(900, 120);
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
    Up(900, 120);
    slider_->SetInteractable(false);
    // A tap at the track's left end would set 0 if the slider still took input.
    Tap(100, 120);
    EXPECT_FLOAT_EQ(slider_->value(), 1.0f);
}

}  // namespace
