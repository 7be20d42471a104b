// The platform's online services, begun with an environment name when the game scene loads. Until the platform
// layer brings its own, the start completes at once; tests replace it to hold or fail the start.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace vexa {

class OnlineServices {
public:
    using Initializer = std::function<engine::Task<>(const std::string& environment)>;

    static engine::Task<> Initialize(const std::string& environment);
    // An empty initializer restores the default.
    static void SetInitializer(Initializer initializer);
};

}  // namespace vexa
