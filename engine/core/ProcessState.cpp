/*
 * Collects reset callbacks, which static ProcessReset objects can register before main because the
 * list is built on first use, and runs them between the engine's reset and the log's.
 */
#include "engine/core/ProcessState.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}

}  // namespace

void ProcessState::RegisterReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

ProcessReset::ProcessReset(std::function<void()> reset) {
    ProcessState::RegisterReset(std::move(reset));
}

void ProcessState::ResetAll() {
    Engine::Instance().ResetForTests();
    for (auto& r : Resets())
        r();
    // Last, so that whatever the resets above log or mark as said once is cleared too.
    Log::ResetForTests();
}

}  // namespace engine
