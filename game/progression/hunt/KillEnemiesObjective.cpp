/*
 * Turns the units spawned for a hunt into an objective: it watches those whose references still
 * resolve and, on request, asks AgentPointerToggler to point at the survivors. The units are held
 * by Ref, so each use checks for null, and a second list remembers which of them a pointer was
 * asked for, so that switching off withdraws requests for those alone.
 */
#include "game/progression/hunt/KillEnemiesObjective.h"

#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPointerToggler.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/SpriteDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

KillEnemiesObjective::KillEnemiesObjective(std::vector<engine::Ref<AIAgent>> enemies, vexa::HuntType huntType,
                                           int targetRequirement)
    : HuntObjective(huntType, targetRequirement), _enemies(std::move(enemies)) {}

// Without resources or a sprite database the result is an empty SpriteRef.
SpriteRef KillEnemiesObjective::GetIcon() const {
    const GameResources* resources = The::TryResources();
    const SpriteDatabase* sprites = resources != nullptr ? resources->SpriteDatabase() : nullptr;
    return sprites != nullptr ? sprites->GetHuntObjectiveIcon(SpriteDatabase::ObjectiveKind::KillEnemies, HuntType())
                              : SpriteRef{};
}

void KillEnemiesObjective::SubscribeListeners() {
    for (const engine::Ref<AIAgent>& enemy : _enemies)
        if (AIAgent* agent = enemy.Get()) Watch(*agent);
}

void KillEnemiesObjective::UnsubscribeListeners() {
    StopWatching();
}

// A second call with true asks only for units not yet in _pointed: with A and B alive and A
// already pointed at, just B gets a request.
void KillEnemiesObjective::ToggleHelper(bool value) {
    if (value) {
        for (const engine::Ref<AIAgent>& enemy : _enemies) {
            AIAgent* agent = enemy.Get();
            if (agent == nullptr || !agent->IsAlive()) continue;
            bool already = false;
            for (const engine::Ref<AIAgent>& pointed : _pointed)
                already = already || pointed.Get() == agent;
            if (already) continue;
            _pointed.emplace_back(agent);
            AgentPointerToggler::agentPointerRequested.Raise(agent, true);
        }
        return;
    }
    // A dead agent's own toggler has already cleared its pointer.
    for (const engine::Ref<AIAgent>& pointed : _pointed)
        if (AIAgent* agent = pointed.Get(); agent != nullptr && agent->IsAlive())
            AgentPointerToggler::agentPointerRequested.Raise(agent, false);
    _pointed.clear();
}

}  // namespace vexa
