// What Engine::Configure takes: the clocks the frame and the wall-clock timers read.
#pragma once

#include <memory>

#include "engine/core/Clock.h"

namespace engine {

struct EngineConfig {
    std::shared_ptr<IClock> clock;          // default: a virtual clock
    std::shared_ptr<IWallClock> wallClock;  // default: the system wall clock
};

}  // namespace engine
