/*
 * Builds the exit token's cancellation source and its quit subscription on the first request and
 * hands out tokens of that one source afterwards. A function-local static holds both until a
 * process reset replaces them with an empty pair.
 */
#include "engine/core/AppLifetime.h"

#include <optional>

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct Lifetime {
    std::optional<CancellationTokenSource> exit;
    Subscription onQuit;
};

Lifetime& TheLifetime() {
    static Lifetime lifetime;
    return lifetime;
}

// The engine's reset has cleared the quit event already; the next ExitToken() subscribes again.
const engine::ProcessReset reset{[] { TheLifetime() = Lifetime{}; }};

}  // namespace

CancellationToken AppLifetime::ExitToken() {
    Lifetime& l = TheLifetime();
    if (!l.exit) {
        l.exit.emplace();
        Engine& engine = Engine::Instance();
        // When the engine is already quitting, the source is cancelled directly instead of waiting
        // for the event.
        if (engine.quitting()) {
            l.exit->Cancel();
        } else {
            l.onQuit = engine.quitRequested.Subscribe([] {
                if (auto& exit = TheLifetime().exit) exit->Cancel();
            });
        }
    }
    return l.exit->Token();
}

}  // namespace engine
