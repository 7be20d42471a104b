// The processor of a `ReachGearPowerQuest`: done once the player's gear power reaches the requirement.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/config/quests/ReachGearPowerQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class ReachGearPowerQuestProcessor : public QuestProcessor {
public:
    // The station is looked up once, here: one registered later leaves the target none.
    ReachGearPowerQuestProcessor(const ReachGearPowerQuest& quest, QuestSave& save);
    ~ReachGearPowerQuestProcessor() override { ReachGearPowerQuestProcessor::Dispose(); }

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
