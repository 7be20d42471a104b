#include "game/core/level/HuntState.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { HuntState::ResetForTests(); }};
}

bool HuntState::huntActive = false;
engine::Event<HuntType> HuntState::HuntCompleted;

void HuntState::ResetForTests() {
    huntActive = false;
    HuntCompleted.Clear();
}

}  // namespace vexa
