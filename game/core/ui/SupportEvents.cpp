#include "game/core/ui/SupportEvents.h"

#include "engine/core/ProcessState.h"

namespace vexa {

engine::Event<> SupportEvents::DiscordPageRequested;

namespace {
const engine::ProcessReset reset{[] { SupportEvents::ResetForTests(); }};
}

}  // namespace vexa
