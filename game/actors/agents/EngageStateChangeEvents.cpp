/*
 * Turns an agent's target changes and death into paired engage and disengage calls. The _engaged
 * flag makes them alternate: for targets null, A, B, null it engages at A, does nothing at B and
 * disengages at the last null.
 */
#include "game/actors/agents/EngageStateChangeEvents.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

void EngageStateChangeEvents::OnEnable() {
    AIAgent* agent = _agent.Get();
    if (agent == nullptr) return;
    agent->TargetChanged.Add(this, &EngageStateChangeEvents::OnTargetChanged);
    agent->Died.Add(this, &EngageStateChangeEvents::OnDied);
}

void EngageStateChangeEvents::OnDisable() {
    AIAgent* agent = _agent.Get();
    // An agent that is already gone leaves no event to unsubscribe from.
    if (agent == nullptr) return;
    agent->TargetChanged.Remove(this, &EngageStateChangeEvents::OnTargetChanged);
    agent->Died.Remove(this, &EngageStateChangeEvents::OnDied);
}

void EngageStateChangeEvents::OnTargetChanged(Target* target) {
    if (!_engaged && target != nullptr) {
        // Set before the list is invoked, so a listener that changes the target again meets the
        // new state.
        _engaged = true;
        _onEngage.Invoke();
    } else if (_engaged && target == nullptr) {
        _engaged = false;
        _onDisengage.Invoke();
    }
}

void EngageStateChangeEvents::OnDied(Target&) {
    if (!_engaged) return;
    // Cleared, so that a revived agent engages again and the target it drops while dead does not disengage twice.
    _engaged = false;
    _onDisengage.Invoke();
}

void EngageStateChangeEvents::Reflect(engine::TypeBuilder<EngageStateChangeEvents>& t) {
    t.Field("_agent", &EngageStateChangeEvents::_agent)
        .Field("_onEngage", &EngageStateChangeEvents::_onEngage)
        .Field("_onDisengage", &EngageStateChangeEvents::_onDisengage);
}

namespace {
const engine::TypeRegistrar<EngageStateChangeEvents> registrar("EngageStateChangeEvents");
}

}  // namespace vexa
