// The process's one attribution SDK: the desktop stand-in unless a test installs another.
#pragma once

#include <memory>

#include "platform/IAttribution.h"

namespace platform {

class Attribution {
public:
    static IAttribution& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<IAttribution> attribution);
    static void ResetForTests();
};

}  // namespace platform
