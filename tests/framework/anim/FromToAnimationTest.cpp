/*
 * Checks the move, rotate and scale animations against the transform they write to. Animation
 * builds an inactive object from JSON fields and returns its component. Some tests then activate
 * it and step frames, while others call the component directly, which works without activation.
 * The object and roots members are replaced by every successful build, so a pointer needed later
 * has to be taken before the next one.
 */
#include "framework/anim/FromToAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "framework/anim/FromToMove.h"
#include "framework/anim/FromToRotate.h"
#include "framework/anim/FromToScale.h"
#include "tests/framework/anim/FromToFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class FromToAnimationTest : public FromToFixture {
protected:
    // The fields are pasted between braces, so they come as a bare list of JSON pairs. Extra
    // objects follow the animated one in the same scene and are reached through roots, from index
    // 1 on.
    template <class T>
    T* Animation(const std::string& type, const std::string& fields, const std::string& moreObjects = "") {
        Build(R"({"type": ")" + type + R"(", "fields": {)" + fields + "}}", moreObjects);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(FromToAnimationTest, APennerEasingCarriesTheMovePastItsEndOnTheCompletingFrameAndLinearHoldsIt) {
    struct Case {
        int ease;
        float endX;
    };
    // 0.2 s frames on a 0.5 s loop: the completing frame sends a ratio of 1.2.
    for (const Case& c : {Case{0, 14.4f}, Case{21, 10.0f}}) {
        SCOPED_TRACE(c.ease);
        auto* move = Animation<FromToMove>(
            "FromToMove",
            R"("from": {"x": 0, "y": 0, "z": 0}, "to": {"x": 10, "y": 0, "z": 0}, "duration": 0.5, "ease": )" +
                std::to_string(c.ease));
        ASSERT_NE(move, nullptr);
        object->SetActive(true);
        Tick(0.2);  // enabling used Linear; the authored easing applies from here
        Frames(3, 0.2);
        EXPECT_NEAR(object->transform().localPosition().x, c.endX, 1e-3f);
        Frames(2, 0.2);
        EXPECT_NEAR(object->transform().localPosition().x, c.endX, 1e-3f);  // finished: nothing more is sent
        engine::Object::Destroy(object);
        Tick();
    }
}

// Two loops make the difference visible: the second loop of a Yoyo runs from 2 back to 1, so its
// end is the from value, while a Restart finishes each loop at 2. Both cases must count the
// skipped loops as passed.
TEST_F(FromToAnimationTest, FastForwardEndsAtToWhenRestartingAndAtFromWhenPingPonging) {
    struct Case {
        const char* loopType;
        Vector3 end;
    };
    for (const Case& c : {Case{"Restart", {2, 2, 2}}, Case{"Yoyo", {1, 1, 1}}}) {
        SCOPED_TRACE(c.loopType);
        auto* scale = Animation<FromToScale>(
            "FromToScale", std::string(R"("from": {"x": 1, "y": 1, "z": 1}, "to": {"x": 2, "y": 2, "z": 2},
                                             "loops": 2, "loopType": ")") +
                               c.loopType + "\"");
        ASSERT_NE(scale, nullptr);
        object->SetActive(true);
        Tick(FromToFixture::kStep);
        scale->FastForward();
        ExpectNear(object->transform().localScale(), c.end);
        EXPECT_EQ(scale->LoopsPassed(), 2);
        engine::Object::Destroy(object);
        Tick();
    }
}

// No duration is authored, and the numbers rest on a default of 0.5 s. 1.25 s is two full loops
// plus 0.25, so the third loop runs forward. 0.75 s is one loop plus 0.25, which falls in a
// backward loop.
TEST_F(FromToAnimationTest, OverridingTheTimeOfAPingPongPicksTheDirectionOfThatLoop) {
    auto* move = Animation<FromToMove>(
        "FromToMove", R"("from": {"x": 0, "y": 0, "z": 0}, "to": {"x": 4, "y": 0, "z": 0}, "loops": -1, "ease": 21)");
    ASSERT_NE(move, nullptr);
    move->OverrideTimeElapsed(1.25f);
    EXPECT_FALSE(move->Reversed());
    EXPECT_FLOAT_EQ(move->TimeElapsed(), 0.25f);
    move->OverrideTimeElapsed(0.75f);
    EXPECT_TRUE(move->Reversed());
    EXPECT_FLOAT_EQ(move->TimeElapsed(), 0.25f);
    // A preview half-way into the backward loop shows the middle value.
    move->SendUpdateRealTime(0.75f);
    // The backward loop is 0.25 / 0.5 = half done, so the value is 4 * (1 - 0.5) = 2.
    EXPECT_NEAR(object->transform().localPosition().x, 2.0f, 1e-4f);
}

// The order of choice is the authored target, then the one set in code, then the component's own
// transform. The second half authors no target, so the own transform answers until
// SetAnimationTarget is called.
TEST_F(FromToAnimationTest, TheAuthoredTargetWinsOverTheOneSetInCodeAndTheOwnTransform) {
    auto* move = Animation<FromToMove>(
        "FromToMove",
        R"("from": {"x": 0, "y": 0, "z": 0}, "to": {"x": 4, "y": 0, "z": 0}, "target": {"object": 2, "component": "Transform"})",
        R"(, {"id": 2, "name": "Authored"}, {"id": 3, "name": "Coded"})");
    ASSERT_NE(move, nullptr);
    // Taken here because the second build replaces roots; the object itself is used again at the
    // end of the test.
    engine::SceneObject* coded = roots[2];
    ASSERT_NE(coded, nullptr);
    move->SetAnimationTarget(&coded->transform());
    EXPECT_EQ(move->GetTarget().sceneObject().name(), "Authored");

    auto* own =
        Animation<FromToMove>("FromToMove", R"("from": {"x": 0, "y": 0, "z": 0}, "to": {"x": 4, "y": 0, "z": 0})");
    EXPECT_EQ(&own->GetTarget(), &object->transform());
    own->SetAnimationTarget(&coded->transform());
    own->UpdateTransform(1.0f);
    EXPECT_FLOAT_EQ(coded->transform().localPosition().x, 4.0f);
}

// The first scale is part-way to 3 when it is disabled and must jump to the authored zero. The
// second has no setValueOnDisable and must keep what its last frame sent: 1 + 0.25 * 2 = 1.5.
TEST_F(FromToAnimationTest, DisablingWritesTheValueOnDisableOnlyWhenAsked) {
    auto* scale = Animation<FromToScale>(
        "FromToScale", R"("from": {"x": 1, "y": 1, "z": 1}, "to": {"x": 3, "y": 3, "z": 3}, "duration": 1,
                                         "setValueOnDisable": true, "valueOnDisable": {"x": 0, "y": 0, "z": 0})");
    ASSERT_NE(scale, nullptr);
    object->SetActive(true);
    Frames(3, FromToFixture::kStep);
    object->SetActive(false);
    ExpectNear(object->transform().localScale(), Vector3(0.0f));

    Animation<FromToScale>(
        "FromToScale",
        R"("from": {"x": 1, "y": 1, "z": 1}, "to": {"x": 3, "y": 3, "z": 3}, "duration": 1, "ease": 21)");
    object->SetActive(true);
    Frames(3, FromToFixture::kStep);  // the third frame sends 0.25 of the way
    object->SetActive(false);
    ExpectNear(object->transform().localScale(), Vector3(1.5f));
}

// The parent is moved by 10 and turned by 30 degrees, so a value written as local would end up
// somewhere else in the world. For the rotation, a world angle of 90 under a parent at 30 leaves a
// local angle of 60.
TEST_F(FromToAnimationTest, WorldSpaceAnimationsWriteThroughTheirParent) {
    struct Case {
        const char* type;
        const char* fields;
    };
    for (const Case& c : {Case{"FromToMove", R"("localPosition": false, "to": {"x": 4, "y": 0, "z": 0})"},
                          Case{"FromToRotate", R"("localRotation": false, "to": {"x": 0, "y": 90, "z": 0})"}}) {
        SCOPED_TRACE(c.type);
        Build(std::string(R"({"type": ")") + c.type + R"(", "fields": {)" + c.fields + "}}",
              R"(, {"id": 2, "name": "Base", "transform": {"position": [10, 0, 0], "rotation": [0, 30, 0]}})");
        ASSERT_NE(object, nullptr);
        // Passing false keeps the local values, so the object takes on the parent's offset and
        // turn before the animation writes.
        object->transform().SetParent(&roots[1]->transform(), false);
        auto* animation = object->GetComponent<FromToAnimation>();
        animation->UpdateTransform(1.0f);
        if (std::string(c.type) == "FromToMove") {
            ExpectNear(object->transform().position(), Vector3(4, 0, 0));
            ExpectNear(animation->GetCurrentTransformValue(), Vector3(4, 0, 0));
        } else {
            ExpectNear(object->transform().eulerAngles(), Vector3(0, 90, 0));
            ExpectNear(object->transform().localEulerAngles(), Vector3(0, 60, 0));
        }
        engine::Object::Destroy(roots[1]);
        Tick();
    }
}

// An angle of 270 is read back as -90, the same pose within half a turn. Kept as 270, an animation
// from it to 90 would travel 180 degrees down instead of 180 up. An angle already in range, such
// as 45, is unchanged.
TEST_F(FromToAnimationTest, RotationsReadBackWithinAHalfTurnEachWay) {
    auto* rotate =
        Animation<FromToRotate>("FromToRotate", R"("from": {"x": 0, "y": 0, "z": 0}, "to": {"x": 0, "y": 90, "z": 0})");
    ASSERT_NE(rotate, nullptr);
    object->transform().SetLocalEulerAngles(Vector3(0, 270, 0));
    rotate->SetCurrentAsFrom();
    ExpectNear(rotate->From(), Vector3(0, -90, 0));
    rotate->UpdateTransform(Vector3(0, 45, 0));
    rotate->SetCurrentAsTo();
    ExpectNear(rotate->To(), Vector3(0, 45, 0));
}

// With separate axes each component has its own curve, so setting an end has to write three
// curves: the from value at time 0 and the to value at time 1.
TEST_F(FromToAnimationTest, SeparateAxisCurvesTakeTheCurrentValueAsTheirEndsAndGrowKeysWithTheirSlope) {
    auto* move = Animation<FromToMove>("FromToMove", R"("useCurve": true, "separateAxes": true)");
    ASSERT_NE(move, nullptr);
    object->transform().SetLocalPosition(Vector3(3, 4, 5));
    move->SetCurrentAsFrom();
    ExpectNear(move->Evaluate(0.0f), Vector3(3, 4, 5));
    object->transform().SetLocalPosition(Vector3(-1, 0, 2));
    move->SetCurrentAsTo();
    ExpectNear(move->Evaluate(1.0f), Vector3(-1, 0, 2));

    // Read before the insertion, because the new key must sit on the curve as it was and leave its
    // shape alone.
    const float before = move->CurveX().Evaluate(0.5f);
    move->InsertCurveKeyframe(0.5f, true, false, false);
    // Two end keys plus the new one, which sorts between them at index 1.
    ASSERT_EQ(move->CurveX().length(), 3);
    const engine::Keyframe& key = move->CurveX().keys()[1];
    EXPECT_FLOAT_EQ(key.time, 0.5f);
    EXPECT_NEAR(key.value, before, 1e-5f);
    EXPECT_LT(key.inTangent, 0.0f);  // the x curve falls from 3 to -1
    EXPECT_NEAR(move->CurveX().Evaluate(0.5f), before, 1e-3f);
    // One flag inserts into that axis only; the single curve stays as it was.
    EXPECT_EQ(move->Curve().length(), 2);
}

}  // namespace
}  // namespace vexa::test
