// Keeps the routines components start, each with what it waits for, and resumes them at their points in the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {

struct RoutineRecord {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    ObjectHandle ownerHandle;
    Routine::Handle handle;
    WaitKind wait = WaitKind::None;
    std::int64_t frame = 0;  // the frame (or fixed step) it suspended in
    double until = 0.0;      // for timed waits
    std::function<bool()> predicate;
    std::uint64_t waitingFor = 0;  // a routine id
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

}  // namespace detail

class RoutineScheduler {
public:
    // Refused (an empty handle) on an object that is not active; the body runs at once up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    // Starts `child` for `parent`'s routine; returns false when the child ended at once.
    bool StartChild(Routine::Handle parent, Routine child);
    void Stop(Component& owner, RoutineHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(std::uint64_t id) const;
    void Suspend(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()> predicate,
                 std::uint64_t routineId);
    // Routines not yet ended (tests and benchmarks).
    size_t runningCount() const;

private:
    friend class Engine;

    // The frame's passes. A fixed step begins before its start pass, so a FixedStep wait begun in FixedUpdate
    // resumes at the next step, not later in this one.
    void BeginFixedStep() { ++fixedStepCount_; }
    void ProcessFixedStep();
    void ProcessFrame();
    void ProcessEndOfFrame();
    // Frees every routine without resuming it.
    void Reset();

    void Resume(detail::RoutineRecord& r);
    void Finish(detail::RoutineRecord& r);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineRecord>> routines_;
    std::unordered_map<std::uint64_t, detail::RoutineRecord*> byId_;
    std::uint64_t nextId_ = 0;
    int passDepth_ = 0;
    std::int64_t fixedStepCount_ = 0;
};

}  // namespace engine
