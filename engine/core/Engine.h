// The frame: the order of its steps, time and the fixed-step accumulator, the per-frame hook lists, activation and
// creation batches, and application events. It owns every scene object and the schedulers the frame runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Boot.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/HookList.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueue.h"
#include "engine/core/Systems.h"

namespace engine {

class SceneObject;

class Engine {
public:
    static constexpr int kMaxFixedStepsPerFrame = 3;
    static Engine& Instance();

    // Replaces the clocks and starts time from zero; everything else stays.
    void Configure(EngineConfig config);
    IClock& clock() const { return *clock_; }
    IWallClock& wallClock() const { return *wallClock_; }

    // Advances the virtual clock by `seconds` and runs one frame.
    void Tick(double seconds);
    // Runs one frame with the time the clock reports.
    void Frame();
    // Runs `count` frames of 1/60 s on the virtual clock.
    void TickFrames(int count, double seconds = 1.0 / 60.0);

    // Boot: runs the registered start-up hooks, then queues build scene 0.
    void Start();

    // Quitting: OnApplicationQuit on every component, then the quit listeners (the orderly flush).
    void Quit();
    bool quitting() const { return quitting_; }
    Event<> quitRequested;
    void RaiseFocus(bool focused);
    void RaisePause(bool paused);

    // The schedulers the frame runs (their static faces: Component's routines and invokes, SceneManager, Destroy).
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    SceneQueue& scenes() { return scenes_; }
    DestroyQueue& destroys() { return destroys_; }

    // Objects and hooks (used by SceneObject, Component and the scene queue).
    SceneObject* AdoptObject(std::unique_ptr<SceneObject> object);
    void RunActivation(SceneObject& object);
    void RunActivation(Component& component);
    void RunDeactivation(SceneObject& object);
    void RunDeactivation(Component& component);
    void DestroySceneObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    std::uint64_t NextComponentOrder() { return ++componentOrder_; }

    // Creation batches: objects built inside one get their hooks when the outermost batch ends, in creation order
    // (scene loads and Instantiate); an aborted batch frees what it made without running a hook.
    void BeginBatch();
    void EndBatch();
    void AbortBatch();
    bool batching() const { return batchDepth_ > 0; }
    void NoteCreated(SceneObject& object);

    // Counts for tests and benchmarks.
    size_t objectCount() const { return objects_.size(); }
    size_t updateListSize() { return update_.size(); }

    // Returns every process-wide engine state to what a fresh process has (tests only).
    void ResetForTests();

private:
    Engine();

    // The virtual clock when one is configured, else null.
    VirtualClock* virtualClock() const;
    void RunPhase(FramePhase phase);
    // Zero to kMaxFixedStepsPerFrame steps from the scaled time accumulated.
    void RunFixedSteps(double scaled);
    void RunFixedStep();
    // The engine's own slots of the frame (the others hold systems).
    void RunEngineStep(FrameSlot step);
    void RunStartPass();
    void Register(Component& c);
    void Unregister(Component& c);

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IWallClock> wallClock_;
    double lastClock_ = 0.0;
    bool quitting_ = false;
    double fixedAccumulator_ = 0.0;

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::uint64_t componentOrder_ = 0;
    detail::HookList update_, lateUpdate_, fixedUpdate_, appHooks_;
    std::vector<Component*> pendingStart_;

    int batchDepth_ = 0;
    std::vector<ObjectHandle> batchCreated_;

    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    SceneQueue scenes_{*this};
    DestroyQueue destroys_;
};

}  // namespace engine
