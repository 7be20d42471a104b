// The base of the processors that wait for a player stat to reach the requirement: it follows the stat's gained
// event, counts the stat's value, and reveals the building that raises it (looked up once, when it is made: one
// registered later leaves the target none).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/types/BuildingType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class PlayerStatQuestProcessor : public QuestProcessor {
public:
    ~PlayerStatQuestProcessor() override { PlayerStatQuestProcessor::Dispose(); }

    void Dispose() override;
    std::string GetProgressStr() const override { return DoneOrNotStr(); }
    float GetProgress() const override { return DoneOrNot(); }
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override { return _revealTarget.Get(); }

protected:
    PlayerStatQuestProcessor(const vexa::Quest& quest, QuestSave& save, BuildingType station, int (*value)(),
                             engine::Event<>& gained);

private:
    void OnGained();

    int (*_value)();
    engine::Event<>& _gained;
    engine::Ref<engine::Transform> _revealTarget;
};

}  // namespace vexa
