// The process's one address opener: the desktop stand-in unless a test installs another.
#pragma once

#include <memory>

#include "platform/IUrlOpener.h"

namespace platform {

class UrlOpener {
public:
    static IUrlOpener& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<IUrlOpener> opener);
    static void ResetForTests();
};

}  // namespace platform
