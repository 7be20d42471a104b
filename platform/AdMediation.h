// The process's one ad-mediation SDK: the desktop stand-in unless a test installs another.
#pragma once

#include <memory>

#include "platform/IAdMediation.h"

namespace platform {

class AdMediation {
public:
    static IAdMediation& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<IAdMediation> mediation);
    static void ResetForTests();
};

}  // namespace platform
