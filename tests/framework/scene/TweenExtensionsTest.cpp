/*
 * Checks the toggle that scales an object in or out, and the helpers that disable or destroy an
 * object once a tween completes. The tests act on live scene objects and move time forward in
 * frames of 0.01 s, then read the local scale, the active flag or a Ref to see what the tween has
 * done. Tween progress and completions need frames to run, so the checks made straight after a
 * call cover only its immediate effects.
 */
#include "framework/scene/TweenExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

class TweenExtensionsTest : public EngineFixture {
protected:
    // `seconds` of frames of 1/100 s.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01); }
    // Reads x alone, so a test that cares about the other axes has to compare them itself.
    float Scale(const engine::SceneObject& object) const { return object.transform().localScale().x; }
};

TEST_F(TweenExtensionsTest, ShowingGrowsAnInactiveObjectFromZero) {
    // Created inactive, so the active flag checked below can only come from the toggle.
    engine::SceneObject* object = engine::SceneObject::Create("Badge", nullptr, false);
    TweenExtensions::ToggleWithScaleAnim(object->transform(), true, true, 2.0f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform().localScale(), Vector3(0.0f)) << "from 0 at once";
    Run(0.1f);
    EXPECT_GT(Scale(*object), 0.0f);
    // Together with the 0.1 s above this makes 0.25 s, by which time the scale must have arrived
    // at the requested 2.
    Run(0.15f);
    EXPECT_NEAR(Scale(*object), 2.0f, 1e-4f);
    EXPECT_EQ(object->transform().localScale().y, object->transform().localScale().z);
}

TEST_F(TweenExtensionsTest, HidingDuringTheShowShrinksFromWhereItStandsThenDeactivates) {
    engine::SceneObject* object = engine::SceneObject::Create("Badge", nullptr, false);
    TweenExtensions::ToggleWithScaleAnim(object->transform(), true);
    Run(0.1f);
    const float midway = Scale(*object);
    ASSERT_GT(midway, 0.0f);
    TweenExtensions::ToggleWithScaleAnim(object->transform(), false);
    EXPECT_FLOAT_EQ(Scale(*object), midway) << "no jump";
    Run(0.01f);
    EXPECT_LE(Scale(*object), midway + 0.05f) << "the show tween is gone";
    // This is 0.21 s into the hide and the next run makes it 0.26 s. Deactivation has to fall
    // between the two, at the end of the shrink and not at its start.
    Run(0.2f);
    EXPECT_TRUE(object->activeSelf()) << "still shrinking";
    Run(0.05f);
    EXPECT_NEAR(Scale(*object), 0.0f, 1e-4f);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(TweenExtensionsTest, WithoutActivationHandlingTheObjectKeepsItsState) {
    engine::SceneObject* object = engine::SceneObject::Create("Badge");
    // The last argument turns activation handling off: the scale still goes to 0, but the object
    // stays active.
    TweenExtensions::ToggleWithScaleAnim(object->transform(), false, false);
    Run(0.3f);
    EXPECT_NEAR(Scale(*object), 0.0f, 1e-4f);
    EXPECT_TRUE(object->activeSelf());
    // Switched off by hand, so that a show which wrongly activated the object would be noticed.
    object->SetActive(false);
    TweenExtensions::ToggleWithScaleAnim(object->transform(), true, false);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(TweenExtensionsTest, TheLastCompletionCallbackWins) {
    engine::SceneObject* node = engine::SceneObject::Create("Node");
    engine::SceneObject* first = engine::SceneObject::Create("First");
    engine::SceneObject* second = engine::SceneObject::Create("Second");
    // The Ref can be asked whether the object still exists after a destroy, when the raw pointer
    // must no longer be used.
    engine::Ref<engine::SceneObject> firstRef(first);
    engine::Tween tween = engine::TransformTweens::Scale(node->transform(), 2.0f, 0.1f);
    // Both helpers use the tween's single completion slot, so the order of these two calls decides
    // the outcome: the disable replaces the destroy.
    TweenExtensions::DestroyOnComplete(tween, *first);
    TweenExtensions::DisableOnComplete(tween, *second);
    Run(0.2f);
    EXPECT_TRUE(firstRef.Get() != nullptr) << "replaced, so not destroyed";
    EXPECT_FALSE(second->activeSelf());

    // The same pair in the opposite order. The second object is already inactive from the first
    // half, so only the destruction of the first one tells anything here.
    engine::Tween destroying = engine::TransformTweens::Scale(node->transform(), 1.0f, 0.1f);
    TweenExtensions::DisableOnComplete(destroying, *second);
    TweenExtensions::DestroyOnComplete(destroying, *first);
    Run(0.2f);
    EXPECT_TRUE(firstRef.IsNull());
}

TEST_F(TweenExtensionsTest, AKilledTweenRunsNoCompletion) {
    engine::SceneObject* node = engine::SceneObject::Create("Node");
    engine::Ref<engine::SceneObject> ref(node);
    engine::Tween tween = engine::TransformTweens::Scale(node->transform(), 2.0f, 0.1f);
    TweenExtensions::DestroyOnComplete(tween, *node);
    // Tweens are killed by the address of the transform they act on, not through the tween handle.
    // The run that follows lasts twice the tween's 0.1 s, so a completion that survived would have
    // fired.
    engine::Tweens::Kill(&node->transform());
    Run(0.2f);
    EXPECT_TRUE(ref.Get() != nullptr);
}

}  // namespace
}  // namespace vexa::test
