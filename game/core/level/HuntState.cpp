/*
 * Defines the hunt flag and the four hunt events; the registered reset lowers the flag and drops
 * the subscribers together, so neither carries over.
 */
#include "game/core/level/HuntState.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { HuntState::ResetForTests(); }};
}

bool HuntState::huntActive = false;
engine::Event<> HuntState::EnteringHunt;
engine::Event<> HuntState::HuntEntered;
engine::Event<> HuntState::HuntExited;
engine::Event<HuntType> HuntState::HuntCompleted;

void HuntState::ResetForTests() {
    huntActive = false;
    EnteringHunt.Clear();
    HuntEntered.Clear();
    HuntExited.Clear();
    HuntCompleted.Clear();
}

}  // namespace vexa
