#include "platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"

namespace platform {

void DesktopUrlOpener::Open(const std::string& url) {
    engine::Log::Debug("the browser would open " + url);
}

}  // namespace platform
