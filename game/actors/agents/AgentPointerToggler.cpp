/*
 * Counts show and hide requests for one agent's pointer and keeps the pointer object active while
 * the count is above 0. The request event is static, so a raise reaches every subscribed toggler
 * and each one picks out its own agent. Two shows followed by one hide leave a count of 1, and the
 * pointer stays visible.
 */
#include "game/actors/agents/AgentPointerToggler.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

engine::Event<AIAgent*, bool> AgentPointerToggler::agentPointerRequested;

void AgentPointerToggler::TogglePointer(bool show) {
    if (engine::SceneObject* pointer = _pointerObject.Get()) pointer->SetActive(show);
}

void AgentPointerToggler::CheckTogglePointer() {
    TogglePointer(_pointerRequests > 0);
}

void AgentPointerToggler::OnAgentDied(Target&) {
    _pointerRequests = 0;
    TogglePointer(false);
}

void AgentPointerToggler::SubscribeListeners() {
    AgentComponent::SubscribeListeners();
    agentPointerRequested.Add(this, &AgentPointerToggler::OnAgentPointerRequested);
}

void AgentPointerToggler::UnsubscribeListeners() {
    AgentComponent::UnsubscribeListeners();
    agentPointerRequested.Remove(this, &AgentPointerToggler::OnAgentPointerRequested);
}

void AgentPointerToggler::OnAgentPointerRequested(AIAgent* requested, bool show) {
    // Null is refused first, because a toggler without an agent would otherwise match a null
    // request.
    if (requested == nullptr || requested != agent()) return;
    _pointerRequests += show ? 1 : -1;
    CheckTogglePointer();
}

void AgentPointerToggler::Reflect(engine::TypeBuilder<AgentPointerToggler>& t) {
    t.Base<AgentComponent>().Field("_pointerObject", &AgentPointerToggler::_pointerObject);
}

namespace {
const engine::TypeRegistrar<AgentPointerToggler> registrar("AgentPointerToggler");
}

}  // namespace vexa
