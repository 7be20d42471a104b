// Turning a preview model by drags: the angles each drag writes, the limits, a model facing away, auto-rotation and
// the return after release, in a running and in a paused game.
#include "framework/scene/RotatingElement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/GameTime.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Vector2;
using engine::Vector3;

// How far apart two angles are, the short way round.
float AngleGap(float a, float b) {
    // Angles read back from a transform may come as 350 where -10 was meant. For those two the
    // difference is 360, the remainder 0 and the gap 0; for 359.98 and 0 it is the smaller of
    // 359.98 and 0.02.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// Each angle within 0.05 degrees of the one expected, the short way round.
testing::AssertionResult SameAngles(const Vector3& actual, const Vector3& expected) {
    if (AngleGap(actual.x, expected.x) < 0.05f && AngleGap(actual.y, expected.y) < 0.05f &&
        AngleGap(actual.z, expected.z) < 0.05f)
        return testing::AssertionSuccess();
    // Carries both sets of angles, so a failed check shows how far off the turn was.
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") want ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

class RotatingElementTest : public EngineFixture {
protected:
    // The model and the holder of the component are separate objects, so switching the holder off
    // and on leaves the model active. The holder starts inactive, letting a test set speeds and
    // limits before Activate wakes the component, which then finds the rest angles already in
    // place. Each call replaces the model that Angles reads.
    RotatingElement* Make(const Vector3& rest, bool horizontal = true, bool vertical = false) {
        model = engine::SceneObject::Create("Model");
        model->transform().SetLocalEulerAngles(rest);
        engine::SceneObject* holder = engine::SceneObject::Create("Preview", nullptr, false);
        auto* element = holder->AddComponent<RotatingElement>();
        element->_target = &model->transform();
        element->_allowHorizontal = horizontal;
        element->_allowVertical = vertical;
        return element;
    }
    void Activate(RotatingElement& element) { element.sceneObject().SetActive(true); }
    // Runs a whole drag with no frame in between, so only the handlers move the model. The same
    // event data goes to all of them, and still holds the last delta when the drag ends.
    void Drag(RotatingElement& element, std::initializer_list<Vector2> deltas) {
        engine::PointerEventData data;
        element.OnBeginDrag(data);
        for (const Vector2& d : deltas) {
            data.delta = d;
            element.OnDrag(data);
        }
        element.OnEndDrag(data);
    }
    Vector3 Angles() const { return model->transform().localEulerAngles(); }
    // `seconds` of frames of 1/100 s.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01); }

    engine::SceneObject* model = nullptr;
};

TEST_F(RotatingElementTest, ADragTurnsByItsPixelsAndSpeed) {
    // Dragging left turns the model by a positive angle about y, dragging up by a positive angle
    // about x. In the second row 40 pixels at speed 0.5 give -20; in the fourth, 5 pixels at speed
    // 2 give 10 and -10. Movement along an axis that is not allowed is dropped.
    const struct {
        bool horizontal, vertical;
        float speed;
        Vector2 delta;
        Vector3 angles;
    } cases[] = {
        {true, false, 1.0f, {-20.0f, 10.0f}, {0.0f, 20.0f, 0.0f}},
        {true, false, 0.5f, {40.0f, 10.0f}, {0.0f, -20.0f, 0.0f}},
        {false, true, 1.0f, {-20.0f, 10.0f}, {10.0f, 0.0f, 0.0f}},
        {true, true, 2.0f, {5.0f, 5.0f}, {10.0f, -10.0f, 0.0f}},
        {false, false, 1.0f, {50.0f, 50.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        RotatingElement* element = Make(Vector3(0.0f), c.horizontal, c.vertical);
        element->_rotationSpeed = c.speed;
        Activate(*element);
        Drag(*element, {c.delta});
        EXPECT_TRUE(SameAngles(Angles(), c.angles));
    }
}

TEST_F(RotatingElementTest, TheLimitStopsTheAccumulatedAngleOnEitherSide) {
    RotatingElement* element = Make(Vector3(0.0f));
    element->_limitHorizontal = 30.0f;
    Activate(*element);
    // The angle goes to 20, then would reach 40 and is stopped at 30, and the last large delta
    // leaves it there.
    Drag(*element, {{-20.0f, 0.0f}, {-20.0f, 0.0f}, {-200.0f, 0.0f}});
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 30.0f, 0.0f)));
    engine::PointerEventData data;
    element->OnBeginDrag(data);
    // Read back as 30, the angle starts the next drag there and runs down past 0 to the far limit.
    for (float dx : {20.0f, 20.0f, 400.0f}) {
        data.delta = Vector2(dx, 0.0f);
        element->OnDrag(data);
    }
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, -30.0f, 0.0f)));
}

TEST_F(RotatingElementTest, AModelFacingAwayTurnsTheOtherWayVertically) {
    // The values sit on both sides of each edge: 90 and 270 themselves count as facing away, 89
    // and 271 do not.
    for (const float rest : {0.0f, 89.0f, 90.0f, 180.0f, 270.0f, 271.0f}) {
        SCOPED_TRACE(rest);
        RotatingElement* element = Make(Vector3(0.0f, rest, 0.0f), false, true);
        Activate(*element);
        Drag(*element, {{0.0f, 10.0f}});
        const bool away = rest >= 90.0f && rest <= 270.0f;
        EXPECT_TRUE(SameAngles(Angles(), Vector3(away ? -10.0f : 10.0f, rest, 0.0f)));
    }
}

TEST_F(RotatingElementTest, AReleaseNudgesOnThenReturnsToRestEvenWhilePaused) {
    // Both passes expect the same angles at the same moments, so the delay and the tweens cannot
    // run on scaled time.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        GameTime::SetTimeScale(timeScale);
        RotatingElement* element = Make(Vector3(0.0f, 10.0f, 0.0f));
        element->_resetAfterRelease = true;
        Activate(*element);
        // From rest at 10 the two deltas add 30 and 10, which gives 50. The last one, 10, is what
        // the release adds again.
        Drag(*element, {{-30.0f, 0.0f}, {-10.0f, 0.0f}});
        EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 50.0f, 0.0f)));
        // Stops one frame short of the 0.3 s delay, so nothing may have moved yet.
        Run(0.29f);
        EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 50.0f, 0.0f))) << "the delay";
        // The first hundredth finishes the delay and the next 0.35 s are the nudge, from 50 to 60.
        Run(0.01f + 0.35f);
        EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 60.0f, 0.0f))) << "on by the last delta";
        // The return takes 0.75 s and goes to the authored 10, not to 0.
        Run(0.75f);
        EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 10.0f, 0.0f))) << "back at rest";
        EXPECT_FALSE(element->rotating());
    }
}

TEST_F(RotatingElementTest, AutoRotationRunsOnRealTimeAndPausesForADrag) {
    GameTime::SetTimeScale(0.0f);
    RotatingElement* element = Make(Vector3(0.0f), true, false);
    element->_autoRotateHorizontal = true;
    element->_autoRotateHorizontalSpeed = 30.0f;
    Activate(*element);
    // 100 frames of 0.01 s at 30 degrees a second give 30 degrees, although the game's time scale
    // is 0.
    Run(1.0f);
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 30.0f, 0.0f)));
    engine::PointerEventData data;
    element->OnBeginDrag(data);
    // No drag movement is sent; beginning the drag is enough to hold the rotation.
    Run(1.0f);
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 30.0f, 0.0f))) << "held by the finger";
    element->OnEndDrag(data);
    // It goes on from 30 without making up for the second it was held.
    Run(1.0f);
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 60.0f, 0.0f)));
}

TEST_F(RotatingElementTest, TheReturnWithAutoRotationCarriesOnFromWhereItWas) {
    RotatingElement* element = Make(Vector3(0.0f), true, false);
    element->_resetAfterRelease = true;
    element->_autoRotateHorizontal = true;
    element->_autoRotateHorizontalSpeed = 20.0f;
    Activate(*element);
    Drag(*element, {{-40.0f, 0.0f}});
    // 40, then 80 after the nudge, then 80 + 20 × 0.75 at the end of the return; auto-rotation adds its own turn on
    // top while the tweens run, so only the end of the return is exact.
    Run(0.3f + 0.35f + 0.75f);
    element->_autoRotateHorizontal = false;
    // While auto-rotation is on, the return does not aim at the rest angle 0. It ends at 80 + 15 =
    // 95, where 15 is 20 degrees a second over 0.75 s.
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 95.0f, 0.0f)));
}

TEST_F(RotatingElementTest, EnablingPutsTheModelBackAndStopsTheReturn) {
    RotatingElement* element = Make(Vector3(0.0f, 10.0f, 0.0f));
    element->_resetAfterRelease = true;
    Activate(*element);
    Drag(*element, {{-30.0f, 0.0f}});
    // Past the 0.3 s delay and 0.2 s into the nudge of 0.35 s, so a tween is in progress when the
    // holder is switched off.
    Run(0.5f);
    element->sceneObject().SetActive(false);
    element->sceneObject().SetActive(true);
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 10.0f, 0.0f)));
    // Longer than the 0.15 s of nudge and 0.75 s of return that were left, so a tween that
    // survived would have moved the model by now.
    Run(2.0f);
    EXPECT_TRUE(SameAngles(Angles(), Vector3(0.0f, 10.0f, 0.0f))) << "no tween left to move it";
}

TEST_F(RotatingElementTest, WithoutATargetNothingHappens) {
    // Active from the start and with no target, so both the drag handlers and the frames with
    // auto-rotation run without a model. Getting to the end is the whole check.
    engine::SceneObject* holder = engine::SceneObject::Create("Preview");
    auto* element = holder->AddComponent<RotatingElement>();
    element->_autoRotateHorizontal = true;
    Drag(*element, {{10.0f, 10.0f}});
    Run(0.1f);
    SUCCEED();
}

}  // namespace
}  // namespace vexa::test
