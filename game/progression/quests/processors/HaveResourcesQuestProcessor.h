// The processor of a `HaveResourcesQuest`: either counts what is picked up while the quest runs (resuming from the
// saved count), or follows the spendable amount owned; spending never lowers the progress.
#pragma once

#include "game/core/config/quests/HaveResourcesQuest.h"
#include "game/core/types/CurrencyType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class HaveResourcesQuestProcessor : public QuestProcessor {
public:
    HaveResourcesQuestProcessor(const HaveResourcesQuest& quest, QuestSave& save);
    ~HaveResourcesQuestProcessor() override { HaveResourcesQuestProcessor::Dispose(); }

    void Dispose() override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    // Where the currency can be obtained now, or none.
    engine::Transform* GetTarget() const override;

private:
    // A change of 0 is the reserve moving (an icon landed): the owned amount is read again.
    void OnCurrenciesModified(CurrencyType type, int delta);

    const HaveResourcesQuest& _resource;
};

}  // namespace vexa
