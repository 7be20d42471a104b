#include "game/actors/player/PlayerDeathHandoff.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { PlayerDeathHandoff::ResetForTests(); }};
}

bool PlayerDeathHandoff::huntActive = false;
engine::Event<> PlayerDeathHandoff::PlayerDiedInHunt;
engine::Event<bool> PlayerDeathHandoff::RestorePlayerToBase;

void PlayerDeathHandoff::ResetForTests() {
    huntActive = false;
    PlayerDiedInHunt.Clear();
    RestorePlayerToBase.Clear();
}

}  // namespace vexa
