// The main-thread inbox: work posted from any thread runs at the inbox phase of the next frame.
#pragma once

#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next frame.
    static void Drain();
    static bool IsMainThread();
    static void ResetForTests();
};

}  // namespace engine
