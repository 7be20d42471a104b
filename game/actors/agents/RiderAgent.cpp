/*
 * Plays out a rider's death. OnDeath stops the behaviour tree and starts the death clip; Update
 * then counts down the clip length that Start read and fires the authored events once. The
 * countdown is the rider's own, on frame time, and does not ask the animator whether the clip has
 * ended.
 */
#include "game/actors/agents/RiderAgent.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipTransition.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/animation/Animation.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void RiderAgent::Register(engine::Component& registryObject) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Register<RiderAgent>(&registryObject);
}

void RiderAgent::Unregister(engine::Component& registryObject) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance())
        registry->Unregister<RiderAgent>(&registryObject);
}

void RiderAgent::Start() {
    const Animation* death = _deathAnimation.Get();
    const engine::ClipTransition* transition = death != nullptr ? death->GetClip() : nullptr;
    const engine::AnimationClip* clip = transition != nullptr ? transition->Clip.Get() : nullptr;
    // An animation without a clip leaves the time at 0, so the events fire on the first Update
    // after death; with no animation at all they do not fire.
    if (clip != nullptr) _deathAnimationRemaining = clip->length;
}

void RiderAgent::Update() {
    if (IsAlive() || _deathAnimation.IsNull() || _afterDeathInvoked) return;
    // A clip of 1 s at 0.4 s a frame leaves 0.6, 0.2, then -0.2, and the events fire in that third
    // frame.
    if (_deathAnimationRemaining > 0.0f) _deathAnimationRemaining -= engine::Time::deltaTime();
    if (_deathAnimationRemaining > 0.0f) return;
    _afterDeathInvoked = true;
    _afterDeathAnimation.Invoke();
}

void RiderAgent::OnDeath(const IAttackInfoProvider& attack) {
    AIAgent::OnDeath(attack);
    if (engine::bt::BehaviorTree* tree = BehaviorTree()) tree->DisableBehavior();
    if (AgentAnimator* animator = Animator()) {
        // Stopping comes first; the other way round it would stop the death clip too.
        animator->StopAllAnimations();
        animator->PlayAnimation(_deathAnimation.Get(), kDeathLayer, nullptr, false);
    }
}

void RiderAgent::Reflect(engine::TypeBuilder<RiderAgent>& t) {
    t.Base<AIAgent>()
        .Field("_deathAnimation", &RiderAgent::_deathAnimation)
        .Field("_afterDeathAnimation", &RiderAgent::_afterDeathAnimation);
}

namespace {
const engine::TypeRegistrar<RiderAgent> registrar("RiderAgent");
}

}  // namespace vexa
