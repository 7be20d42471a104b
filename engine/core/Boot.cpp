/*
 * Collects start-up hooks in two parallel vectors, where one index links a hook to its name, and
 * runs them in order.
 */
#include "engine/core/Boot.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct BootHooks {
    std::vector<std::string> names;
    std::vector<std::function<void()>> hooks;
};

BootHooks& BootState() {
    // Built on first use, so a hook can register during static initialisation, whatever order the
    // files initialise in.
    static BootHooks s;
    return s;
}

}  // namespace

void Boot::Register(std::string name, std::function<void()> hook) {
    BootState().names.push_back(std::move(name));
    BootState().hooks.push_back(std::move(hook));
}

void Boot::RunAll() {
    auto& s = BootState();
    for (size_t i = 0; i < s.hooks.size(); ++i) {
        // Caught per hook, so one that fails with a std::exception does not keep the later ones
        // from running.
        try {
            s.hooks[i]();
        } catch (const std::exception& e) {
            Log::Error("Start-up hook '" + s.names[i] + "' failed: " + e.what());
        }
    }
}

const std::vector<std::string>& Boot::names() {
    return BootState().names;
}

}  // namespace engine
