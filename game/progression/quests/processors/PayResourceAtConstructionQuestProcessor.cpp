/*
 * Measures how much of one resource has gone into a building's construction by reading the running
 * total from the construction action. The constructor looks up the building and its action once,
 * then either completes the quest or subscribes to wallet changes and takes a first reading. Later
 * readings pass the whole total again, not the change.
 */
#include "game/progression/quests/processors/PayResourceAtConstructionQuestProcessor.h"

#include "game/core/currencies/Currencies.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingConstructionAction.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

PayResourceAtConstructionQuestProcessor::PayResourceAtConstructionQuestProcessor(
    const PayResourceAtConstructionQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _resourceType(quest.ResourceType()) {
    Building* building = BuildingManager::GetBuilding(quest.BuildingType());
    _building = building;
    BuildingConstructionAction* construction =
        building != nullptr ? building->TryGetBuildingAction<BuildingConstructionAction>() : nullptr;
    _construction = construction;
    // A missing building also ends here, because it leaves the action null. Nothing is subscribed
    // on this path.
    if (construction == nullptr || construction->CurrentState() == BuildingAction::State::Inactive) {
        CompleteAtOnce();
        return;
    }
    Currencies::CurrencyModified.Add(this, &PayResourceAtConstructionQuestProcessor::OnCurrencyModified);
    // Payments made before this processor existed raise no event for it, so the first reading is
    // taken by hand.
    UpdateProgress();
}

void PayResourceAtConstructionQuestProcessor::Dispose() {
    Currencies::CurrencyModified.Remove(this, &PayResourceAtConstructionQuestProcessor::OnCurrencyModified);
}

engine::Transform* PayResourceAtConstructionQuestProcessor::GetTarget() const {
    Building* building = _building.Get();
    return building != nullptr ? &building->transform() : nullptr;
}

void PayResourceAtConstructionQuestProcessor::OnCurrencyModified(CurrencyType type, int change) {
    // A change of -50 in the followed resource triggers a reading; +50, or any other currency,
    // does not.
    if (change <= 0 && type == _resourceType) UpdateProgress();
}

void PayResourceAtConstructionQuestProcessor::UpdateProgress() {
    // The construction may have been destroyed with its building: what was paid is no longer known.
    BuildingConstructionAction* construction = _construction.Get();
    if (construction == nullptr) return;
    SetProgress(construction->GetResourcePaidAmount(_resourceType), true);
}

}  // namespace vexa
