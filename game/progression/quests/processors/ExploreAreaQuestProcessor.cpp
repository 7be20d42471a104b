/*
 * Takes the area's present state as the first progress value and then adds one for each unlock
 * event of the same type until Dispose. The event is static, so unlocks are heard even when no
 * area manager was given; the manager serves only the first reading and the target.
 */
#include "game/progression/quests/processors/ExploreAreaQuestProcessor.h"

namespace vexa {

ExploreAreaQuestProcessor::ExploreAreaQuestProcessor(const ExploreAreaQuest& quest, QuestSave& save,
                                                     AreaManager* areaManager)
    : QuestProcessor(quest, save), _areaManager(areaManager), _areaType(quest.AreaType()) {
    SetProgress(areaManager != nullptr && areaManager->IsAreaUnlocked(_areaType) ? 1 : 0, true);
    AreaManager::AreaUnlocked.Add(this, &ExploreAreaQuestProcessor::OnAreaUnlocked);
}

void ExploreAreaQuestProcessor::Dispose() {
    AreaManager::AreaUnlocked.Remove(this, &ExploreAreaQuestProcessor::OnAreaUnlocked);
}

engine::Transform* ExploreAreaQuestProcessor::GetTarget() const {
    const AreaManager* manager = _areaManager.Get();
    if (manager == nullptr) return nullptr;
    auto it = manager->Areas().find(_areaType);
    // An area type missing from the map and an area that is gone both give no target.
    const Area* area = it != manager->Areas().end() ? it->second.Get() : nullptr;
    return area != nullptr ? &area->GetQuestPathTarget() : nullptr;
}

void ExploreAreaQuestProcessor::OnAreaUnlocked(AreaType type) {
    if (type != _areaType) return;
    SetProgress(Progress() + 1, true);
}

}  // namespace vexa
