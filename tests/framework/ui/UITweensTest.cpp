// The framework's interface tweens: each moves its value to the end over its duration, is reached by killing the
// tweens of its component, and goes quietly when its component is destroyed under it.
#include "framework/ui/UITweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// One tween kind on a fresh element: how to start it, which component it belongs to, and its value read as one
// number (the x of a position).
struct Kind {
    const char* name;
    std::function<engine::Tween(engine::RectTransform&)> start;
    std::function<engine::Component*(engine::RectTransform&)> component;
    std::function<float(engine::RectTransform&)> value;
    float from;
    float to;
};

std::vector<Kind> Kinds() {
    return {
        {"group fade",
         [](engine::RectTransform& r) {
             return UITweens::Fade(*r.sceneObject().GetComponent<engine::CanvasGroup>(), 0.2f, 0.5f);
         },
         [](engine::RectTransform& r) -> engine::Component* {
             return r.sceneObject().GetComponent<engine::CanvasGroup>();
         },
         [](engine::RectTransform& r) { return r.sceneObject().GetComponent<engine::CanvasGroup>()->alpha(); }, 1.0f,
         0.2f},
        {"graphic fade",
         [](engine::RectTransform& r) {
             return UITweens::Fade(*r.sceneObject().GetComponent<engine::Image>(), 0.0f, 0.5f);
         },
         [](engine::RectTransform& r) -> engine::Component* { return r.sceneObject().GetComponent<engine::Image>(); },
         [](engine::RectTransform& r) { return r.sceneObject().GetComponent<engine::Image>()->alpha(); }, 1.0f, 0.0f},
        {"move",
         [](engine::RectTransform& r) {
             return UITweens::Move(r, {300.0f, -40.0f}, 0.5f);
         },
         [](engine::RectTransform& r) -> engine::Component* { return &r; },
         [](engine::RectTransform& r) { return r.anchoredPosition().x; }, 0.0f, 300.0f},
    };
}

class UITweensTest : public EngineFixture {
protected:
    static engine::RectTransform& Element() {
        engine::RectTransform* rect = engine::RectTransform::Create("Element");
        rect->sceneObject().AddComponent<engine::CanvasGroup>();
        rect->sceneObject().AddComponent<engine::Image>();
        return *rect;
    }
};

TEST_F(UITweensTest, EachTweenReachesItsEndOverItsDuration) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        engine::RectTransform& rect = Element();
        ASSERT_FLOAT_EQ(k.value(rect), k.from);
        engine::Tween tween = k.start(rect);
        Frames(15);  // half way
        const float half = k.value(rect);
        EXPECT_GT(std::abs(half - k.from), 0.01f);
        EXPECT_GT(std::abs(half - k.to), 0.01f);
        EXPECT_GT((half - k.from) * (k.to - k.from), 0.0f) << "on the way, not beyond";
        Frames(20);
        EXPECT_FLOAT_EQ(k.value(rect), k.to);
        EXPECT_FALSE(tween.IsPlaying());
    }
    // The move takes both coordinates.
    engine::RectTransform& rect = Element();
    UITweens::Move(rect, {300.0f, -40.0f}, 0.5f);
    Frames(35);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -40.0f);
}

TEST_F(UITweensTest, KillingTheComponentsTweensStopsItWhereItIs) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        engine::RectTransform& rect = Element();
        engine::Tween tween = k.start(rect);
        Frames(10);
        EXPECT_EQ(engine::Tweens::Kill(k.component(rect)), 1);
        const float stopped = k.value(rect);
        Frames(30);
        EXPECT_FLOAT_EQ(k.value(rect), stopped);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(UITweensTest, ATweenWhoseComponentIsDestroyedGoesQuietly) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        engine::RectTransform& rect = Element();
        engine::Tween tween = k.start(rect);
        Frames(5);
        engine::Object::Destroy(&rect.sceneObject());
        Frames(30);  // under the sanitiser a tween still writing would read the freed element
        EXPECT_FALSE(tween.IsPlaying());
    }
}

}  // namespace
}  // namespace vexa::test
