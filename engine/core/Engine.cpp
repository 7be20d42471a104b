/*
 * Drives each frame from a clock reading to the hooks of the live components, and creates,
 * activates and frees what those hooks belong to. Frame turns the clock into scaled and unscaled
 * time, then walks the phases; Systems::Run calls back into RunEngineStep for the engine's own
 * slots. Activation puts components on raw-pointer hook lists and deactivation takes them off, so
 * a component has to leave every list before its memory goes. Flags on the component (awoken_,
 * onEnableCalled_, started_, destroyedHooksRan_) are set before the matching hook runs, which
 * keeps re-entrant calls from repeating it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/SafeCall.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// Never destroyed: the objects it owns at exit are left to the process's end rather than torn down after the
// statics their destructors might touch.
Engine& Engine::Instance() {
    static Engine* engine = new Engine;
    return *engine;
}

Engine::Engine() {
    clock_ = std::make_shared<VirtualClock>();
    wallClock_ = std::make_shared<SystemWallClock>();
    Time::state().processStartUnix = wallClock_->UnixSeconds();
}

void Engine::Configure(EngineConfig config) {
    clock_ = config.clock ? config.clock : std::make_shared<VirtualClock>();
    wallClock_ = config.wallClock ? config.wallClock : std::make_shared<SystemWallClock>();
    // Frame measures from this reading, so a new clock causes no jump: if it reads 500 here and
    // 500.02 at the next frame, that frame lasts 0.02 s.
    lastClock_ = clock_->Now();
    Time::state().startClock = lastClock_;
    Time::state().processStartUnix = wallClock_->UnixSeconds();
}

VirtualClock* Engine::virtualClock() const {
    return dynamic_cast<VirtualClock*>(clock_.get());
}

// ---- the frame -------------------------------------------------------------------------------------------------

void Engine::Tick(double seconds) {
    // With any other clock `seconds` has no effect, and the frame takes whatever time that clock
    // reports.
    if (VirtualClock* v = virtualClock()) v->Advance(seconds);
    Frame();
}

void Engine::TickFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i)
        Tick(seconds);
}

void Engine::Frame() {
    Time::State& t = Time::state();
    const double now = clock_->Now();
    // A clock that went backwards gives a frame of zero length, so neither time total ever
    // decreases through dt.
    double dt = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    ++t.frameCount;
    const double scaled = dt * static_cast<double>(t.timeScale);
    t.unscaledDeltaTime = static_cast<float>(dt);
    t.deltaTime = static_cast<float>(scaled);
    t.unscaledTime += dt;
    t.time += scaled;

    // The phases in their fixed order; each runs its slots in rank order.
    for (int p = 0; p < kFramePhaseCount; ++p) {
        const auto phase = static_cast<FramePhase>(p);
        if (phase == FramePhase::FixedStep)
            RunFixedSteps(scaled);
        else
            RunPhase(phase);
    }
}

void Engine::RunFixedSteps(double scaled) {
    Time::State& t = Time::state();
    fixedAccumulator_ += scaled;
    int steps = 0;
    const double step = static_cast<double>(t.fixedDeltaTime);
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it. With a
    // step of 0.02 and 0.11 accumulated, three steps run and leave 0.05; the cap then cuts that to
    // 0.01, keeping only the part of a step.
    while (fixedAccumulator_ + 1e-9 >= step) {
        if (steps == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = std::fmod(fixedAccumulator_, step);  // drop the backlog rather than spiral
            break;
        }
        fixedAccumulator_ -= step;
        ++steps;
        // Advanced before the hooks run, so FixedUpdate sees the time at the end of its own step.
        t.fixedTime += step;
        RunFixedStep();
    }
    // A step taken within the tolerance can leave a tiny negative remainder, which would otherwise
    // be carried into the next frame.
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
}

void Engine::RunPhase(FramePhase phase) {
    Systems::Run(phase, [this](FrameSlot step) { RunEngineStep(step); });
}

void Engine::RunFixedStep() {
    Time::State& t = Time::state();
    t.inFixed = true;
    routines_.BeginFixedStep();
    RunPhase(FramePhase::FixedStep);
    t.inFixed = false;
}

void Engine::RunEngineStep(FrameSlot step) {
    switch (step) {
        case FrameSlot::SceneRequests:
            scenes_.Process();
            break;
        case FrameSlot::MainThreadInbox:
            MainThread::Drain();
            break;
        case FrameSlot::FixedStarts:
        case FrameSlot::Starts:
            // Both slots drain the same list, and started_ keeps a component handled by one from
            // being started again by the other.
            RunStartPass();
            break;
        case FrameSlot::FixedUpdate:
            fixedUpdate_.ForEach([](Component* c) {
                // Activation puts a component on this list at once, possibly before its Start has
                // run; until then it is passed over here, as in Update and LateUpdate.
                if (c->started_) SafeCall(c, "FixedUpdate", [c] { c->FixedUpdate(); });
            });
            break;
        case FrameSlot::FixedRoutines:
            routines_.ProcessFixedStep();
            break;
        case FrameSlot::Update:
            update_.ForEach([](Component* c) {
                if (c->started_) SafeCall(c, "Update", [c] { c->Update(); });
            });
            break;
        case FrameSlot::Routines:
            routines_.ProcessFrame();
            break;
        case FrameSlot::Invokes:
            invokes_.Process();
            break;
        case FrameSlot::LateUpdate:
            lateUpdate_.ForEach([](Component* c) {
                if (c->started_) SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); });
            });
            break;
        case FrameSlot::EndOfFrameRoutines:
            routines_.ProcessEndOfFrame();
            break;
        case FrameSlot::DeferredDestroy:
            destroys_.Process();
            break;
        default:
            break;  // a system's slot
    }
}

void Engine::RunStartPass() {
    for (int guard = 0; guard < 16 && !pendingStart_.empty(); ++guard) {
        // Start may activate further components, which append to pendingStart_, so each round
        // works on a list of its own. Whatever is left after 16 rounds stays queued for the next
        // start pass.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Component* c : batch) {
            // Unregister clears pendingStart_ but cannot reach this batch, hence the check of
            // onEnableCalled_. If the component was disabled and enabled again meanwhile, it is in
            // both lists, and started_ drops the second entry.
            if (c->started_ || !c->onEnableCalled_) continue;  // disabled again before its start: waits
            c->started_ = true;
            SafeCall(c, "Start", [c] { c->Start(); });
        }
    }
}

// ---- activation ------------------------------------------------------------------------------------------------

void Engine::Register(Component& c) {
    const std::uint32_t m = c.hookMask_;
    if (m & detail::kHookUpdate) update_.Add(&c);
    if (m & detail::kHookLateUpdate) lateUpdate_.Add(&c);
    if (m & detail::kHookFixedUpdate) fixedUpdate_.Add(&c);
    if (m & (detail::kHookFocus | detail::kHookPause | detail::kHookQuit)) appHooks_.Add(&c);
    // started_ survives a disable, so enabling a component again puts it back on the lists without
    // a second Start. One without a Start hook counts as started right away, or its updates would
    // be held back for good.
    if (!c.started_) {
        if (m & detail::kHookStart)
            pendingStart_.push_back(&c);
        else
            c.started_ = true;
    }
}

void Engine::Unregister(Component& c) {
    const std::uint32_t m = c.hookMask_;
    if (m & detail::kHookUpdate) update_.Remove(&c);
    if (m & detail::kHookLateUpdate) lateUpdate_.Remove(&c);
    if (m & detail::kHookFixedUpdate) fixedUpdate_.Remove(&c);
    if (m & (detail::kHookFocus | detail::kHookPause | detail::kHookQuit)) appHooks_.Remove(&c);
    std::erase(pendingStart_, &c);
}

void Engine::RunActivation(Component& c) {
    // Inside a batch nothing runs here; EndBatch comes back for the objects it recorded.
    if (!c.IsBehaviour() || batching()) return;
    SceneObject& o = *c.owner_;
    if (!o.activeInHierarchy_ || c.destroyedHooksRan_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        SafeCall(&c, "Awake", [&c] { c.Awake(); });
    }
    // Awake may have disabled the component, deactivated its object or destroyed it, so the
    // conditions are read again before OnEnable.
    if (c.enabled_ && !c.onEnableCalled_ && o.activeInHierarchy_ && IsAlive(&c)) {
        c.onEnableCalled_ = true;
        Register(c);
        SafeCall(&c, "OnEnable", [&c] { c.OnEnable(); });
    }
}

void Engine::RunActivation(SceneObject& root) {
    if (batching()) return;
    ForEachInHierarchy(root, [this](SceneObject& o) {
        if (!o.activeInHierarchy_) return;
        // Awake may add components: walk by index.
        for (size_t i = 0; i < o.components_.size(); ++i) {
            // A hook of an earlier component can deactivate the object; the remaining ones then
            // wait for its next activation.
            if (!o.activeInHierarchy_) return;
            RunActivation(*o.components_[i]);
        }
    });
}

void Engine::RunDeactivation(Component& c) {
    // Pairs the hooks: OnDisable runs only after an OnEnable, and once for each.
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    Unregister(c);
    SafeCall(&c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::RunDeactivation(SceneObject& root) {
    ForEachInHierarchy(root, [this](SceneObject& o) {
        // The caller has to update activeInHierarchy_ first, since objects still marked active are
        // left alone.
        if (o.activeInHierarchy_) return;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            // Routines stop with the object, even on a component that was never enabled. The
            // overload for a single component does not stop them.
            routines_.StopAll(c);
            RunDeactivation(c);
        }
    });
}

// ---- creation batches ------------------------------------------------------------------------------------------

void Engine::BeginBatch() {
    ++batchDepth_;
}

void Engine::NoteCreated(SceneObject& object) {
    if (batching()) batchCreated_.push_back(object.handle());
}

void Engine::EndBatch() {
    if (batchDepth_ == 0) return;
    // Only the outermost end goes on: after two BeginBatch calls the first EndBatch leaves the
    // depth at 1 and returns. The depth is 0 before any hook runs, as RunActivation would
    // otherwise return early.
    if (--batchDepth_ > 0) return;
    // Hooks below may open a batch of their own and fill batchCreated_ again. Handles are kept
    // rather than pointers because an earlier hook may destroy a later object.
    auto created = std::move(batchCreated_);
    batchCreated_.clear();
    for (ObjectHandle h : created) {
        auto* o = static_cast<SceneObject*>(Object::Resolve(h));
        if (o == nullptr || !o->activeInHierarchy_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            if (!o->activeInHierarchy_) break;
            RunActivation(*o->components_[i]);
        }
    }
}

void Engine::AbortBatch() {
    if (batchDepth_ == 0) return;
    auto created = std::move(batchCreated_);
    batchCreated_.clear();
    // Ends all nested levels together; an EndBatch still to come from an outer level finds zero
    // and returns.
    batchDepth_ = 0;
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
        // Objects go newest first, and one already freed along with its parent no longer resolves.
        // No hooks run, because activation was held back and awoken_ and onEnableCalled_ are still
        // false.
        if (auto* o = static_cast<SceneObject*>(Object::Resolve(*it))) DestroySceneObjectNow(*o);
    }
}

SceneObject* Engine::AdoptObject(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    objects_.emplace(raw, std::move(object));
    return raw;
}

// ---- destruction -----------------------------------------------------------------------------------------------

void Engine::DestroyComponentNow(Component& c) {
    SceneObject& owner = *c.owner_;
    if (&c == owner.transform_) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its object instead.", &owner);
        // Request ignores an object whose flag is set, so leaving it on would silence later
        // requests for this Transform.
        c.destroyRequested_ = false;
        return;
    }
    routines_.StopAll(c);
    RunDeactivation(c);
    // OnDestroy is owed only to a component that had its Awake.
    if (c.awoken_ && !c.destroyedHooksRan_) {
        c.destroyedHooksRan_ = true;
        SafeCall(&c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
    // RunDeactivation returns early for a component not enabled, and a hook may have caused it to
    // register again, so the lists are cleared once more before the memory is freed.
    Unregister(c);
    invokes_.Cancel(c, nullptr);
    owner.FreeComponent(c);
}

void Engine::DestroySceneObjectNow(SceneObject& root) {
    // Disable hooks for the whole tree first, then destroy hooks, then free.
    ForEachInHierarchy(root, [this](SceneObject& o) {
        for (size_t i = 0; i < o.components_.size(); ++i) {
            routines_.StopAll(*o.components_[i]);
            RunDeactivation(*o.components_[i]);
        }
    });
    ForEachInHierarchy(root, [](SceneObject& o) {
        // Keeps RunActivation from waking or enabling components of this object while the destroy
        // hooks run.
        o.activeInHierarchy_ = false;
        for (size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.awoken_ && !c.destroyedHooksRan_) {
                c.destroyedHooksRan_ = true;
                SafeCall(&c, "OnDestroy", [&c] { c.OnDestroy(); });
            }
        }
    });
    // A hook may already have destroyed the root itself, and with it the tree.
    if (!IsAlive(&root)) return;
    // A destroy hook may have re-parented something into the tree; whatever is below now goes too.
    std::vector<SceneObject*> order;
    ForEachInHierarchy(root, [&order](SceneObject& o) { order.push_back(&o); });
    for (SceneObject* o : order) {
        for (auto& c : o->components_) {
            routines_.StopAll(*c);
            Unregister(*c);
            invokes_.Cancel(*c, nullptr);
        }
    }
    if (root.transform_->parent_ != nullptr)
        root.transform_->DetachFromParent();
    else
        root.RemoveFromRoots();
    // The pointers were gathered beforehand because erasing from objects_ frees the object
    // together with the links a walk would follow.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        (*it)->transform_->children_.clear();
        (*it)->transform_->parent_ = nullptr;
        objects_.erase(*it);
    }
}

// ---- application events ----------------------------------------------------------------------------------------

void Engine::Start() {
    // Start-up hooks come first, so what they set up exists before a scene is requested; with an
    // empty build list none is.
    Boot::RunAll();
    if (!SceneManager::buildList().empty()) SceneManager::LoadScene(0);
}

void Engine::Quit() {
    if (quitting_) return;
    // Set before the hooks, so a handler that calls Quit again returns at once.
    quitting_ = true;
    appHooks_.ForEach([](Component* c) {
        if (c->hookMask_ & detail::kHookQuit) SafeCall(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    });
    quitRequested.Raise();
}

void Engine::RaiseFocus(bool focused) {
    appHooks_.ForEach([focused](Component* c) {
        // appHooks_ is shared by focus, pause and quit, so a component on it may have asked for
        // only one of them.
        if (c->hookMask_ & detail::kHookFocus)
            SafeCall(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    });
}

void Engine::RaisePause(bool paused) {
    appHooks_.ForEach([paused](Component* c) {
        if (c->hookMask_ & detail::kHookPause)
            SafeCall(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    });
}

// ---- reset -----------------------------------------------------------------------------------------------------

void Engine::ResetForTests() {
    // Free every object without running hooks: tests start from nothing.
    routines_.Reset();
    invokes_.Reset();
    // These lists and queues hold raw pointers or handles to components and objects, so they are
    // emptied before objects_ frees what they refer to.
    update_.Clear();
    lateUpdate_.Clear();
    fixedUpdate_.Clear();
    appHooks_.Clear();
    pendingStart_.clear();
    destroys_.Reset();
    batchCreated_.clear();
    batchDepth_ = 0;
    for (auto& [raw, obj] : objects_) {
        obj->transform_->children_.clear();
        obj->transform_->parent_ = nullptr;
    }
    objects_.clear();
    scenes_.Reset();
    quitting_ = false;
    quitRequested.Clear();
    fixedAccumulator_ = 0.0;
    // Has to precede Configure, which writes the start clock and process start into this state;
    // the other way round they would be wiped.
    Time::state() = Time::State{};
    Configure(EngineConfig{});
    MainThread::ResetForTests();
}

}  // namespace engine
