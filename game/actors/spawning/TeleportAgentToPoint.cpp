/*
 * Moves an existing agent by switching it off, setting its pose and switching it on again. Both
 * references must be set before anything is touched, so a half-configured component leaves the
 * agent as it was.
 */
#include "game/actors/spawning/TeleportAgentToPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"

namespace vexa {

void TeleportAgentToPoint::EnableAgent() {
    AIAgent* agent = _agent.Get();
    const engine::Transform* point = _point.Get();
    // With both references empty the message names `_agent`, because that one is tested first.
    if (agent == nullptr || point == nullptr) {
        engine::Log::ErrorOnce("TeleportAgentToPoint.Missing." + sceneObject().name(),
                               "TeleportAgentToPoint " + sceneObject().name() +
                                   (agent == nullptr ? " has no _agent" : " has no _point") + "; nothing is moved.",
                               this);
        return;
    }
    // The move happens while the agent is off, so its enable handlers already find the new pose.
    // An agent that was inactive before the call ends up active as well.
    agent->sceneObject().SetActive(false);
    agent->transform().SetPositionAndRotation(point->position(), point->rotation());
    agent->sceneObject().SetActive(true);
}

void TeleportAgentToPoint::Reflect(engine::TypeBuilder<TeleportAgentToPoint>& t) {
    t.Field("_point", &TeleportAgentToPoint::_point)
        .Field("_agent", &TeleportAgentToPoint::_agent)
        .Method("EnableAgent", &TeleportAgentToPoint::EnableAgent);
}

namespace {
const engine::TypeRegistrar<TeleportAgentToPoint> registrar("TeleportAgentToPoint");
}

}  // namespace vexa
