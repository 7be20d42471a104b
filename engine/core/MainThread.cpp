/*
 * Queues work under a mutex and runs it in posting order when Drain is called. The thread that
 * first touches the inbox is recorded as the main one, so that first call must come from the main
 * thread.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::thread::id mainThread = std::this_thread::get_id();
};

Inbox& TheInbox() {
    static Inbox inbox;
    return inbox;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    Inbox& in = TheInbox();
    std::lock_guard lock(in.mutex);
    in.queue.push_back(std::move(work));
}

void MainThread::Drain() {
    Inbox& in = TheInbox();
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(in.mutex);
        // The batch is taken under the lock but run outside it: work that calls Post locks the
        // same mutex, which is not recursive.
        work.swap(in.queue);
    }
    for (auto& w : work) {
        // Caught per item, so one failure does not cost the rest of the batch.
        try {
            w();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("A non-standard exception escaped main-thread work.");
        }
    }
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == TheInbox().mainThread;
}

void MainThread::ResetForTests() {
    Inbox& in = TheInbox();
    std::lock_guard lock(in.mutex);
    in.queue.clear();
}

}  // namespace engine
