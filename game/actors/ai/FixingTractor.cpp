/*
 * Holds the agent in place between start and end while a countdown runs and each tick probes for
 * the player. Start switches the path follower off and end switches it back on, so the two must
 * stay paired. Running out of time and noticing the player both return Success, so the result does
 * not tell them apart.
 */
#include "game/actors/ai/FixingTractor.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"

namespace vexa {

// Without an agent or animator no clip plays, but the countdown and the player probe still go on.
void FixingTractor::PlayOneShot(const Animation* animation) const {
    AIAgent* a = agent.Value();
    if (AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr)
        animator->PlayAnimation(animation, kOneShotLayer, nullptr, true);
}

void FixingTractor::OnStart() {
    _remainingTime = timeToStop.Value();
    SwitchPathFollower(pathfinder.Value(), false);
    PlayOneShot(fixAnimation.Value());
}

// The component is looked up on the collider's own scene object. The default mask of 64 is 1 << 6,
// so it selects layer 6.
bool FixingTractor::PlayerInReach() const {
    const std::vector<engine::Collider*> near =
        engine::Physics::OverlapSphere(OwnPosition(), attackRangeThreshold.Value(), _layerMask);
    return !near.empty() && near.front()->sceneObject().GetComponent<Player>() != nullptr;
}

engine::bt::TaskStatus FixingTractor::OnTick() {
    // The test is strict: a time of exactly 0 still gets one probe, goes negative, and succeeds on
    // the next tick.
    if (_remainingTime < 0.0f) return engine::bt::TaskStatus::Success;
    if (!PlayerInReach()) {
        _remainingTime -= FrameTime();
        return engine::bt::TaskStatus::Running;
    }
    // The surprise replaces the fixing clip on the one-shot layer; the end leaves it playing.
    PlayOneShot(surpriseAnimation.Value());
    return engine::bt::TaskStatus::Success;
}

void FixingTractor::OnEnd() {
    AIAgent* a = agent.Value();
    if (AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr) animator->StopAnimation(fixAnimation.Value());
    SwitchPathFollower(pathfinder.Value(), true);
}

void FixingTractor::Reflect(engine::bt::TaskBuilder<FixingTractor>& t) {
    t.Input("agent", &FixingTractor::agent)
        .Input("fixAnimation", &FixingTractor::fixAnimation)
        .Input("surpriseAnimation", &FixingTractor::surpriseAnimation)
        .Input("pathfinder", &FixingTractor::pathfinder)
        .Input("timeToStop", &FixingTractor::timeToStop)
        .Input("attackRangeThreshold", &FixingTractor::attackRangeThreshold)
        .Field("layerMask", &FixingTractor::_layerMask);
}

namespace {
const engine::bt::TaskRegistrar<FixingTractor> registrar("FixingTractor");
}

}  // namespace vexa
