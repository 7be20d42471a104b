/*
 * Passes both `Remote` values through unchanged, with no conversion, fallback or range check of
 * its own.
 */
#include "game/core/device/SystemRequirementsProvider.h"

#include "game/core/remote/Remote.h"

namespace vexa {

int SystemRequirementsProvider::MinSystemMemory() const {
    return Remote::MinSystemMemoryForHighSetting();
}

int SystemRequirementsProvider::MinGraphicsMemory() const {
    return Remote::MinGraphicsMemoryForHighSetting();
}

}  // namespace vexa
