// `TeleportAgentToPoint`: moves a placed agent straight to a point on demand, waking it there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class Transform;
}

namespace vexa {

class AIAgent;

class TeleportAgentToPoint : public engine::Component {
public:
    // Off, moved, on again: its enable handlers run, its one-time initialisation does not.
    void EnableAgent();

    static void Reflect(engine::TypeBuilder<TeleportAgentToPoint>& t);

private:
    engine::Ref<engine::Transform> _point;
    engine::Ref<AIAgent> _agent;
};

}  // namespace vexa
