// The application-exit token: cancelled when Engine::Quit runs, so work tied to the process stops on quit.
#pragma once

#include "engine/core/CancellationToken.h"

namespace engine {

class AppLifetime {
public:
    // Already cancelled when asked for after the quit. A process reset makes a fresh one.
    static CancellationToken ExitToken();
};

}  // namespace engine
