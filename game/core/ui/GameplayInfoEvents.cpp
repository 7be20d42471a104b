/*
 * Defines the banner event and registers a process reset that clears it.
 */
#include "game/core/ui/GameplayInfoEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

engine::Event<const std::string&, const std::string&> GameplayInfoEvents::DisplayInfo;

namespace {
const engine::ProcessReset reset{[] { GameplayInfoEvents::ResetForTests(); }};
}

}  // namespace vexa
