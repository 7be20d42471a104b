// The process's one native bridge: the desktop stand-in unless a test (or a phone build) installs another.
#pragma once

#include <memory>

#include "platform/INativeBridge.h"

namespace platform {

class NativeBridge {
public:
    static INativeBridge& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<INativeBridge> bridge);
    static void ResetForTests();
};

}  // namespace platform
