// `AgentComponent`: the base of an agent's parts: bound to its agent at `Init`, listening to it until destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AIAgent;
class Target;

class AgentComponent : public engine::Component {
public:
    virtual void Init(AIAgent& agent);
    // Whenever the agent's level may have changed.
    virtual void UpdateComponent() {}
    // When the agent is revived.
    virtual void ResetComponent() {}
    AIAgent* agent() const { return _agent.Get(); }

    static void Reflect(engine::TypeBuilder<AgentComponent>& t);

protected:
    virtual void OnAgentDied(Target& target);
    virtual void SubscribeListeners();
    virtual void UnsubscribeListeners();
    void OnDestroy() override;

private:
    engine::Ref<AIAgent> _agent;
};

}  // namespace vexa
