// The processor of a `PayResourceAtConstructionQuest`: follows the amount of one resource paid into a building's
// construction; without the building or an active construction it is complete at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/config/quests/PayResourceAtConstructionQuest.h"
#include "game/core/types/CurrencyType.h"
#include "game/progression/quests/QuestProcessor.h"

namespace vexa {

class Building;
class BuildingConstructionAction;

class PayResourceAtConstructionQuestProcessor : public QuestProcessor {
public:
    PayResourceAtConstructionQuestProcessor(const PayResourceAtConstructionQuest& quest, QuestSave& save);
    ~PayResourceAtConstructionQuestProcessor() override { PayResourceAtConstructionQuestProcessor::Dispose(); }

    void Dispose() override;
    void OnQuestSelection() override { SimplePan(GetTarget()); }
    engine::Transform* GetTarget() const override;

private:
    // A payment takes the resource from the wallet: only decreases re-read the amount paid.
    void OnCurrencyModified(CurrencyType type, int change);
    void UpdateProgress();

    engine::Ref<Building> _building;
    engine::Ref<BuildingConstructionAction> _construction;
    CurrencyType _resourceType;
};

}  // namespace vexa
