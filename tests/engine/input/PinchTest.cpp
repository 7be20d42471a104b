/*
 * Checks pinch scale, twist and centre movement along two paths. Scripted touches queued on
 * script_ run through whole frames and are caught by a recorder or a subscriber, while hand-built
 * fingers go straight to Gesture::Measure. The listener has to exist before the frames run,
 * because the tests count events from the first frame on.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Gesture.h"
#include "engine/input/Input.h"
#include "tests/engine/input/InputFixture.h"

namespace {

using engine::Finger;
using engine::Gesture;
using engine::Vector2;
using vexa::test::FingerRecorder;

using PinchTest = vexa::test::InputFixture;

// The expected scale, twist and movement in the table below come from last and now alone, so start
// may be any point there.
Finger At(Vector2 start, Vector2 last, Vector2 now) {
    Finger f;
    f.isActive = true;
    f.startScreenPosition = start;
    f.lastScreenPosition = last;
    f.screenPosition = now;
    return f;
}

TEST_F(PinchTest, TwoScriptedFingersSpreadingGiveTheScaleSinceLastFrameAndSinceStart) {
    FingerRecorder recorder;
    script_->Drag({{400, 500}, {350, 500}, {300, 500}});
    script_->Drag({{600, 500}, {650, 500}, {700, 500}});
    Frames(3);
    // One gesture per frame. The releases that end both drags fall due in frame 4, after the
    // frames run here.
    ASSERT_EQ(recorder.gestures.size(), 3u);
    const auto& first = recorder.gestures[0];
    EXPECT_FLOAT_EQ(first.pinchScale, 1.0f);  // nothing moved yet
    const auto& second = recorder.gestures[1];
    EXPECT_FLOAT_EQ(second.pinchScale, 1.5f);  // 200 px apart, then 300
    EXPECT_FLOAT_EQ(second.pinchScaleSinceStart, 1.5f);
    const auto& third = recorder.gestures[2];
    // The gap grows 200, 300, 400 px: 400/300 since the last frame, but 400/200 = 2 since the
    // start.
    EXPECT_FLOAT_EQ(third.pinchScale, 400.0f / 300.0f);
    EXPECT_FLOAT_EQ(third.pinchScaleSinceStart, 2.0f);
    EXPECT_EQ(third.screenCenter, Vector2(500, 500));
    EXPECT_EQ(third.screenDelta(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(third.twistDegrees, 0.0f);
    EXPECT_EQ(recorder.order.back(), "gesture 2");
}

TEST_F(PinchTest, FingersMovingTogetherPinchBelowOne) {
    FingerRecorder recorder;
    script_->Drag({{200, 800}, {300, 800}});
    script_->Drag({{800, 800}, {700, 800}});
    Frames(2);
    ASSERT_EQ(recorder.gestures.size(), 2u);
    // The gap shrinks from 800 - 200 = 600 px to 700 - 300 = 400 px.
    EXPECT_FLOAT_EQ(recorder.gestures[1].pinchScale, 400.0f / 600.0f);
}

struct MeasureCase {
    const char* name;
    std::vector<Finger> fingers;
    float pinchScale;
    float twistDegrees;
    Vector2 screenDelta;
};

TEST_F(PinchTest, MeasureGivesScaleTwistAndCentreMovement) {
    // Twist is the turn of the line from the first finger to the second: in the first row it goes
    // from (200, 0) to (0, 200), which is +90 degrees. In the last row the previous gap is zero,
    // so no ratio exists and the scale must stay 1, while the centre still moves by half of 3 px.
    const MeasureCase cases[] = {
        {"quarter turn counter-clockwise",
         {At({0, 0}, {-100, 0}, {0, -100}), At({0, 0}, {100, 0}, {0, 100})},
         1.0f,
         90.0f,
         {0, 0}},
        {"quarter turn clockwise",
         {At({0, 0}, {-100, 0}, {0, 100}), At({0, 0}, {100, 0}, {0, -100})},
         1.0f,
         -90.0f,
         {0, 0}},
        {"sliding together", {At({0, 0}, {0, 0}, {30, 40}), At({100, 0}, {100, 0}, {130, 40})}, 1.0f, 0.0f, {30, 40}},
        {"halving and turning", {At({0, 0}, {-100, 0}, {0, -50}), At({0, 0}, {100, 0}, {0, 50})}, 0.5f, 90.0f, {0, 0}},
        {"one finger", {At({0, 0}, {10, 10}, {20, 30})}, 1.0f, 0.0f, {10, 20}},
        {"fingers on one spot", {At({5, 5}, {5, 5}, {5, 5}), At({5, 5}, {5, 5}, {8, 5})}, 1.0f, 0.0f, {1.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Gesture g = Gesture::Measure(c.fingers);
        EXPECT_TRUE(std::isfinite(g.pinchScale) && std::isfinite(g.twistDegrees));
        EXPECT_NEAR(g.pinchScale, c.pinchScale, 1e-5f);
        // Floats near 90 lie about 7.6e-6 apart, so the tolerance is wider than for the scale.
        EXPECT_NEAR(g.twistDegrees, c.twistDegrees, 1e-4f);
        EXPECT_NEAR(g.screenDelta().x, c.screenDelta.x, 1e-5f);
        EXPECT_NEAR(g.screenDelta().y, c.screenDelta.y, 1e-5f);
    }
    // With no fingers there is nothing to average, and the result must be the neutral gesture.
    const Gesture none = Gesture::Measure({});
    EXPECT_EQ(none.pinchScale, 1.0f);
    EXPECT_EQ(none.screenCenter, Vector2(0, 0));
}

TEST_F(PinchTest, TheGestureListsOnlyTouchingFingers) {
    std::vector<std::size_t> sizes;
    auto sub = engine::Input::OnGesture.Subscribe([&](const Gesture& g) {
        sizes.push_back(g.fingers.size());
        for (const Finger& f : g.fingers)
            EXPECT_TRUE(f.isActive);
    });
    const auto a = script_->FingerDown({100, 100});
    script_->FingerDown({200, 200});
    // The delay of 1 lifts this finger in the second frame, giving sizes 2 and then 1.
    script_->FingerUp(a, 1);
    Frames(2);
    // Clear lifts the remaining finger, and frames without a touching finger must add no entry.
    script_->Clear();
    Frames(2);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 1}));
}

}  // namespace
