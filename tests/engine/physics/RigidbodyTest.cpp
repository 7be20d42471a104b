/*
 * Checks how a rigid body answers gravity, forces, impulses and explosions, and how it meets
 * colliders. A test places bodies or shapes, advances the world with Steps, then compares
 * velocity, position or ContactJournal entries with values worked out by hand. An assertion placed
 * before Steps sees what a call did at once; one placed after sees what the physics step made of
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::ForceMode;
using engine::Vector3;

class RigidbodyTest : public EngineFixture {
protected:
    // A frame is given exactly one fixed step's time, so n frames stand for n physics steps.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            Tick(engine::Time::fixedDeltaTime());
    }
    engine::Rigidbody* Body(const Vector3& at, float mass = 1.0f) {
        engine::SceneObject* o = engine::SceneObject::Create("Body");
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityOnTheFixedStep) {
    engine::Rigidbody* body = Body(Vector3(0.0f, 100.0f, 0.0f));
    // Rounded, since the float quotient can land just under a whole number and a plain cast would
    // then lose a step.
    const int steps = static_cast<int>(std::lround(1.0f / engine::Time::fixedDeltaTime()));
    Steps(steps);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(body->position().y, 100.0f - 0.5f * 9.81f, 0.15f);  // within one step of the exact fall
    EXPECT_FLOAT_EQ(body->position().x, 0.0f);
}

TEST_F(RigidbodyTest, KinematicOrGravityFreeBodiesKeepStill) {
    engine::Rigidbody* kinematic = Body(Vector3(0.0f, 10.0f, 0.0f));
    kinematic->SetIsKinematic(true);
    // The impulse must leave no trace, neither now nor saved up for the ten steps that follow.
    kinematic->AddForce(Vector3(0.0f, 100.0f, 0.0f), ForceMode::Impulse);
    engine::Rigidbody* floating = Body(Vector3(5.0f, 10.0f, 0.0f));
    floating->SetUseGravity(false);
    Steps(10);
    EXPECT_EQ(kinematic->position(), Vector3(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(floating->position(), Vector3(5.0f, 10.0f, 0.0f));
}

TEST_F(RigidbodyTest, ForceActsOverTheStepAndImpulseAtOnce) {
    engine::Rigidbody* pushed = Body(Vector3(0.0f), 2.0f);
    pushed->SetUseGravity(false);
    // A force of 10 on mass 2 accelerates by 5, so one step adds 5 times the step length to the
    // speed. Until that step runs the velocity stays zero.
    pushed->AddForce(Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(pushed->velocity(), Vector3(0.0f));
    Steps(1);
    EXPECT_NEAR(pushed->velocity().x, 5.0f * engine::Time::fixedDeltaTime(), 1e-5f);
    Steps(1);  // a force lasts one step
    EXPECT_NEAR(pushed->velocity().x, 5.0f * engine::Time::fixedDeltaTime(), 1e-5f);

    engine::Rigidbody* kicked = Body(Vector3(0.0f), 2.0f);
    // Here the velocity changes inside the call, by 10 / 2 = 5. Gravity is on, but no step runs
    // before the check, so y stays 0.
    kicked->AddForce(Vector3(0.0f, 0.0f, 10.0f), ForceMode::Impulse);
    EXPECT_EQ(kicked->velocity(), Vector3(0.0f, 0.0f, 5.0f));
}

struct ExplosionCase {
    const char* name;
    Vector3 body;
    float radius;
    float upwards;
    Vector3 velocity;  // after an impulse of 12 on a body of mass 2
};

class ExplosionForceTest : public RigidbodyTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionForceTest, PushesAwayFallingOffToTheRadius) {
    engine::Rigidbody* body = Body(GetParam().body, 2.0f);
    // Read back with no step in between, the velocity holds the push alone, without gravity. Full
    // strength gives 12 / 2 = 6.
    body->AddExplosionForce(12.0f, Vector3(0.0f), GetParam().radius, GetParam().upwards, ForceMode::Impulse);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, GetParam().velocity.x, 1e-4f);
    EXPECT_NEAR(v.y, GetParam().velocity.y, 1e-4f);
    EXPECT_NEAR(v.z, GetParam().velocity.z, 1e-4f);
}

// A radius of 0 means no fall-off. Otherwise the speed is 6 * (1 - distance / radius): 3 at
// distance 2 of 4, and 0 at distance 5 rather than a pull inwards. At the centre there is no
// direction to push in, so up is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionForceTest,
    ::testing::Values(ExplosionCase{"NoFallOffWithoutRadius", Vector3(3.0f, 0.0f, 0.0f), 0.0f, 0.0f, Vector3(6, 0, 0)},
                      ExplosionCase{"HalfWayLosesHalf", Vector3(0.0f, 0.0f, 2.0f), 4.0f, 0.0f, Vector3(0, 0, 3)},
                      ExplosionCase{"BeyondTheRadiusUntouched", Vector3(5.0f, 0.0f, 0.0f), 4.0f, 0.0f, Vector3(0)},
                      // Lowering the centre by 1 tilts a push from 1 away by 45 degrees.
                      ExplosionCase{"UpwardsModifierLifts", Vector3(1.0f, 0.0f, 0.0f), 0.0f, 1.0f,
                                    Vector3(6.0f / std::sqrt(2.0f), 6.0f / std::sqrt(2.0f), 0.0f)},
                      ExplosionCase{"AtTheCentreGoesUp", Vector3(0.0f), 4.0f, 0.0f, Vector3(0, 6, 0)}),
    [](const ::testing::TestParamInfo<ExplosionCase>& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, LandsOnTheGroundAndReportsTheCollisionOnce) {
    // The box is 1 high around y = -0.5, so its top lies at 0 and a ball of radius 0.5 rests with
    // its centre at 0.5.
    engine::SceneObject* ground = MakeBox("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    auto* groundJournal = ground->AddComponent<ContactJournal>();
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f, 2.0f, 0.0f), 0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    auto* ballJournal = ball->AddComponent<ContactJournal>();
    Steps(100);
    EXPECT_NEAR(body->position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.3f);
    EXPECT_EQ(ballJournal->entries, std::vector<std::string>{"CollisionEnter Ground"});
    EXPECT_EQ(groundJournal->entries, std::vector<std::string>{"CollisionEnter Ball"});

    body->AddForce(Vector3(0.0f, 10.0f, 0.0f), ForceMode::Impulse);
    Steps(5);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(ballJournal->entries, (std::vector<std::string>{"CollisionEnter Ground", "CollisionExit Ground"}));
}

TEST_F(RigidbodyTest, WithoutDetectCollisionsItFallsThrough) {
    MakeBox("Ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f, 2.0f, 0.0f), 0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetDetectCollisions(false);
    auto* journal = ball->AddComponent<ContactJournal>();
    Steps(100);
    EXPECT_LT(body->position().y, -5.0f);
    EXPECT_TRUE(journal->entries.empty());
}

TEST_F(RigidbodyTest, AColliderWhoseBodyIsDestroyedStaysStillAndStillTriggers) {
    engine::SceneObject* zone = MakeSphere("Zone", Vector3(0.0f, 2.0f, 0.0f), 1.0f, 0, true);
    auto* journal = zone->AddComponent<ContactJournal>();
    engine::SceneObject* ball = MakeSphere("Ball", Vector3(0.0f, 2.0f, 0.0f), 0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    Steps(1);
    // Destroy takes effect at the end of the frame, so the first of the next three steps still has
    // the body and the other two see a bare collider. The overlap carries on across that change,
    // with no Exit and no second Enter.
    engine::Object::Destroy(body);
    Steps(3);
    EXPECT_EQ(ball->transform().position(), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"Enter Ball", "Stay Ball", "Stay Ball", "Stay Ball"}));
}

}  // namespace
}  // namespace vexa::test
