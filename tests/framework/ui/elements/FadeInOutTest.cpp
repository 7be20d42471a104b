/*
 * Steps an image through a delayed fade in, a stay and a fade out, and compares its alpha with a
 * table of times. Enabling the object starts the sequence, and ExpectTimeline must be called right
 * after that, since it counts its time from zero.
 */
#include "framework/ui/elements/FadeInOut.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

class FadeInOutTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Built switched off, so the times below are set before the first enable starts the
        // sequence.
        node = engine::RectTransform::Create("Hint", nullptr, false);
        image = node->sceneObject().AddComponent<engine::Image>();
        fade = node->sceneObject().AddComponent<FadeInOut>();
        fade->delayIn = 1.0f;
        fade->inDuration = 0.5f;
        fade->keepVisibleFor = 2.0f;
        fade->outDuration = 0.5f;
    }
    // The alpha at each time, from the first enable.
    void ExpectTimeline() {
        // The stay is counted from the start of the fade in: 1.0 + 2.0 = 3.0 begins the fade out,
        // which ends at 3.5. Full alpha therefore lasts 1.5 s, from 1.5 to 3.0.
        struct Point {
            double at;
            float alpha;
        } points[] = {{0.0, 0.0f}, {0.75, 0.0f}, {1.0, 0.0f}, {1.5, 1.0f}, {2.5, 1.0f}, {3.0, 1.0f}, {3.5, 0.0f}};
        double now = 0.0;
        for (const auto& p : points) {
            Frames(static_cast<int>((p.at - now) / 0.125 + 0.5), 0.125);
            now = p.at;
            EXPECT_NEAR(image->alpha(), p.alpha, 1e-4f) << "at " << p.at;
        }
    }

    engine::RectTransform* node = nullptr;
    engine::Image* image = nullptr;
    FadeInOut* fade = nullptr;
};

TEST_F(FadeInOutTest, WaitsFadesInStaysAndFadesOut) {
    node->sceneObject().SetActive(true);
    ExpectTimeline();
    Frames(8, 0.125);
    EXPECT_NEAR(image->alpha(), 0.0f, 1e-4f);
}

TEST_F(FadeInOutTest, EveryLaterEnableReplaysTheSameSequenceFromItsStart) {
    node->sceneObject().SetActive(true);
    Frames(16, 0.125);  // mid-stay
    const auto first = fade->tween();
    node->sceneObject().SetActive(false);
    node->sceneObject().SetActive(true);
    EXPECT_EQ(fade->tween(), first);
    ExpectTimeline();
}

TEST_F(FadeInOutTest, LoopingStartsOverAfterTheFadeOut) {
    fade->loop = true;
    node->sceneObject().SetActive(true);
    Frames(28, 0.125);  // 3.5 s: one round
    // The next round repeats the 1 s delay as well, so its fade in is just complete here.
    Frames(12, 0.125);  // 1.5 s into the next
    EXPECT_NEAR(image->alpha(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vexa::test
