// `AgentPointerToggler`: the agent part that shows the agent's off-screen pointer while anything asks for it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/actors/agents/AgentComponent.h"

namespace vexa {

class AgentPointerToggler : public AgentComponent {
public:
    // Show (true) or hide (false) requests for one agent's pointer; requests are counted per agent.
    static engine::Event<AIAgent*, bool> agentPointerRequested;

    void TogglePointer(bool show);
    void CheckTogglePointer();
    int pointerRequests() const { return _pointerRequests; }

    static void Reflect(engine::TypeBuilder<AgentPointerToggler>& t);

protected:
    void OnAgentDied(Target& target) override;
    void SubscribeListeners() override;
    void UnsubscribeListeners() override;

private:
    void OnAgentPointerRequested(AIAgent* requested, bool show);

    engine::Ref<engine::SceneObject> _pointerObject;
    int _pointerRequests = 0;
};

}  // namespace vexa
