/*
 * Holds the one shared provider pointer and empties it on a process reset.
 */
#include "game/core/utils/IBuildingProvider.h"

#include "engine/core/ProcessState.h"

namespace vexa {

IBuildingProvider* IBuildingProvider::_current = nullptr;

namespace {
const engine::ProcessReset reset{[] { IBuildingProvider::SetCurrent(nullptr); }};
}  // namespace

}  // namespace vexa
