/*
 * Turns a minion's level into a look. Init applies the look of the current level once, and after
 * that the agent's LevelledUp event drives each change. Both paths go through Evolve, and only the
 * event path also switches on the effect object.
 */
#include "game/actors/minions/MinionEvolverComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

void MinionEvolverComponent::Init(AIAgent& agent) {
    AgentComponent::Init(agent);
    Evolve(agent.Level());
}

void MinionEvolverComponent::Evolve(int minionLevel) {
    // Levels 0 and 1 both give look 0, and level 3 gives look 2.
    _visualSwapper.Swap(LookIndex(minionLevel));
}

void MinionEvolverComponent::OnLevelledUp(int level) {
    if (engine::SceneObject* vfx = _evolveVFX.Get()) vfx->SetActive(true);
    Evolve(level);
}

void MinionEvolverComponent::SubscribeListeners() {
    AgentComponent::SubscribeListeners();
    if (AIAgent* a = agent()) a->LevelledUp.Add(this, &MinionEvolverComponent::OnLevelledUp);
}

void MinionEvolverComponent::UnsubscribeListeners() {
    // The agent may already be gone here, and then there is no event left to leave.
    if (AIAgent* a = agent()) a->LevelledUp.Remove(this, &MinionEvolverComponent::OnLevelledUp);
    AgentComponent::UnsubscribeListeners();
}

void MinionEvolverComponent::Reflect(engine::TypeBuilder<MinionEvolverComponent>& t) {
    t.Base<AgentComponent>()
        .Field("_visualSwapper", &MinionEvolverComponent::_visualSwapper)
        .Field("_evolveVFX", &MinionEvolverComponent::_evolveVFX);
}

namespace {
const engine::TypeRegistrar<MinionEvolverComponent> registrar("MinionEvolverComponent");
}

}  // namespace vexa
