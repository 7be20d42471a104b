/*
 * Builds the two objectives from the camps standing at construction and reports when both are met.
 * The owning list keeps both objectives alive for the tracker's whole life, while a second list of
 * plain pointers holds just the open ones. Each completion shortens that second list, and emptying
 * it fires the final callback.
 */
#include "game/progression/hunt/HuntObjectiveTracker.h"

#include <algorithm>

#include "game/actors/agents/AIAgent.h"
#include "game/actors/camps/Camp.h"
#include "game/progression/hunt/CampsManager.h"
#include "game/progression/hunt/DestroyCampsObjective.h"
#include "game/progression/hunt/HuntLevel.h"
#include "game/progression/hunt/KillEnemiesObjective.h"

namespace vexa {

// The level's camps must already be placed. With nothing to kill or destroy, the final callback
// runs inside this constructor, before the caller holds the tracker.
HuntObjectiveTracker::HuntObjectiveTracker(HuntType type, HuntLevel& huntLevel,
                                           std::function<void()> onAllObjectivesCompleted)
    : _allObjectivesCompleted(std::move(onAllObjectivesCompleted)) {
    CampsManager* camps = huntLevel.CampsManager();
    std::vector<engine::Ref<AIAgent>> enemies;
    int campCount = 0;
    if (camps != nullptr) {
        // Two camps with 3 and 4 agents give a camp requirement of 2 and an enemy requirement of
        // 7; neither is recounted later.
        campCount = static_cast<int>(camps->ActiveCamps().size());
        for (const engine::Ref<Camp>& entry : camps->ActiveCamps()) {
            if (const Camp* camp = entry.Get())
                enemies.insert(enemies.end(), camp->Agents().begin(), camp->Agents().end());
        }
    }
    // Read before the list is moved into the objective, after which its size could not be relied
    // on.
    const int enemyCount = static_cast<int>(enemies.size());
    _owned.push_back(std::make_unique<KillEnemiesObjective>(std::move(enemies), type, enemyCount));
    _owned.push_back(std::make_unique<DestroyCampsObjective>(camps, type, campCount));
    for (const auto& objective : _owned)
        _objectives.push_back(objective.get());
    // Copied: an objective met at once leaves the list inside its own Init.
    const std::vector<HuntObjective*> toInit = _objectives;
    for (HuntObjective* objective : toInit)
        objective->Init([this](IObjective& done) { OnObjectiveCompleted(done); });
}

HuntObjectiveTracker::~HuntObjectiveTracker() {
    Dispose();
}

void HuntObjectiveTracker::OnObjectiveCompleted(IObjective& objective) {
    auto* hunt = dynamic_cast<HuntObjective*>(&objective);
    if (hunt == nullptr) return;
    const auto it = std::find(_objectives.begin(), _objectives.end(), hunt);
    if (it == _objectives.end()) return;
    // Only the plain pointer goes; the objective itself must survive, as it still has its own
    // cleanup to do after this callback returns.
    _objectives.erase(it);
    if (_objectives.empty()) {
        // Moved out first: the hunt manager's handler may dispose of this tracker's owner's state.
        std::function<void()> allDone = std::move(_allObjectivesCompleted);
        _allObjectivesCompleted = nullptr;
        if (allDone) allDone();
        Dispose();
        return;
    }
    for (HuntObjective* open : _objectives)
        open->ToggleHelper(true);
}

void HuntObjectiveTracker::Dispose() {
    // Met objectives have left the list and cleaned up by themselves. Disposing reports nothing,
    // so the list does not change under the loop, and a repeated call is harmless.
    for (HuntObjective* objective : _objectives)
        objective->Dispose();
}

}  // namespace vexa
