/*
 * Moves a capsule by sweeping it through the physics world instead of simulating it. SimpleMove
 * turns a speed and the gathered fall speed into one frame's motion for Move, which sweeps up,
 * across and down, then writes the transform, the velocity and the grounded flag. That flag feeds
 * the next call: it decides whether Move may climb a step and whether SimpleMove starts its fall
 * afresh. Each sweep goes through SweepOnce, with ControllerSweep choosing the hit that counts.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderNative.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

// The gap kept between the capsule and what it stands on or slides along, so the next sweep starts clear.
constexpr float kSkin = 0.01f;
// Sideways sweeps per attempt; motion still left after the last one is dropped.
constexpr int kSlideIterations = 4;
// Shorter moves count as none, which also keeps SweepOnce from dividing by a zero length.
constexpr float kMinMove = 1e-5f;

// The first non-trigger collider the controller would hit, surfaces it moves away from or along ignored.
struct ControllerSweep : btCollisionWorld::ConvexResultCallback {
    const Collider* self = nullptr;
    btVector3 dir{0, 0, 0};
    bool found = false;
    float fraction = 2.0f;
    std::uint64_t id = 0;
    Vector3 normal{0.0f};
    Vector3 point{0.0f};
    // Replaces Bullet's own group and mask test. Triggers and colliders on the same scene object
    // are passed through, and an exclusion set on either side is enough to skip the pair.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c = PhysicsWorld::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (c == nullptr || c == self || c->isTrigger()) return false;
        if (&c->sceneObject() == &self->sceneObject()) return false;
        return !self->excludeLayers().Contains(c->sceneObject().layer()) &&
               !c->excludeLayers().Contains(self->sceneObject().layer());
    }
    // Returns the closest fraction unchanged, so Bullet does not cull farther candidates and the
    // choice is made here. Of two hits at the same fraction the lower id wins, whatever order they
    // are reported in.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // The normal must point against the motion. Walking over a flat floor gives a dot product
        // of 0, so the floor does not block the step.
        if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;
        // Not null here, as needsCollision turned such objects away.
        const Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject);
        if (found && (r.m_hitFraction > fraction || (r.m_hitFraction == fraction && c->id() > id)))
            return m_closestHitFraction;
        found = true;
        fraction = r.m_hitFraction;
        id = c->id();
        normal = math::Normalized(PhysicsWorld::FromBt(n));
        point = PhysicsWorld::FromBt(r.m_hitPointLocal);
        return m_closestHitFraction;
    }
};

// With no hit, `moved` is the whole delta, or zero when the delta was too short to sweep; normal
// and point then mean nothing.
struct SweepResult {
    Vector3 moved{0.0f};
    bool hit = false;
    Vector3 normal{0.0f};
    Vector3 point{0.0f};
};

// Moves the capsule's centre from `from` by up to `delta`, stopping kSkin short of the first hit.
SweepResult SweepOnce(const CharacterController& self, const btConvexShape& shape, const Quaternion& rotation,
                      const Vector3& from, const Vector3& delta) {
    SweepResult result;
    const float length = glm::length(delta);
    if (length < kMinMove) return result;
    const Vector3 dir = delta / length;
    ControllerSweep cb;
    cb.self = &self;
    cb.dir = PhysicsWorld::ToBt(dir);
    // Looks one skin past the end, so a surface just beyond the target still keeps its gap.
    const float reach = length + kSkin;
    const btTransform a(PhysicsWorld::ToBt(rotation), PhysicsWorld::ToBt(from));
    const btTransform b(PhysicsWorld::ToBt(rotation), PhysicsWorld::ToBt(from + dir * reach));
    PhysicsWorld::Instance().world().convexSweepTest(&shape, a, b, cb);
    if (!cb.found) {
        result.moved = delta;
        return result;
    }
    result.hit = true;
    result.normal = cb.normal;
    result.point = cb.point;
    // The fraction is of `reach`, not `length`: for a move of 1, a hit at 0.5 lies 0.505 away and
    // the capsule moves 0.495. The lower bound keeps a capsule already within the skin from being
    // pushed backwards.
    result.moved = dir * std::clamp(cb.fraction * reach - kSkin, 0.0f, length);
    return result;
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    MarkShapeDirty();
}

void CharacterController::SetHeight(float height) {
    height_ = std::fabs(height);
    MarkShapeDirty();
}

ColliderShape CharacterController::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.direction = 1;
    // The wider horizontal scale sets the radius; the height is then kept at no less than two
    // radii.
    s.radius = radius_ * std::max(lossyScale.x, lossyScale.z);
    s.height = std::max(height_ * lossyScale.y, s.radius * 2.0f);
    return s;
}

void CharacterController::Move(const Vector3& motion) {
    if (!isActiveAndEnabled()) {
        // An early return leaves position, velocity and the grounded flag as they were.
        Log::WarningOnce("CharacterController.Move", "Move was called on an inactive or disabled character controller.",
                         this);
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncAll();
    // Must come before the cached centre, rotation and world height are read below.
    PhysicsWorld::Sync(*this);
    const ColliderNative& n = PhysicsWorld::NativeOf(*this);
    const btConvexShape& shape = *n.shape;
    const Vector3 start = n.center;
    // Lowest point of the capsule before the move; step heights are measured from it in both
    // attempts.
    const float foot = start.y - n.world.height * 0.5f;
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const bool walking = glm::length(horizontal) > kMinMove;
    // The setter stores any angle, so it is bounded here. A limit of 45 gives about 0.707, and a
    // normal with a smaller y is steeper.
    const float cosLimit = std::cos(glm::radians(std::clamp(slopeLimit_, 0.0f, 90.0f)));

    // Up by `climb` (and any upward motion), across with sliding, then down onto what is below.
    struct Outcome {
        Vector3 at;
        bool grounded = false;
        // Stays 0 when nothing was hit, so read it only with `grounded`.
        float landing = 0.0f;  // height of the point landed on
    };
    // Starts from `start` and changes no member, so it can be run again with another climb.
    auto attempt = [&](float climb) {
        Outcome out{start};
        const SweepResult up =
            SweepOnce(*this, shape, n.rotation, out.at, Vector3(0.0f, std::max(motion.y, 0.0f) + climb, 0.0f));
        out.at += up.moved;
        // The part of the climb a ceiling allowed: if 0.3 was asked and 0.1 was free, only 0.1 is
        // taken back below. It is negative when the upward motion itself was blocked.
        const float raised = up.moved.y - std::max(motion.y, 0.0f);
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
            const SweepResult step = SweepOnce(*this, shape, n.rotation, out.at, remaining);
            out.at += step.moved;
            if (!step.hit) break;
            remaining -= step.moved;
            // Too steep, or an edge higher than a step: slide along it as along a wall.
            Vector3 wall = step.normal;
            if (wall.y < cosLimit || step.point.y > foot + stepOffset_ + kSkin)
                wall = math::Normalized(Vector3(wall.x, 0.0f, wall.z));
            // Removes the part going into the surface. On a walkable 45 degree slope a remaining
            // (1, 0, 0) becomes (0.5, 0.5, 0), so the capsule follows the slope up; a flattened
            // wall normal adds no height.
            remaining -= wall * glm::dot(remaining, wall);
        }
        // Undoes the climb and adds any downward motion; height gained along a slope is kept.
        const float drop = std::max(raised, 0.0f) + std::max(-motion.y, 0.0f);
        SweepResult down = SweepOnce(*this, shape, n.rotation, out.at, Vector3(0.0f, -drop, 0.0f));
        out.at += down.moved;
        // SweepOnce reports no hit for so short a drop. The probe reaches 0.02, past the 0.01 skin
        // the capsule rests on, and its movement is discarded.
        if (!down.hit && drop < kMinMove) {
            // Standing still: probe just below for the ground.
            down = SweepOnce(*this, shape, n.rotation, out.at, Vector3(0.0f, -2.0f * kSkin, 0.0f));
            down.moved = Vector3(0.0f);
        }
        out.grounded = down.hit && down.normal.y > 0.0f;
        out.landing = down.point.y;
        return out;
    };
    // Only a walker grounded after its last move climbs, so one in the air is not lifted onto
    // ledges. With the foot at 0 and a step of 0.3, landing above 0.32 causes the second attempt.
    Outcome outcome = attempt(walking && isGrounded_ ? stepOffset_ : 0.0f);
    // The rounded bottom would ride up an edge taller than a step: walk into it without the climb instead.
    if (walking && isGrounded_ && outcome.grounded && outcome.landing > foot + stepOffset_ + 2.0f * kSkin)
        outcome = attempt(0.0f);
    const Vector3 at = outcome.at;
    isGrounded_ = outcome.grounded;

    const float dt = Time::deltaTime();
    // Taken from the distance really covered, so a blocked move shows as a lower speed; a zero
    // frame time gives zero.
    velocity_ = dt > 0.0f ? (at - start) / dt : Vector3(0.0f);
    // Adds the difference because the capsule's centre need not be the transform's position.
    transform().SetPosition(transform().position() + (at - start));
    PhysicsWorld::Sync(*this);
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    fallSpeed_ = isGrounded_ ? 0.0f : fallSpeed_;
    // Gravity is added even on the ground, so there is a small drop to find the floor with: at -10
    // and 0.02 s the speed is -0.2 and the drop 0.004.
    fallSpeed_ += Physics::gravity().y * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded_) fallSpeed_ = 0.0f;
    return isGrounded_;
}

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
    t.Base<Collider>();
    t.Property("radius", &CharacterController::radius, &CharacterController::SetRadius)
        .Property("height", &CharacterController::height, &CharacterController::SetHeight)
        .Property("slopeLimit", &CharacterController::slopeLimit, &CharacterController::SetSlopeLimit)
        .Property("stepOffset", &CharacterController::stepOffset, &CharacterController::SetStepOffset);
}

namespace {
const TypeRegistrar<CharacterController> registrar("CharacterController");
}

}  // namespace engine
