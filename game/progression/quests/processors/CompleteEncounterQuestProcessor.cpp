/*
 * Completes from the saved raid record if the encounter is already listed there, and otherwise
 * listens to the shared completion event for every encounter and filters by type. The subscription
 * exists only on the second path, which the listening flag records for Dispose.
 */
#include "game/progression/quests/processors/CompleteEncounterQuestProcessor.h"

#include "framework/save/Save.h"
#include "game/core/level/EncounterEvents.h"
#include "game/core/save/GameProgressSave.h"

namespace vexa {

CompleteEncounterQuestProcessor::CompleteEncounterQuestProcessor(const CompleteEncounterQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _encounterType(quest.Type()) {
    GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
    // Without progress data the encounter counts as not completed, and the quest waits for the
    // event.
    if (progress != nullptr && progress->GetRaidSave().IsEncounterCompleted(_encounterType)) {
        CompleteAtOnce();
        return;
    }
    EncounterEvents::Completed.Add(this, &CompleteEncounterQuestProcessor::OnEncounterCompleted);
    _listening = true;
}

void CompleteEncounterQuestProcessor::Dispose() {
    if (_listening) EncounterEvents::Completed.Remove(this, &CompleteEncounterQuestProcessor::OnEncounterCompleted);
    _listening = false;
}

void CompleteEncounterQuestProcessor::OnEncounterCompleted(EncounterType type) {
    if (type != _encounterType) return;
    CompleteAtOnce();
}

}  // namespace vexa
