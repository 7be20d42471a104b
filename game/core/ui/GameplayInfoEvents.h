// The gameplay panel's info banner, asked for from below the interface: world code raises `DisplayInfo` and the
// gameplay panel, which shows the banner, subscribes to it.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vexa {

class GameplayInfoEvents {
public:
    // Major text, then minor text (empty for none); shown without a colour of its own.
    static engine::Event<const std::string&, const std::string&> DisplayInfo;

    static void ResetForTests() { DisplayInfo.Clear(); }
};

}  // namespace vexa
