/*
 * Listens for completed hunts from construction to Dispose and looks up no hunt finished earlier.
 */
#include "game/progression/quests/processors/CompleteHuntQuestProcessor.h"

#include "game/core/level/HuntState.h"

namespace vexa {

CompleteHuntQuestProcessor::CompleteHuntQuestProcessor(const CompleteHuntQuest& quest, QuestSave& save)
    : QuestProcessor(quest, save), _completeHuntQuest(quest) {
    HuntState::HuntCompleted.Add(this, &CompleteHuntQuestProcessor::OnHuntCompleted);
}

void CompleteHuntQuestProcessor::Dispose() {
    HuntState::HuntCompleted.Remove(this, &CompleteHuntQuestProcessor::OnHuntCompleted);
}

void CompleteHuntQuestProcessor::OnHuntCompleted(HuntType type) {
    if (type != _completeHuntQuest.Type()) return;
    // The value is set, not added, so a second matching hunt leaves it at 1.
    SetProgress(1, true);
}

}  // namespace vexa
