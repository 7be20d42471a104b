// Hands a web address to the system, which opens it in the browser.
#pragma once

#include <string>

namespace platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace platform
