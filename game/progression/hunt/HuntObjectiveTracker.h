// Builds a hunt's two objectives (kill every unit the camps spawned, destroy every camp) once its level is set up,
// follows them, and calls the hunt manager back once both are done.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/types/HuntType.h"
#include "game/progression/hunt/HuntObjective.h"

namespace vexa {

class HuntLevel;

class HuntObjectiveTracker {
public:
    HuntObjectiveTracker(HuntType type, HuntLevel& huntLevel, std::function<void()> onAllObjectivesCompleted);
    ~HuntObjectiveTracker();
    HuntObjectiveTracker(const HuntObjectiveTracker&) = delete;
    HuntObjectiveTracker& operator=(const HuntObjectiveTracker&) = delete;

    // The objectives not completed yet, kill-enemies before destroy-camps.
    const std::vector<HuntObjective*>& Objectives() const { return _objectives; }
    // Every objective built, completed or not, in the same order (the display keeps its rows).
    const std::vector<std::unique_ptr<HuntObjective>>& AllObjectives() const { return _owned; }
    void Dispose();

private:
    void OnObjectiveCompleted(IObjective& objective);

    std::vector<std::unique_ptr<HuntObjective>> _owned;
    std::vector<HuntObjective*> _objectives;
    std::function<void()> _allObjectivesCompleted;
};

}  // namespace vexa
