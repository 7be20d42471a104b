// The reset hub for process-wide statics: each module registers one reset, tests call ResetAll to get back to what
// a fresh process has.
#pragma once

#include <functional>

namespace engine {

class ProcessState {
public:
    // Resets the engine first, then every registered module in registration order, then the log.
    static void ResetAll();

private:
    friend class ProcessReset;
    static void RegisterReset(std::function<void()> reset);
};

// The one way a module registers its reset: a namespace-scope object in its source file,
//   const engine::ProcessReset reset{[] { Keyboard::ResetForTests(); }};
class ProcessReset {
public:
    explicit ProcessReset(std::function<void()> reset);
};

}  // namespace engine
