// The process's one haptics device: the desktop stand-in unless a test installs another.
#pragma once

#include <memory>

#include "platform/IHaptics.h"

namespace platform {

class Haptics {
public:
    static IHaptics& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<IHaptics> haptics);
    static void ResetForTests();
};

}  // namespace platform
