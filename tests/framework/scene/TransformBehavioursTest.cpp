// The small transform components against a scene: steady rotation on game or real time, a fixed world rotation,
// a camera-facing billboard and a scale cap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/GameTime.h"
#include "framework/scene/Billboard.h"
#include "framework/scene/ConstantRotation.h"
#include "framework/scene/ConstantRotationMultiTarget.h"
#include "framework/scene/FixedRotation.h"
#include "framework/scene/MaxScaleLimit.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Puts one small component at a time on an object, runs frames and compares the transform with a
// result worked out by hand. Rotations are compared as quaternions and the sign of the dot product
// is dropped, because q and -q are the same rotation. The bound lets through a difference of about
// half a degree. Run splits time into hundredths of a second, so a speed in degrees per second can
// be read as the total after one second. Where a parent, camera or scale is changed, a tick must
// follow before the check, as the components act during the frame.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    return std::fabs(glm::dot(a, b)) > 0.99999f;
}

class TransformBehavioursTest : public EngineFixture {
protected:
    // `seconds` in frames of 1/100 s.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds * 100.0f)), 0.01); }
};

TEST_F(TransformBehavioursTest, ConstantRotationTurnsItsOwnTransformOnTheChosenClock) {
    // The two passes differ only in the clock, with the same speed and the same frames.
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        GameTime::SetTimeScale(0.5f);
        engine::SceneObject* wheel = engine::SceneObject::Create("Wheel");
        auto* rotation = wheel->AddComponent<ConstantRotation>();
        rotation->rotation = Vector3(0.0f, 40.0f, 0.0f);
        rotation->useUnscaledDelta = unscaled;
        Run(1.0f);
        // One second at 40 degrees a second gives 40 on real time and 20 at half speed.
        const float turned = unscaled ? 40.0f : 20.0f;
        EXPECT_TRUE(SameRotation(wheel->transform().localRotation(), engine::math::Euler(Vector3(0, turned, 0))))
            << wheel->transform().localEulerAngles().y;
        // With game time stopped, the scaled wheel stays at 20, while the unscaled one goes on
        // from 40 to 80.
        GameTime::SetTimeScale(0.0f);
        Run(1.0f);
        const float paused = unscaled ? turned + 40.0f : turned;
        EXPECT_TRUE(SameRotation(wheel->transform().localRotation(), engine::math::Euler(Vector3(0, paused, 0))));
        // The old wheel goes and the scale is put back at the end of each pass, so the last pass
        // does not leave the clock at 0.
        engine::Object::Destroy(wheel);
        GameTime::SetTimeScale(1.0f);
    }
}

TEST_F(TransformBehavioursTest, ConstantRotationTurnsAnAuthoredTargetInItsLocalSpace) {
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    // The tilted parent keeps the blade's local z axis apart from the world's. A turn about the
    // world axis would leave a different local rotation and fail the check.
    parent->transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    engine::SceneObject* blade = engine::SceneObject::Create("Blade", &parent->transform());
    auto* rotation = engine::SceneObject::Create("Motor")->AddComponent<ConstantRotation>();
    rotation->target = &blade->transform();
    rotation->rotation = Vector3(0.0f, 0.0f, 90.0f);
    Run(1.0f);
    EXPECT_TRUE(SameRotation(blade->transform().localRotation(), engine::math::Euler(Vector3(0, 0, 90))));
    // The quaternion is written w first, so this is no rotation at all. With a target set, the
    // component's own object must not turn.
    EXPECT_TRUE(SameRotation(rotation->transform().localRotation(), Quaternion(1, 0, 0, 0))) << "the motor stays";
}

TEST_F(TransformBehavioursTest, MultiTargetTurnsEachLiveTargetAndRemovesItselfWithoutTargets) {
    auto* none = engine::SceneObject::Create("None")->AddComponent<ConstantRotationMultiTarget>();
    // The component is expected to remove itself, which would leave the plain pointer dangling;
    // the reference can still be asked afterwards.
    engine::Ref<ConstantRotationMultiTarget> noneRef(none);
    engine::SceneObject* a = engine::SceneObject::Create("A");
    engine::SceneObject* b = engine::SceneObject::Create("B");
    auto* multi = engine::SceneObject::Create("Multi")->AddComponent<ConstantRotationMultiTarget>();
    multi->rotation = Vector3(10.0f, 0.0f, 0.0f);
    // Filled before any frame runs, since a component left without targets removes itself, as the
    // first one does.
    multi->targets = {&a->transform(), &b->transform()};
    Run(0.5f);
    // Only one of the two targets goes, halfway through, and its entry stays in the list. The
    // component has to carry on with the other, which still gets its full 10 × (0.5 + 0.5) = 10
    // degrees.
    engine::Object::Destroy(b);
    Run(0.5f);
    EXPECT_TRUE(noneRef.IsNull());
    EXPECT_TRUE(SameRotation(a->transform().localRotation(), engine::math::Euler(Vector3(10, 0, 0))));
}

TEST_F(TransformBehavioursTest, FixedRotationHoldsTheWorldRotationUnderATurningParent) {
    engine::SceneObject* parent = engine::SceneObject::Create("Caster");
    engine::SceneObject* shadow = engine::SceneObject::Create("Shadow", &parent->transform());
    auto* fixed = shadow->AddComponent<FixedRotation>();
    fixed->SetFixedRotation(Vector3(90.0f, 0.0f, 0.0f));
    for (const float y : {0.0f, 45.0f, 200.0f}) {
        // The parent turns about y and leans by 30 about z, so holding the world rotation takes a
        // different local rotation at each step.
        parent->transform().SetLocalEulerAngles(Vector3(0.0f, y, 30.0f));
        Tick();
        EXPECT_TRUE(SameRotation(shadow->transform().rotation(), engine::math::Euler(Vector3(90, 0, 0)))) << y;
    }
}

TEST_F(TransformBehavioursTest, ABillboardTakesTheCamerasRotationWithOrWithoutItsOwn) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    // The billboard is handed no camera and has to find this one itself, so the tag is set before
    // any label wakes.
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform().SetLocalEulerAngles(Vector3(30.0f, 60.0f, 0.0f));
    const Quaternion authored = engine::math::Euler(Vector3(0.0f, 0.0f, 45.0f));
    for (const bool ignore : {true, false}) {
        engine::SceneObject* label = engine::SceneObject::Create("Label", nullptr, false);
        // The label is still inactive, so its authored rotation and the flag are both in place
        // when the billboard wakes.
        label->transform().SetRotation(authored);
        label->AddComponent<Billboard>()->_ignoreOriginalRotation = ignore;
        label->SetActive(true);
        Tick();
        const Quaternion look = cam->transform().rotation();
        // The camera's rotation comes first and the authored roll of 45 degrees is applied within
        // it, so the label faces as the camera does but stays tilted. The other order would give a
        // different rotation.
        EXPECT_TRUE(SameRotation(label->transform().rotation(), ignore ? look : look * authored)) << ignore;
    }
}

TEST_F(TransformBehavioursTest, MaxScaleLimitCapsOnlyTheLimitedAxes) {
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    auto* limit = crate->AddComponent<MaxScaleLimit>();
    limit->limitX = true;
    limit->maxX = 2.0f;
    limit->limitZ = true;
    limit->maxZ = 0.5f;
    // Only x is over its cap: 3 becomes 2. y has no limit and keeps its 3, and z at 0.25 is under
    // 0.5 and must not be raised to it.
    crate->transform().SetLocalScale(Vector3(3.0f, 3.0f, 0.25f));
    Tick();
    EXPECT_EQ(crate->transform().localScale(), Vector3(2.0f, 3.0f, 0.25f));
    // A second change shows that the cap is applied again on later frames. Now x is under its
    // limit and stays at 1, y stays at 9, and z is cut from 4 to 0.5.
    crate->transform().SetLocalScale(Vector3(1.0f, 9.0f, 4.0f));
    Tick();
    EXPECT_EQ(crate->transform().localScale(), Vector3(1.0f, 9.0f, 0.5f));
}

}  // namespace
}  // namespace vexa::test
