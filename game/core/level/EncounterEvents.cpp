/*
 * Defines the three static encounter events and registers a reset that clears them, so that
 * subscribers do not outlive it.
 */
#include "game/core/level/EncounterEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { EncounterEvents::ResetForTests(); }};
}

engine::Event<IRaidEncounter&> EncounterEvents::Started;
engine::Event<EncounterType> EncounterEvents::Completed;
engine::Event<IRaidEncounter&> EncounterEvents::Failed;

void EncounterEvents::ResetForTests() {
    Started.Clear();
    Completed.Clear();
    Failed.Clear();
}

}  // namespace vexa
