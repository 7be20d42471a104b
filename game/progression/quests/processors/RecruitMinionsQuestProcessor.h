// The processor of a `RecruitMinionsQuest`: complete as soon as it is built; it follows nothing and has no target.
#pragma once

#include "game/core/config/quests/RecruitMinionsQuest.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class RecruitMinionsQuestProcessor : public QuestProcessor {
public:
    RecruitMinionsQuestProcessor(const RecruitMinionsQuest& quest, QuestSave& save) : QuestProcessor(quest, save) {
        CompleteAtOnce();
    }

    void OnQuestSelection() override {}
    engine::Transform* GetTarget() const override { return nullptr; }
};

}  // namespace vexa
