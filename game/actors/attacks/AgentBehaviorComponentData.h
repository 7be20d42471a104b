// `AgentBehaviorComponentData`: the base of the serialisable settings an agent's behaviour parts are authored with.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AgentBehaviorComponentData {
public:
    virtual ~AgentBehaviorComponentData() = default;

    static void Reflect(engine::TypeBuilder<AgentBehaviorComponentData>& t);
};

}  // namespace vexa
