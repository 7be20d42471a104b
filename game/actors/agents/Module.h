// `Module`: a part on the agent's own object that its behaviour tree asks for by kind (its attack runner, its finder
// of where to go); an agent holds at most one of each kind.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AIAgent;

class Module : public engine::Component {
public:
    enum class Type : int { Attack = 0, FindWhereToGo = 1 };

    virtual Type ModuleType() const = 0;
    virtual void Init(AIAgent& aiAgent);
    AIAgent* agent() const { return _agent.Get(); }

    static const char* TypeName(Type type);
    static void Reflect(engine::TypeBuilder<Module>& t);

private:
    engine::Ref<AIAgent> _agent;
};

}  // namespace vexa
