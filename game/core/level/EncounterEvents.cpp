#include "game/core/level/EncounterEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { EncounterEvents::ResetForTests(); }};
}

engine::Event<EncounterType> EncounterEvents::Completed;

void EncounterEvents::ResetForTests() {
    Completed.Clear();
}

}  // namespace vexa
