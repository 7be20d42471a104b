/*
 * Ties an agent's part to its agent: `Init` stores the agent and listens for its death, and
 * `OnDestroy` stops listening.
 */
#include "game/actors/agents/AgentComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

void AgentComponent::Init(AIAgent& agent) {
    // A second Init must not leave the first subscriptions behind.
    UnsubscribeListeners();
    _agent = engine::Ref<AIAgent>(&agent);
    SubscribeListeners();
}

void AgentComponent::OnAgentDied(Target&) {}

void AgentComponent::SubscribeListeners() {
    if (AIAgent* a = _agent.Get()) a->Died.Add(this, &AgentComponent::OnAgentDied);
}

void AgentComponent::UnsubscribeListeners() {
    // Works on the stored `_agent`, so it must run before `Init` points that at another agent;
    // with the agent gone it does nothing.
    if (AIAgent* a = _agent.Get()) a->Died.Remove(this, &AgentComponent::OnAgentDied);
}

void AgentComponent::OnDestroy() {
    UnsubscribeListeners();
}

void AgentComponent::Reflect(engine::TypeBuilder<AgentComponent>&) {}

namespace {
const engine::TypeRegistrar<AgentComponent> registrar("AgentComponent");
}

}  // namespace vexa
