/*
 * Copies one integer stat into quest progress: a subclass hands in a getter and an event, the
 * constructor takes a first reading, and each event calls the getter again.
 */
#include "game/progression/quests/processors/PlayerStatQuestProcessor.h"

#include "game/progression/buildings/Building.h"
#include "game/progression/buildings/BuildingManager.h"

namespace vexa {

PlayerStatQuestProcessor::PlayerStatQuestProcessor(const vexa::Quest& quest, QuestSave& save, BuildingType station,
                                                   int (*value)(), engine::Event<>& gained)
    : QuestProcessor(quest, save), _value(value), _gained(gained) {
    // Without the building the target stays empty, but the stat is still followed.
    if (Building* building = BuildingManager::GetBuilding(station)) _revealTarget = &building->transform();
    SetProgress(_value(), true);
    _gained.Add(this, &PlayerStatQuestProcessor::OnGained);
}

void PlayerStatQuestProcessor::Dispose() {
    // The event is held by reference, so it must outlive this processor.
    _gained.Remove(this, &PlayerStatQuestProcessor::OnGained);
}

void PlayerStatQuestProcessor::OnGained() {
    SetProgress(_value(), true);
}

}  // namespace vexa
