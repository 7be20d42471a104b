/*
 * Follows the total of minion upgrades: the constructor takes a first reading and subscribes, and
 * each level-up event reads the total again.
 */
#include "game/progression/quests/processors/UpgradeMinionsQuestProcessor.h"

#include "game/core/level/MinionEvents.h"
#include "game/core/utils/GameUtils.h"
#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

UpgradeMinionsQuestProcessor::UpgradeMinionsQuestProcessor(const UpgradeMinionsQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save) {
    SetProgress(MinionEvents::GetTotalMinionUpgrades(), true);
    MinionEvents::MinionLevelledUp.Add(this, &UpgradeMinionsQuestProcessor::OnMinionLevelledUp);
}

void UpgradeMinionsQuestProcessor::Dispose() {
    MinionEvents::MinionLevelledUp.Remove(this, &UpgradeMinionsQuestProcessor::OnMinionLevelledUp);
}

void UpgradeMinionsQuestProcessor::OnQuestSelection() {
    GameUtils::ShowAndBlinkMinions();
}

engine::Transform* UpgradeMinionsQuestProcessor::GetTarget() const {
    // Looked up on each call, so the result can change from none to a station once that building
    // is registered.
    Building* station = BuildingManager::GetBuilding(BuildingType::MinionStationBase);
    return station != nullptr ? &station->transform() : nullptr;
}

// The minion's type is ignored because upgrades of every type count towards the same total, which
// is read whole instead of being incremented here.
void UpgradeMinionsQuestProcessor::OnMinionLevelledUp(AgentType) {
    SetProgress(MinionEvents::GetTotalMinionUpgrades(), true);
}

}  // namespace vexa
