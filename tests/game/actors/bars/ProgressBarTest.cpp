/*
 * Drives a progress bar with a process whose values and events the test controls, and reads the
 * result from the bar's own widgets. The scene holds the bar with its canvas, group, fill image
 * and timer text, while the process lives on an object of its own. A test binds the two with Init,
 * changes a field, raises the matching event and then looks at fill, text or alpha. Fades take
 * time, so frames have to run between an event and a check of the alpha.
 */
#include "game/actors/bars/ProgressBar.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/bars/IProgressProvider.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// A process whose state the test sets.
class TestProcess : public engine::Component, public IProgressProvider {
public:
    // Init copies this value to the fill, so several tests read 0.25 later as proof that nothing
    // has changed the bar since.
    float progress = 0.25f;
    float timeLeft = 3.0f;
    bool canShow = true;
    float GetProgress() const override { return progress; }
    float TimeLeft() const override { return timeLeft; }
    bool CanShowProgress() const override { return canShow; }
};

// The group starts at alpha 0, so a fade-in can be seen. Fill must stay the first child and Timer
// the second, because SetUp fetches them by index.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Bar", "rect": {}, "components": [
        {"type": "Canvas"}, {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "ProgressBar", "fields": {"_canvas": {"object": 1, "component": "Canvas"},
            "_canvasGroup": {"object": 1, "component": "CanvasGroup"}, "_fillBar": {"object": 2, "component": "Image"},
            "_timerText": {"object": 3, "component": "Text"}}}]},
    {"id": 2, "name": "Fill", "parent": 1, "rect": {}, "components": [{"type": "Image"}]},
    {"id": 3, "name": "Timer", "parent": 1, "rect": {}, "components": [{"type": "Text"}]}
]})";

class ProgressBarTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Base", kScene);
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no test
        // runs with the null pointers below.
        ASSERT_FALSE(op->failed()) << op->error();
        engine::SceneObject* root = op->scene()->GetRootObjects()[0];
        bar = root->GetComponent<ProgressBar>();
        canvas = root->GetComponent<engine::Canvas>();
        group = root->GetComponent<engine::CanvasGroup>();
        fill = root->transform().GetChild(0)->sceneObject().GetComponent<engine::Image>();
        timer = root->transform().GetChild(1)->sceneObject().GetComponent<engine::Text>();
        process = engine::SceneObject::Create("Reviver")->AddComponent<TestProcess>();
    }

    ProgressBar* bar = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* timer = nullptr;
    TestProcess* process = nullptr;
};

TEST_F(ProgressBarTest, TheBarFadesInFollowsTheProcessAndFadesOutAtItsEnd) {
    bar->Init(process);
    EXPECT_TRUE(canvas->enabled());
    // The fill is right before any event is raised: Init reads the process itself.
    EXPECT_EQ(fill->fillAmount(), 0.25f);
    process->Started.Raise();
    Frames(10);  // 0.17 s
    EXPECT_EQ(group->alpha(), 1.0f);
    process->progress = 0.6f;
    // Seconds are rounded up: 2.1 shows as "3s", while exactly 2.0 shows as "2s".
    process->timeLeft = 2.1f;
    process->Progress.Raise();
    EXPECT_EQ(fill->fillAmount(), 0.6f);
    EXPECT_EQ(timer->text(), "3s");
    process->timeLeft = 2.0f;
    process->Progress.Raise();
    EXPECT_EQ(timer->text(), "2s");
    process->Completed.Raise();
    // Five frames are about 0.08 s, which leaves the fade-out under way; five more finish it at
    // exactly 0.
    Frames(5);
    EXPECT_GT(group->alpha(), 0.0f);
    Frames(5);
    EXPECT_EQ(group->alpha(), 0.0f);
    // A cancel fades out as well, and a start during the fade-out wins.
    process->Started.Raise();
    Frames(10);
    process->Canceled.Raise();
    // Three frames leave the fade-out unfinished, so the new start has to replace it. If the old
    // fade ran on, the alpha would not settle at 1.
    Frames(3);
    process->Started.Raise();
    Frames(10);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(ProgressBarTest, AProcessThatIsNotShownKeepsTheCanvasOffAndIsIgnored) {
    process->canShow = false;
    bar->Init(process);
    EXPECT_FALSE(canvas->enabled());
    process->Started.Raise();
    process->progress = 0.9f;
    process->Progress.Raise();
    Frames(20);
    EXPECT_EQ(group->alpha(), 0.0f);
    // The scene authors no fill amount, so 0.25 is what Init wrote even for a hidden process. The
    // later 0.9 must not get through.
    EXPECT_EQ(fill->fillAmount(), 0.25f);
    EXPECT_EQ(timer->text(), "");
}

TEST_F(ProgressBarTest, ADisabledOrReboundBarNoLongerFollowsItsProcess) {
    bar->Init(process);
    bar->SetEnabled(false);
    process->progress = 0.5f;
    process->Progress.Raise();
    EXPECT_EQ(fill->fillAmount(), 0.25f);
    bar->SetEnabled(true);
    // Enabling the bar has to subscribe it again, otherwise this event would go unheard and the
    // fill would stay at 0.25.
    process->Progress.Raise();
    EXPECT_EQ(fill->fillAmount(), 0.5f);

    auto* other = engine::SceneObject::Create("Nest")->AddComponent<TestProcess>();
    other->progress = 0.1f;
    bar->Init(other);
    process->progress = 0.8f;
    process->Progress.Raise();
    // 0.1 was read from the new process by Init; the event and the 0.8 of the old one leave it
    // alone.
    EXPECT_EQ(fill->fillAmount(), 0.1f);
}

TEST_F(ProgressBarTest, AProcessWithoutEndShowsTheLargestCount) {
    bar->Init(process);
    // This value is far outside the range of int, and converting it directly would be undefined
    // behaviour. The expected text is the largest 32-bit int, so the count has to be limited
    // before it is converted.
    process->timeLeft = std::numeric_limits<float>::max();
    process->Progress.Raise();
    EXPECT_EQ(timer->text(), "2147483647s");
}

TEST_F(ProgressBarTest, AGoneProcessIsNoLongerRead) {
    bar->Init(process);
    engine::Object::Destroy(&process->sceneObject());
    // The tick lets the destruction take effect. From here on the process pointer dangles, so the
    // test touches just the bar.
    Tick();
    bar->SetEnabled(false);
    bar->SetEnabled(true);  // subscribes again: nothing to subscribe to
    Frames(2);
    EXPECT_EQ(fill->fillAmount(), 0.25f);
}

}  // namespace
}  // namespace vexa::test
