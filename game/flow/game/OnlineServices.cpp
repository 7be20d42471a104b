/*
 * Runs the installed initializer, or returns an already completed task when none is set.
 */
#include "game/flow/game/OnlineServices.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/core/TaskCompletionSource.h"

namespace vexa {
namespace {

// Built on first use, so code that runs during static initialisation can already reach it.
OnlineServices::Initializer& Current() {
    static OnlineServices::Initializer initializer;
    return initializer;
}

const engine::ProcessReset reset{[] { Current() = {}; }};

}  // namespace

engine::Task<> OnlineServices::Initialize(const std::string& environment) {
    if (Current()) return Current()(environment);
    engine::TaskCompletionSource<> done;
    done.SetResult();
    return done.Task();
}

void OnlineServices::SetInitializer(Initializer initializer) {
    Current() = std::move(initializer);
}

}  // namespace vexa
