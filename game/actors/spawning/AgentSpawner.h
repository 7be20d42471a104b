// `AgentSpawner`: a persistent world spawner of one enemy agent, made as its own child; once that agent is killed
// the spawner is done for good in the save. Quests count and reveal these spawners by their quest id.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/types/AgentType.h"
#include "game/core/world/Spawner.h"

namespace vexa {

class AIAgent;
class Target;

class AgentSpawner : public Spawner {
public:
    static constexpr const char* KilledKey = "Killed";

    std::string SaveKey() const override { return KilledKey; }
    // Nothing while its agent still exists; `Undefined` draws a random enemy type once and keeps it.
    void Spawn() override;
    void SubscribeCompleteListener() override;
    void UnsubscribeCompleteListener() override;
    // Blinks the agent's blinkers; nothing without an agent.
    void TryBlinkAgent();

    // Null once the agent is destroyed.
    AIAgent* Agent() const { return _agent.Get(); }
    const std::string& SpawnerQuestId() const { return _spawnerQuestId; }
    vexa::AgentType AgentType() const { return _agentType; }

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<AgentSpawner>& t);

private:
    void OnAgentKilled(Target& target);

    vexa::AgentType _agentType = vexa::AgentType::Undefined;
    std::string _spawnerQuestId;
    engine::Ref<AIAgent> _agent;
};

}  // namespace vexa
