/*
 * Routes native messages to receivers through a name table guarded by a mutex. Send only queues
 * the message; the receiver is looked up when the posted task runs. A receiver registered in
 * between therefore still gets it, and one removed in between does not.
 */
#include "platform/NativeMessages.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"

namespace platform {
namespace {

struct Registered {
    int key = 0;
    NativeMessages::Receiver receiver;
};

struct Receivers {
    std::mutex mutex;
    std::map<std::string, Registered, std::less<>> byName;
    int nextKey = 1;
};

// Built on first call, so registering during static initialisation works.
Receivers& State() {
    static Receivers state;
    return state;
}

const engine::ProcessReset reset{[] { NativeMessages::ResetForTests(); }};

}  // namespace

int NativeMessages::Register(const std::string& objectName, Receiver receiver) {
    Receivers& s = State();
    std::lock_guard lock(s.mutex);
    const int key = s.nextKey++;
    // Overwriting the entry also drops the old key, which then matches nothing in Unregister.
    s.byName[objectName] = {key, std::move(receiver)};
    return key;
}

void NativeMessages::Unregister(int key) {
    Receivers& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.byName, [key](const auto& entry) { return entry.second.key == key; });
}

void NativeMessages::Send(std::string objectName, std::string method, std::string text) {
    engine::MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Receiver receiver;
        {
            // The receiver is copied out and the lock released before the call; a receiver that
            // registers or unregisters would otherwise lock the same mutex twice.
            Receivers& s = State();
            std::lock_guard lock(s.mutex);
            auto it = s.byName.find(objectName);
            if (it != s.byName.end()) receiver = it->second.receiver;
        }
        // Also true for a receiver registered empty.
        if (!receiver) {
            engine::Log::WarningOnce(
                "NativeMessages:" + objectName + "." + method,
                "Native message " + method + " for " + objectName + ": no such object; the message is dropped.");
            return;
        }
        receiver(method, text);
    });
}

void NativeMessages::ResetForTests() {
    Receivers& s = State();
    std::lock_guard lock(s.mutex);
    s.byName.clear();
    s.nextKey = 1;
}

}  // namespace platform
