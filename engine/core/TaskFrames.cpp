/*
 * Keeps a mutex-guarded set of live task promises and wakes suspended frames through one-shot
 * resumers. A promise joins the set in its constructor and leaves it in its destructor, so
 * destroying frames is what empties the set during a reset, while a flag turns Resume into a
 * no-op.
 */
#include "engine/core/TaskFrames.h"

#include <mutex>
#include <unordered_set>
#include <utility>

namespace engine::detail {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_set<TaskPromiseBase*> live;
    bool resetting = false;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Resumer::Resume() {
    if (TaskFrames::resetting()) return;
    // Cleared before resuming, since the frame may finish or begin another wait inside the call; a
    // second Resume finds a null handle.
    if (auto frame = std::exchange(frame_, {})) frame.resume();
}

void TaskFrames::Add(TaskPromiseBase* promise) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.live.insert(promise);
}

void TaskFrames::Remove(TaskPromiseBase* promise) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.live.erase(promise);
}

std::size_t TaskFrames::Count() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.live.size();
}

bool TaskFrames::resetting() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.resetting;
}

void TaskFrames::DestroyAll() {
    Registry& r = TheRegistry();
    {
        std::lock_guard lock(r.mutex);
        r.resetting = true;
    }
    // One at a time: a frame's destructors may finish sources, and no frame may wake while the others go.
    for (;;) {
        std::coroutine_handle<> frame;
        {
            std::lock_guard lock(r.mutex);
            if (r.live.empty()) break;
            frame = (*r.live.begin())->frame();
        }
        // Runs with the lock released, because the promise's destructor calls Remove, which takes
        // the same non-recursive mutex.
        frame.destroy();
    }
    std::lock_guard lock(r.mutex);
    r.resetting = false;
}

}  // namespace engine::detail
