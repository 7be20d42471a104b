// The processor of a `ReachBreakPowerQuest`: done once the player's break power reaches the requirement.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/config/quests/ReachBreakPowerQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class ReachBreakPowerQuestProcessor : public QuestProcessor {
public:
    // The station is looked up once, here: one registered later leaves the target none.
    ReachBreakPowerQuestProcessor(const ReachBreakPowerQuest& quest, QuestSave& save);
    ~ReachBreakPowerQuestProcessor() override { ReachBreakPowerQuestProcessor::Dispose(); }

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
