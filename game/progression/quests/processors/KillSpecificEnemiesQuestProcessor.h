// The processor of a `KillSpecificEnemiesQuest`: counts the completed agent spawners that carry the quest's spawner
// id (each spawner once, also those completed before the quest began); too few such spawners make it done at once.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/config/quests/KillSpecificEnemiesQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class AgentSpawner;
class Player;
class Spawner;

class KillSpecificEnemiesQuestProcessor : public QuestProcessor {
public:
    // `player` may be none: the pan then takes the first spawner still open.
    KillSpecificEnemiesQuestProcessor(const KillSpecificEnemiesQuest& quest, QuestSave& save, vexa::Player* player);
    ~KillSpecificEnemiesQuestProcessor() override { KillSpecificEnemiesQuestProcessor::Dispose(); }

    void Dispose() override;
    // Pans to the agent of the open spawner nearest the player and blinks the agents of all open spawners.
    void OnQuestSelection() override;
    // No guides and no path line: the enemies move.
    engine::Transform* GetTarget() const override { return nullptr; }

private:
    void OnEnemyKilled(Spawner& spawner);

    std::vector<engine::Ref<AgentSpawner>> _spawners;
    engine::Ref<vexa::Player> _player;
};

}  // namespace vexa
