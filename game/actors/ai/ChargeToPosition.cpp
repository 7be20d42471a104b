/*
 * Drives an agent along a given direction by moving its transform directly, with the path follower
 * off until OnEnd. Each tick looks for a reason to end before it moves: time used up, an obstacle,
 * or the player touched. Time and obstacles give Success and contact with the player gives
 * Failure, so a tree can branch on the result. The two timers are copied at start, while
 * direction, speed and masks are read afresh as the charge goes on.
 */
#include "game/actors/ai/ChargeToPosition.h"

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"
#include "game/actors/utils/Turning.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

void ChargeToPosition::OnStart() {
    SwitchPathFollower(pathfinder.Value(), false);
    _remainingTime = timeToFinish.Value();
    _ignoreTime = ignoreObstaclesTime.Value();
    AIAgent* a = agent.Value();
    if (a == nullptr) return;
    a->SetLookDirection(chargeDirection.Value());
    if (AgentAnimator* animator = a->Animator())
        animator->PlayAnimation(chargingAnimation.Value(), kAttackLayer, nullptr, true);
}

engine::bt::TaskStatus ChargeToPosition::OnTick() {
    const AIAgent* a = agent.Value();
    // Time is checked before any hit, so a timeToFinish of 0 succeeds at once, without moving or
    // playing the effect.
    if (a == nullptr || _remainingTime <= 0.0f) return engine::bt::TaskStatus::Success;
    bool environmentHit = false;
    if (_ignoreTime > 0.0f) {
        // The grace time skips just the box test; FrontHit still looks ahead from the first tick.
        // With 0.25 s at 0.1 s a frame, three ticks skip the box and the fourth tests it.
        _ignoreTime -= FrameTime();
    } else {
        environmentHit = BoxOverlaps(obstacleMask.Value().value, false);
    }
    // Obstacles are judged before the player, so a tick that meets both ends in Success.
    if (FrontHit(*a) || environmentHit) {
        PlayHitEffect();
        return engine::bt::TaskStatus::Success;
    }
    if (BoxOverlaps(targetMask.Value().value, true)) {
        PlayHitEffect();
        return engine::bt::TaskStatus::Failure;
    }
    engine::Vector3 direction = chargeDirection.Value();
    // Flattened before it is normalised, so that a tilt costs no ground speed: (3, 4, 0) becomes
    // (1, 0, 0), and a speed of 10 at 0.1 s a frame moves the agent 1 unit.
    direction.y = 0.0f;
    engine::Transform& body = agent.Value()->transform();
    body.SetPosition(body.position() + engine::math::Normalized(direction) * chargeSpeed.Value() * FrameTime());
    _remainingTime -= FrameTime();
    return engine::bt::TaskStatus::Running;
}

// Also when aborted: the charge must not leave the agent unable to walk.
void ChargeToPosition::OnEnd() {
    SwitchPathFollower(pathfinder.Value(), true);
}

bool ChargeToPosition::FrontHit(const AIAgent& a) const {
    const engine::Collider* collider = a.Collider();
    // Without a collider the cast starts from the agent's own position.
    const engine::Vector3 centre = collider != nullptr ? collider->bounds().center : OwnPosition();
    engine::RaycastHit hit;
    return engine::Physics::SphereCast(centre, 0.3f, OwnForward(), hit, 0.5f, obstacleMask.Value().value);
}

bool ChargeToPosition::BoxOverlaps(int mask, bool playerOnly) const {
    const engine::Quaternion facing = Turning::LookAlong(OwnForward());
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapBox(OwnPosition(), engine::Vector3(0.5f), facing, mask);
    // Colliders on the task's own object are passed over: the box is centred there and would find
    // them whenever the mask includes their layer.
    if (!playerOnly) {
        for (const engine::Collider* c : found)
            if (&c->sceneObject() != &sceneObject()) return true;
        return false;
    }
    // The mask alone does not decide: the object that holds the collider must also carry the
    // Player component.
    for (const engine::Collider* c : found)
        if (c->sceneObject().GetComponent<Player>() != nullptr) return true;
    return false;
}

void ChargeToPosition::PlayHitEffect() const {
    const engine::Template* original = hitEffect.Value();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    PoolableVFX* effect = root != nullptr ? root->GetComponent<PoolableVFX>() : nullptr;
    // An unset effect, or a template whose root has no PoolableVFX, only means that nothing is
    // shown; the charge ends with the same status.
    if (effect == nullptr) return;
    if (PoolableVFX* vfx = PoolableVFX::CreateForGameplay(effect)) vfx->transform().SetPosition(OwnPosition());
}

void ChargeToPosition::Reflect(engine::bt::TaskBuilder<ChargeToPosition>& t) {
    t.Input("agent", &ChargeToPosition::agent)
        .Input("chargeDirection", &ChargeToPosition::chargeDirection)
        .Input("chargeSpeed", &ChargeToPosition::chargeSpeed)
        .Input("timeToFinish", &ChargeToPosition::timeToFinish)
        .Input("chargingAnimation", &ChargeToPosition::chargingAnimation)
        .Input("targetMask", &ChargeToPosition::targetMask)
        .Input("obstacleMask", &ChargeToPosition::obstacleMask)
        .Input("ignoreObstaclesTime", &ChargeToPosition::ignoreObstaclesTime)
        .Input("hitEffect", &ChargeToPosition::hitEffect)
        .Input("pathfinder", &ChargeToPosition::pathfinder);
}

namespace {
const engine::bt::TaskRegistrar<ChargeToPosition> registrar("ChargeToPosition");
}

}  // namespace vexa
