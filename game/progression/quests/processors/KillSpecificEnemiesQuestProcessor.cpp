/*
 * Gathers the agent spawners with the quest's id once, at construction, and counts how many are
 * complete. Those already complete go into the starting progress, and each of the others adds one
 * through its Complete event. Selecting the quest searches the same list for open spawners to
 * show. The list holds weak references, so code that runs after construction checks each for null.
 */
#include "game/progression/quests/processors/KillSpecificEnemiesQuestProcessor.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/player/Player.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

KillSpecificEnemiesQuestProcessor::KillSpecificEnemiesQuestProcessor(const KillSpecificEnemiesQuest& quest,
                                                                     QuestSave& save, vexa::Player* player)
    : QuestProcessor(quest, save), _player(player) {
    if (WorldObjectRegistry* registry = WorldObjectRegistry::Instance()) {
        for (AgentSpawner* spawner : registry->GetAs<Spawner, AgentSpawner>(false)) {
            if (spawner->SpawnerQuestId() == quest.SpawnerQuestId()) _spawners.emplace_back(spawner);
        }
    }
    // Two matching spawners for a requirement of 3 could never satisfy it, so the quest ends
    // before any subscription.
    if (static_cast<int>(_spawners.size()) < quest.Requirement()) {
        CompleteAtOnce();
        return;
    }
    int complete = 0;
    for (const auto& ref : _spawners) {
        // No null check is needed, as the reference was taken from a live spawner earlier in this
        // constructor.
        AgentSpawner* spawner = ref.Get();
        if (spawner->IsComplete()) {
            ++complete;
        } else {
            spawner->Complete.Add(this, &KillSpecificEnemiesQuestProcessor::OnEnemyKilled);
        }
    }
    // With 1 of 3 spawners already complete the progress starts at 1, and two events bring it to
    // 3.
    SetProgress(complete, true);
}

void KillSpecificEnemiesQuestProcessor::OnEnemyKilled(Spawner& spawner) {
    // Unsubscribing first keeps a spawner that completes again from being counted twice.
    spawner.Complete.Remove(this, &KillSpecificEnemiesQuestProcessor::OnEnemyKilled);
    SetProgress(Progress() + 1, true);
}

void KillSpecificEnemiesQuestProcessor::OnQuestSelection() {
    const vexa::Player* player = _player.Get();
    AgentSpawner* nearest = nullptr;
    float best = 0.0f;
    for (const auto& ref : _spawners) {
        AgentSpawner* spawner = ref.Get();
        if (spawner == nullptr || spawner->IsComplete()) continue;
        // Without a player every distance is 0, and since 0 < 0 is false the first open spawner
        // stays chosen.
        const engine::Vector3 d = player != nullptr ? spawner->transform().position() - player->transform().position()
                                                    : engine::Vector3(0.0f);
        // The squared length is enough for comparing: an offset of (3, 0, 4) gives 25, and no root
        // is needed.
        const float distance = glm::dot(d, d);
        if (nearest == nullptr || distance < best) {
            nearest = spawner;
            best = distance;
        }
    }
    AIAgent* agent = nearest != nullptr ? nearest->Agent() : nullptr;
    // Only the nearest open spawner is asked for its agent; if it has none, there is no pan and no
    // blink.
    if (agent == nullptr) return;
    // A copy of the open spawners goes to the callback, which then does not depend on this
    // processor still existing.
    std::vector<engine::Ref<AgentSpawner>> open;
    for (const auto& ref : _spawners) {
        if (ref.Get() != nullptr && !ref.Get()->IsComplete()) open.push_back(ref);
    }
    CallbackPan(&agent->transform(),
                [open] {
                    for (const auto& ref : open) {
                        AgentSpawner* spawner = ref.Get();
                        // Checked again because a spawner may have completed or gone while the
                        // camera was panning.
                        if (spawner != nullptr && !spawner->IsComplete()) spawner->TryBlinkAgent();
                    }
                },
                {});
}

void KillSpecificEnemiesQuestProcessor::Dispose() {
    for (const auto& ref : _spawners) {
        if (AgentSpawner* spawner = ref.Get())
            spawner->Complete.Remove(this, &KillSpecificEnemiesQuestProcessor::OnEnemyKilled);
    }
}

}  // namespace vexa
