// The frame loop and the owner of every scene object: hook lists, routines, invokes, scenes, deferred destruction.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Boot.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneObject;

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

// Components of one per-frame hook, in creation order; safe to change while it is being walked.
class HookList {
public:
    void Add(Component* c);
    void Remove(Component* c);
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = entries_[i].component;
            if (c != nullptr) f(c);
        }
        --walking_;
        if (walking_ == 0) Settle();
    }
    size_t size() const { return live_; }
    void Clear();

private:
    struct Entry {
        std::uint64_t order;
        Component* component;
    };
    void Settle();
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    size_t tombstones_ = 0;
    size_t live_ = 0;
    int walking_ = 0;
};

struct InvokeRecord {
    Component* owner;
    std::string key;
    std::function<void()> call;
    double due;
    float interval;  // < 0: once
    bool cancelled = false;
};

}  // namespace detail

// Frame phases that other engine modules plug their per-frame work into (tweens, physics, input...).
enum class FramePhase { Inbox, FixedStep, Input, Tweens, Agents, Render };

class Systems {
public:
    // Systems stay registered for the whole process; they reset their own state through ProcessState.
    static void Add(FramePhase phase, std::string name, std::function<void()> run);
    static void Run(FramePhase phase);
};

struct EngineConfig {
    std::shared_ptr<IClock> clock;          // default: a virtual clock
    std::shared_ptr<IWallClock> wallClock;  // default: the system wall clock
};

class Engine {
public:
    static constexpr int kMaxFixedStepsPerFrame = 3;
    static Engine& Get();

    // Replaces the clocks and starts time from zero; everything else stays.
    void Configure(EngineConfig config);
    IClock& clock() const { return *clock_; }
    IWallClock& wallClock() const { return *wallClock_; }
    // The virtual clock when one is configured, else null.
    VirtualClock* virtualClock() const;

    // Advances the virtual clock by `seconds` and runs one frame.
    void Tick(double seconds);
    // Runs one frame with the time the clock reports.
    void Frame();
    // Runs `count` frames of 1/60 s on the virtual clock.
    void TickFrames(int count, double seconds = 1.0 / 60.0);

    bool inFrame() const { return inFrame_; }

    // Boot: runs the registered start-up hooks, then queues build scene 0.
    void Start();

    // Quitting: OnApplicationQuit on every component, then the quit listeners (the orderly flush).
    void Quit();
    bool quitting() const { return quitting_; }
    Event<> quitRequested;
    void RaiseFocus(bool focused);
    void RaisePause(bool paused);

    // Objects and hooks (used by SceneObject and Component).
    SceneObject* AdoptObject(std::unique_ptr<SceneObject> object);
    void RequestDestroy(Object* object, float delay);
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

    // Routines and invokes.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    // Starts `child` for `parent`'s routine; returns false when the child ended at once.
    bool StartChildRoutine(Routine::Handle parent, Routine child);
    void StopRoutine(Component& owner, RoutineHandle handle);
    void StopAllRoutines(Component& owner);
    bool IsRoutineRunning(std::uint64_t id) const;
    void Suspend(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()> predicate,
                 std::uint64_t routineId);
    size_t runningRoutines() const;
    void AddInvoke(Component& owner, std::string key, std::function<void()> call, float delay, float interval);
    void CancelInvoke(Component& owner, const std::string* key);
    bool IsInvoking(const Component& owner, const std::string* key) const;

    // Counts for tests and benchmarks.
    size_t objectCount() const { return objects_.size(); }
    size_t updateListSize() { return update_.size(); }

    // Returns every process-wide engine state to what a fresh process has (tests only).
    void ResetForTests();

    // Scenes.
    Scene* CreateScene(const std::string& name, int buildIndex);
    Scene* activeScene() const { return activeScene_; }
    // New root objects join the scene being built while a scene loads, else the active scene.
    Scene* sceneForNewObjects() const { return buildingScene_ != nullptr ? buildingScene_ : activeScene_; }
    const std::vector<Scene*>& loadedScenes() const { return loaded_; }
    Scene* dontDestroyOnLoadScene();
    std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueUnload(Scene* scene);

private:
    friend class SceneManager;
    friend class Time;
    Engine();

    void RunFixedStep();
    void RunStartPass();
    void ProcessRoutines();
    void ProcessEndOfFrame();
    void ProcessInvokes();
    void ProcessSceneRequests();
    void ProcessDestroys();
    void Resume(detail::RoutineRecord& r);
    void FinishRoutine(detail::RoutineRecord& r);
    void CompactRoutines();
    void UnloadSceneNow(Scene& scene);
    std::shared_ptr<AsyncOperation> Refused(std::shared_ptr<AsyncOperation> op, std::string error);
    void Register(Component& c);
    void Unregister(Component& c);

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<IWallClock> wallClock_;
    double lastClock_ = 0.0;
    bool inFrame_ = false;
    bool quitting_ = false;
    std::int64_t fixedStepCount_ = 0;
    double fixedAccumulator_ = 0.0;

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::uint64_t componentOrder_ = 0;
    detail::HookList update_, lateUpdate_, fixedUpdate_, appHooks_;
    std::vector<Component*> pendingStart_;

    int batchDepth_ = 0;
    std::vector<ObjectHandle> batchCreated_;

    std::vector<std::unique_ptr<detail::RoutineRecord>> routines_;
    std::unordered_map<std::uint64_t, detail::RoutineRecord*> routineById_;
    std::uint64_t nextRoutineId_ = 0;
    int routinePassDepth_ = 0;

    std::vector<std::unique_ptr<detail::InvokeRecord>> invokes_;

    std::vector<ObjectHandle> pendingDestroy_;
    struct TimedDestroy {
        ObjectHandle handle;
        double due;
    };
    std::vector<TimedDestroy> timedDestroy_;

    // Scenes: every Scene ever made stays allocated (unloaded ones read isLoaded false) so pointers stay valid.
    std::vector<std::unique_ptr<Scene>> allScenes_;
    std::vector<Scene*> loaded_;
    Scene* activeScene_ = nullptr;
    Scene* ddolScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int nextSceneHandle_ = 1;
    struct SceneRequest {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        Scene* target = nullptr;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<IPreparedScene> prepared;
        std::int64_t requestFrame = 0;
    };
    std::deque<SceneRequest> sceneRequests_;
};

}  // namespace engine
