/*
 * Checks that a toggle flips on a tap, shows or hides its check graphic, reports changes, and
 * obeys a group that holds one toggle on. Three toggles stand in a row, each 100 wide and starting
 * at x 100, 300 and 500, so taps at x 150 and 550 reach the first and the last. Changes go into
 * one list as index and sign, which keeps their order across toggles.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Toggle;
using engine::ToggleGroup;

class ToggleTest : public vexa::test::ui::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        group_ = canvas_->sceneObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* image =
                ImageBox("Toggle" + std::to_string(i), canvas_->transform(), 100.0f + 200.0f * i, 100, 100, 100);
            Toggle* t = image->sceneObject().AddComponent<Toggle>();
            // Puts the toggle in a known state before the listener is added, so the list starts
            // empty.
            t->SetIsOnWithoutNotify(false);
            t->SetGraphic(ImageBox("Check", image->transform(), 10, 10, 20, 20));
            t->onValueChanged.Add(this,
                                  [this, i](bool on) { changes_.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles_.push_back(t);
        }
    }
    engine::Canvas* canvas_ = nullptr;
    ToggleGroup* group_ = nullptr;
    std::vector<Toggle*> toggles_;
    std::vector<std::string> changes_;
};

TEST_F(ToggleTest, TapsFlipItAndSettingWithoutNotifyStaysQuiet) {
    Toggle* t = toggles_[0];
    Tap(150, 150);
    EXPECT_TRUE(t->isOn());
    EXPECT_FLOAT_EQ(t->graphic()->crossFadeAlpha(), 1.0f);
    Tap(150, 150);
    EXPECT_FALSE(t->isOn());
    EXPECT_FLOAT_EQ(t->graphic()->crossFadeAlpha(), 0.0f);
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn());
    // Already on from the quiet call, so this is no change and adds nothing to the list.
    t->SetIsOn(true);
    EXPECT_EQ(changes_, (std::vector<std::string>{"0+", "0-"}));
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndTurnsTheOthersOff) {
    for (Toggle* t : toggles_)
        t->SetGroup(group_);
    toggles_[0]->SetIsOn(true);
    toggles_[2]->SetIsOn(true);
    EXPECT_FALSE(toggles_[0]->isOn());
    EXPECT_EQ(group_->GetFirstActiveToggle(), toggles_[2]);
    // The last one on stays on when switching off is not allowed...
    Tap(550, 150);
    EXPECT_TRUE(toggles_[2]->isOn());
    // ...and goes off when it is.
    group_->SetAllowSwitchOff(true);
    Tap(550, 150);
    EXPECT_FALSE(group_->AnyTogglesOn());
    // The toggle being replaced reports off before the new one reports on. The refused tap left no
    // entry.
    EXPECT_EQ(changes_, (std::vector<std::string>{"0+", "0-", "2+", "2-"}));
}

}  // namespace
