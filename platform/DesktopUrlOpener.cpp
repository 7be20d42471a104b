#include "platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopUrlOpener::Open(const std::string&) {
    // The address may be a setting, and settings are never logged.
    engine::Log::Debug("the browser would open a page here");
}

}  // namespace platform
