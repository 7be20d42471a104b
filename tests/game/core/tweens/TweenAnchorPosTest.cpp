// The anchored-position entry of an authored tween: an interface rectangle slides from its start to its end point,
// and an entry aimed at a plain object moves nothing but keeps its time in the sequence.
#include "game/core/tweens/TweenAnchorPos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/tweens/TweenAnimator.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

// The animator (1) slides the panel (2) from (0, -200) to (0, 100) in a second, then scales the plain box (3) after
// a slide aimed at the box itself, which moves nothing.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Animator", "components": [{"type": "TweenAnimator", "fields": {"_animationElements": [
        {"$type": "TweenAnchorPos", "target": {"object": 2, "component": "Transform"}, "duration": 1,
         "_ease": "Linear", "_from": {"x": 0, "y": -200}, "_endAnchorPos": {"x": 0, "y": 100}},
        {"$type": "TweenAnchorPos", "target": {"object": 3, "component": "Transform"}, "duration": 1,
         "_ease": "Linear", "_from": {"x": 0, "y": -200}, "_endAnchorPos": {"x": 0, "y": 100}},
        {"$type": "TweenScale", "target": {"object": 3, "component": "Transform"}, "duration": 1, "_ease": "Linear",
         "_from": {"x": 1, "y": 1, "z": 1}, "_endScale": {"x": 3, "y": 3, "z": 3}}]}}]},
    {"id": 2, "name": "Panel", "rect": {"sizeDelta": [100, 100]}},
    {"id": 3, "name": "Box", "transform": {"position": [4, 0, 0]}}
]})";

class TweenAnchorPosTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        auto op = LoadScene("Slide", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        const auto roots = op->scene()->GetRootObjects();
        animator = roots.at(0)->GetComponent<TweenAnimator>();
        panel = dynamic_cast<engine::RectTransform*>(&roots.at(1)->transform());
        box = &roots.at(2)->transform();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(panel, nullptr);
    }
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01); }

    TweenAnimator* animator = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Transform* box = nullptr;
};

TEST_F(TweenAnchorPosTest, ThePanelSlidesFromItsStartToItsEndAndAPlainObjectOnlyWaits) {
    animator->Play();
    EXPECT_NEAR(panel->anchoredPosition().y, -200.0f, 0.01f) << "the start at once";
    Run(0.5f);
    EXPECT_NEAR(panel->anchoredPosition().y, -50.0f, 1.0f);
    Run(0.6f);
    EXPECT_NEAR(panel->anchoredPosition().y, 100.0f, 0.01f);
    // The slide aimed at the box runs its second without moving it; the scale follows it.
    EXPECT_NEAR(box->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(box->localScale().x, 1.0f, 1e-3f);
    Run(1.0f);
    EXPECT_NEAR(box->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(box->localScale().x, 1.2f, 0.05f) << "a tenth into the scale: the slide before it kept its second";
    Run(1.0f);
    EXPECT_NEAR(box->localScale().x, 3.0f, 1e-3f);
    EXPECT_FALSE(animator->isPlaying());
}

}  // namespace
}  // namespace vexa::test
