#include "engine/core/Systems.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct System {
    std::string name;
    std::function<void()> run;
};

std::array<std::vector<System>, 6>& Table() {
    static std::array<std::vector<System>, 6> table;
    return table;
}

}  // namespace

void Systems::Add(FramePhase phase, std::string name, std::function<void()> run) {
    Table()[static_cast<size_t>(phase)].push_back({std::move(name), std::move(run)});
}

void Systems::Run(FramePhase phase) {
    for (auto& s : Table()[static_cast<size_t>(phase)]) {
        try {
            s.run();
        } catch (const std::exception& e) {
            Log::Error("System '" + s.name + "' failed: " + e.what());
        }
    }
}

}  // namespace engine
