// Addresses on the headless desktop build, which has no browser to show them in: nothing opens.
#pragma once

#include "platform/IUrlOpener.h"

namespace platform {

class DesktopUrlOpener : public IUrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace platform
