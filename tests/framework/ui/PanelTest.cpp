/*
 * Drives one panel through animated and immediate shows and hides and checks what its canvas
 * group, scene object and listeners see at each stage. The fixture wires a fresh MenuPanel for
 * each test and logs the hidden callback and both sound events into one journal, so their relative
 * order can be compared, while the recording audio keeps its own list of calls. Animations advance
 * as frames are stepped, so a test settles to see an end state, or steps a few frames to catch a
 * fade midway.
 */
#include "framework/ui/Panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/framework/ui/UITesting.h"

namespace vexa::test::ui {
namespace {

using Strings = std::vector<std::string>;

class PanelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* node = engine::RectTransform::Create("Menu");
        group = node->sceneObject().AddComponent<engine::CanvasGroup>();
        panel = node->sceneObject().AddComponent<MenuPanel>();
        panel->Wire(group, true);
        // The active state is read at the moment of the call, so an entry of "callback, inactive"
        // shows that the object was switched off before the report.
        panel->InitPanel(&audio, [this](Panel& p) {
            journal.push_back(std::string("callback, ") + (p.sceneObject().activeSelf() ? "active" : "inactive"));
            ++hidden;
        });
        showSound = panel->ShowSoundEvent.Subscribe([this] { journal.push_back("ShowSoundEvent"); });
        hideSound = panel->HideSoundEvent.Subscribe([this] { journal.push_back("HideSoundEvent"); });
    }
    // At 6 frames per 0.1 s this is half a second, enough for a fade to run out.
    void Settle() { Frames(30); }
    // The journal with the sounds asked for since `from` folded in.
    Strings SoundsSince(size_t from) const { return Strings(audio.calls.begin() + from, audio.calls.end()); }

    RecordingAudio audio;
    engine::CanvasGroup* group = nullptr;
    MenuPanel* panel = nullptr;
    Strings journal;
    int hidden = 0;
    engine::Subscription showSound;
    engine::Subscription hideSound;
};

TEST_F(PanelTest, HideWithoutAnimationReportsBeforeItsSoundAndEvent) {
    panel->Show(false);
    journal.clear();
    // Marks the end of the show's own "Muffle" and "PanelShow", so that just the hide's calls are
    // compared.
    const size_t before = audio.calls.size();
    panel->Hide(false);
    EXPECT_EQ(journal, (Strings{"callback, inactive", "HideSoundEvent"}));
    EXPECT_EQ(SoundsSince(before), (Strings{"Unmuffle", "PanelHide"}));
    EXPECT_FALSE(group->interactable());
}

TEST_F(PanelTest, ShowWithoutAnimationIsInteractableAtOnceAndWithItOnlyWhenTheFadeEnds) {
    // Starts from the opposite value; otherwise the check after Show could pass without Show doing
    // anything.
    group->SetInteractable(false);
    panel->Show(false);
    EXPECT_TRUE(group->interactable());
    EXPECT_EQ(SoundsSince(0), (Strings{"Muffle", "PanelShow"}));

    panel->Hide(false);
    // A pausing panel sets the time scale to 0 right after its show starts; the fade runs on regardless.
    engine::Time::SetTimeScale(0.0f);
    panel->Show(true);
    // The start value is set inside Show, before a frame has passed.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    Frames(6);  // 0.1 s
    EXPECT_FALSE(group->interactable());
    EXPECT_GT(group->alpha(), 0.0f);
    Settle();
    EXPECT_TRUE(group->interactable());
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(PanelTest, AnimatedHideEndsByDeactivatingAndReporting) {
    panel->Show(false);
    panel->Hide(true);
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(hidden, 0);
    // The object has to stay active while the fade runs, so deactivation and the report both wait
    // for its end.
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->sceneObject().activeSelf());
    EXPECT_EQ(group->alpha(), 0.0f);
}

// A show during a running hide cancels it, animated or not: the panel stays shown and is never reported hidden.
TEST_F(PanelTest, AShowDuringAHideCancelsTheHide) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "animated show" : "immediate show");
        hidden = 0;
        panel->Show(false);
        panel->Hide(true);
        // Short of the fade's end, so the hide is still running when the show arrives.
        Frames(5);
        panel->Show(animated);
        Settle();
        EXPECT_EQ(hidden, 0);
        EXPECT_TRUE(panel->sceneObject().activeSelf());
        EXPECT_TRUE(group->interactable());
    }
}

TEST_F(PanelTest, AHideDuringAShowKeepsThePanelHidden) {
    panel->Show(true);
    Frames(5);
    panel->Hide(false);
    Settle();
    EXPECT_EQ(hidden, 1);
    // A show fade left running would end by making the hidden panel interactable again.
    EXPECT_FALSE(group->interactable());
}

TEST_F(PanelTest, APanelLeavesTheCurrencyBarOnItsDefault) {
    EXPECT_EQ(panel->CurrencyDisplaySettings(), nullptr);
}

}  // namespace
}  // namespace vexa::test::ui
