/*
 * Makes one agent as a child of the spawner and completes the spawner when that agent raises its
 * death event. `Spawn` fills `_agent`, and the subscribe, unsubscribe and blink methods work
 * through that reference, doing nothing while it is empty. Subscribing therefore has to follow a
 * successful creation.
 */
#include "game/actors/spawning/AgentSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/Extensions.h"
#include "game/actors/agents/AIAgent.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

void AgentSpawner::Spawn() {
    if (_agent.Get() != nullptr) return;
    if (_agentType == vexa::AgentType::Undefined) _agentType = Extensions::PickRandom(GameUtils::EnemyAgents());
    _agent =
        engine::Ref<AIAgent>(AIAgent::Create(_agentType, transform().position(), transform().rotation(), &transform()));
    // Leaving before the subscription keeps `_agent` empty, so a later call gets past the first
    // check and tries again, with the type already drawn.
    if (_agent.Get() == nullptr) {
        engine::Log::ErrorOnce("AgentSpawner.NoAgent." + sceneObject().name(),
                               "AgentSpawner " + sceneObject().name() + " could not make its agent; it stays pending.",
                               this);
        return;
    }
    SubscribeCompleteListener();
}

void AgentSpawner::SubscribeCompleteListener() {
    if (AIAgent* agent = _agent.Get()) agent->Died.Add(this, &AgentSpawner::OnAgentKilled);
}

void AgentSpawner::UnsubscribeCompleteListener() {
    if (AIAgent* agent = _agent.Get()) agent->Died.Remove(this, &AgentSpawner::OnAgentKilled);
}

void AgentSpawner::TryBlinkAgent() {
    if (AIAgent* agent = _agent.Get()) GameUtils::TryToBlink(&agent->transform());
}

// The agent's event holds a handler bound to this spawner, so the handler is taken off before the
// spawner goes.
void AgentSpawner::OnDestroy() {
    UnsubscribeCompleteListener();
}

// The victim needs no check, since the handler is added to this spawner's own agent alone.
void AgentSpawner::OnAgentKilled(Target&) {
    OnComplete();
}

void AgentSpawner::Reflect(engine::TypeBuilder<AgentSpawner>& t) {
    t.Base<Spawner>()
        .Field("_agentType", &AgentSpawner::_agentType)
        .Field("_spawnerQuestId", &AgentSpawner::_spawnerQuestId)
        .Method("TryBlinkAgent", &AgentSpawner::TryBlinkAgent);
}

namespace {
const engine::TypeRegistrar<AgentSpawner> registrar("AgentSpawner");
}

}  // namespace vexa
