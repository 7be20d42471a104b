/*
 * Defines the two static death events and registers a process reset that empties their subscriber
 * lists without raising anything.
 */
#include "game/actors/player/PlayerDeathHandoff.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { PlayerDeathHandoff::ResetForTests(); }};
}

engine::Event<> PlayerDeathHandoff::PlayerDiedInHunt;
engine::Event<bool> PlayerDeathHandoff::RestorePlayerToBase;

void PlayerDeathHandoff::ResetForTests() {
    PlayerDiedInHunt.Clear();
    RestorePlayerToBase.Clear();
}

}  // namespace vexa
