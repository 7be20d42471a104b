// The processor of a `ReachEvolutionQuest`: done once the player's evolution reaches the requirement.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/config/quests/ReachEvolutionQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class ReachEvolutionQuestProcessor : public QuestProcessor {
public:
    // The station is looked up once, here: one registered later leaves the target none.
    ReachEvolutionQuestProcessor(const ReachEvolutionQuest& quest, QuestSave& save);
    ~ReachEvolutionQuestProcessor() override { ReachEvolutionQuestProcessor::Dispose(); }

    void Dispose() override;
    std::string GetProgressStr() const override { return DoneOrNotStr(); }
    float GetProgress() const override { return DoneOrNot(); }
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override { return _revealTarget.Get(); }

private:
    void OnGained();

    engine::Ref<engine::Transform> _revealTarget;
};

}  // namespace vexa
