// A device or script that feeds the input module; polled once a frame at the input phase.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends what happened since the previous poll, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
