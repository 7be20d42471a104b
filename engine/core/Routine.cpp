/*
 * Connects the awaits of coroutines to the engine's one scheduler, which records what each
 * suspended routine waits for.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

bool Routine::await_suspend(Handle parent) {
    return Engine::Instance().routines().StartChild(parent, std::move(*this));
}

bool WaitRoutine::await_ready() const {
    return !Engine::Instance().routines().IsRunning(routine.id);
}

WaitUntil operator co_await(std::shared_ptr<AsyncOperation> operation) {
    // The lambda shares ownership, so the operation lives as long as the wait; a null operation
    // counts as done.
    return WaitUntil([op = std::move(operation)] { return op == nullptr || op->isDone(); });
}

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate,
               std::uint64_t routineId) {
    Engine::Instance().routines().Suspend(h, kind, seconds, std::move(predicate), routineId);
}
}  // namespace detail

}  // namespace engine
