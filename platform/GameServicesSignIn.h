// The process's one game-services sign-in: the desktop stand-in unless a test installs another.
#pragma once

#include <memory>

#include "platform/IGameServicesSignIn.h"

namespace platform {

class GameServicesSignIn {
public:
    static IGameServicesSignIn& Instance();
    // Null puts the desktop stand-in back.
    static void Set(std::shared_ptr<IGameServicesSignIn> signIn);
    static void ResetForTests();
};

}  // namespace platform
