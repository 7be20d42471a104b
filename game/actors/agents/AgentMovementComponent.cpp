/*
 * Joins an agent's path follower to its stats, behavior tree and animations. Init publishes the
 * follower and location module to the tree, sets the speed, then builds the idle looper and the
 * movement animator; after that Update only refreshes the animator's speed. Death and reset are a
 * pair that work the same switches in opposite directions: SetMovementEnabled and the idle looper.
 * Without a follower the idle loop can still run, and without animation data the agent can still
 * walk, because each part is checked on its own.
 */
#include "game/actors/agents/AgentMovementComponent.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/LocalAvoidance.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/agents/AgentStats.h"
#include "game/actors/agents/BehaviorVariables.h"
#include "game/actors/agents/LocationFinderModule.h"
#include "game/actors/agents/MovementDataProvider.h"
#include "game/actors/animation/AnimationLooper.h"
#include "game/actors/animation/MovementAnimationData.h"
#include "game/actors/animation/MovementAnimator.h"

namespace vexa {

// Defaulted here rather than in the header, where the types held by unique_ptr are only
// forward-declared and could not be deleted.
AgentMovementComponent::AgentMovementComponent() = default;
AgentMovementComponent::~AgentMovementComponent() = default;

void AgentMovementComponent::Init(AIAgent& agent) {
    AgentComponent::Init(agent);
    agent.SetVariable(BehaviorVariables::AIPathfinder, static_cast<engine::Object*>(_pathfinder.Get()));
    agent.SetVariable(BehaviorVariables::LocationModule, static_cast<engine::Object*>(_locationModule.Get()));
    AgentPathFollower* follower = _pathfinder.Get();
    if (follower == nullptr) {
        engine::Log::ErrorOnce(
            "agent.noFollower",
            "AgentMovementComponent on '" + sceneObject().name() + "' has no path follower, so its agent cannot walk",
            this);
    }
    MovementAnimationData* data = _movementAnimationData.Get();
    // The 0 is a placeholder that UpdateSpeedStat replaces on the next line, so the order matters.
    // An agent without stats keeps a maximum speed of 0.
    if (follower != nullptr) follower->Init(0.0f, data);
    UpdateSpeedStat();
    AgentAnimator* animator = agent.Animator();
    engine::AnimationPlayer* player = animator != nullptr ? animator->AnimationPlayer() : nullptr;
    // The old animator was built on the current data provider, so it goes before that provider is
    // replaced below. Clearing both here also means a repeated Init that returns early leaves no
    // animation from the previous one.
    _movementAnimator.reset();
    _idleLooper.reset();
    if (data == nullptr) return;
    const auto& mixer = data->MovementTransition().animations;
    // The idle clip is the first entry of the transition's mixer; an empty mixer or an unset clip
    // just means no idle loop.
    if (!mixer.empty() && mixer.front().clip.Get() != nullptr) {
        _idleLooper = std::make_unique<AnimationLooper>(player, kIdleLayer, mixer.front().clip.Get(), kIdleFade);
        _idleLooper->Play();
    }
    if (follower != nullptr) {
        _dataProvider = std::make_unique<MovementDataProvider>(&data->MovementTransition());
        _movementAnimator = std::make_unique<MovementAnimator>(true, *follower, player, *_dataProvider);
    }
}

void AgentMovementComponent::UpdateSpeedStat() {
    AIAgent* owner = agent();
    AgentPathFollower* follower = _pathfinder.Get();
    if (owner == nullptr || follower == nullptr) return;
    const AgentStats* stats = owner->Stats();
    // The stat is rounded to a whole number, so speed grows in steps: with base 3 and 0.25 per
    // level, level 2 gives 3.25 and walks at 3, level 4 gives 3.75 and walks at 4.
    if (stats != nullptr)
        follower->SetMaxSpeed(static_cast<float>(stats->GetStatAsInt(AgentStats::Type::Speed, owner->Level())));
}

void AgentMovementComponent::ResetComponent() {
    SetMovementEnabled(true);
    if (_idleLooper) _idleLooper->Play();
}

void AgentMovementComponent::OnAgentDied(Target&) {
    SetMovementEnabled(false);
    if (_idleLooper) _idleLooper->Stop();
}

// Follower and avoidance are switched together, yet each is optional and a missing one does not
// hold back the other.
void AgentMovementComponent::SetMovementEnabled(bool enabled) {
    if (AgentPathFollower* follower = _pathfinder.Get()) follower->SetEnabled(enabled);
    if (engine::LocalAvoidance* avoidance = _rvoController.Get()) avoidance->SetEnabled(enabled);
}

void AgentMovementComponent::Teleport(engine::Vector3 position) {
    if (AgentPathFollower* follower = _pathfinder.Get()) follower->Teleport(position, true);
}

void AgentMovementComponent::Update() {
    if (_movementAnimator) _movementAnimator->UpdateSpeed();
}

void AgentMovementComponent::OnDestroy() {
    AgentComponent::OnDestroy();
    // Before the follower it listens to goes.
    _movementAnimator.reset();
    _idleLooper.reset();
}

// Only the four references are reflected; the looper, data provider and animator are built from
// them in Init.
void AgentMovementComponent::Reflect(engine::TypeBuilder<AgentMovementComponent>& t) {
    t.Base<AgentComponent>()
        .Field("_pathfinder", &AgentMovementComponent::_pathfinder)
        .Field("_rvoController", &AgentMovementComponent::_rvoController)
        .Field("_locationModule", &AgentMovementComponent::_locationModule)
        .Field("_movementAnimationData", &AgentMovementComponent::_movementAnimationData);
}

namespace {
const engine::TypeRegistrar<AgentMovementComponent> registrar("AgentMovementComponent");
}

}  // namespace vexa
