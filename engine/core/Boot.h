// Start-up hooks that Engine::Start runs before the first scene loads, in the order they registered.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Boot {
public:
    static void Register(std::string name, std::function<void()> hook);
    static void RunAll();
    static const std::vector<std::string>& names();
};

}  // namespace engine
