#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

bool Routine::await_suspend(Handle parent) {
    return Engine::Get().StartChildRoutine(parent, std::move(*this));
}

bool WaitRoutine::await_ready() const {
    return !Engine::Get().IsRoutineRunning(routine.id);
}

WaitUntil operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return WaitUntil([op = std::move(operation)] { return op == nullptr || op->isDone(); });
}

namespace detail {
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate,
               std::uint64_t routineId) {
    Engine::Get().Suspend(h, kind, seconds, std::move(predicate), routineId);
}
}  // namespace detail

// ---- Engine: routines ------------------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.sceneObject().activeInHierarchy() || !IsAlive(&owner)) {
        Log::Error("A routine cannot start on an object that is not active: " + owner.sceneObject().name(), &owner);
        return {};
    }
    auto rec = std::make_unique<detail::RoutineRecord>();
    rec->id = ++nextRoutineId_;
    rec->owner = &owner;
    rec->ownerHandle = owner.handle();
    rec->handle = routine.Release();
    rec->handle.promise().record = rec.get();
    rec->frame = Time::frameCount();
    detail::RoutineRecord& r = *rec;
    routineById_[r.id] = rec.get();
    routines_.push_back(std::move(rec));
    RoutineHandle result{r.id};
    ++routinePassDepth_;
    Resume(r);  // the body runs at once up to its first wait
    --routinePassDepth_;
    CompactRoutines();
    return result;
}

bool Engine::StartChildRoutine(Routine::Handle parent, Routine child) {
    detail::RoutineRecord* p = parent.promise().record;
    if (p == nullptr || p->owner == nullptr) return false;
    RoutineHandle h = StartRoutine(*p->owner, std::move(child));
    if (!h || !IsRoutineRunning(h.id)) return false;
    Suspend(parent, detail::WaitKind::Routine, 0.0, {}, h.id);
    return true;
}

void Engine::Suspend(Routine::Handle h, detail::WaitKind kind, double seconds, std::function<bool()> predicate,
                     std::uint64_t routineId) {
    detail::RoutineRecord* r = h.promise().record;
    if (r == nullptr) return;
    r->wait = kind;
    r->predicate = std::move(predicate);
    r->waitingFor = routineId;
    switch (kind) {
        case detail::WaitKind::FixedStep:
            r->frame = fixedStepCount_;
            break;
        case detail::WaitKind::Seconds:
            r->frame = Time::frameCount();
            r->until = Time::time() + seconds;
            break;
        case detail::WaitKind::RealSeconds:
            r->frame = Time::frameCount();
            r->until = Time::realtimeSinceStartup() + seconds;
            break;
        default:
            r->frame = Time::frameCount();
            break;
    }
}

void Engine::Resume(detail::RoutineRecord& r) {
    if (r.finished || r.running || !r.handle) return;
    r.wait = detail::WaitKind::None;
    r.predicate = nullptr;
    r.running = true;
    r.handle.resume();
    r.running = false;
    if (r.handle.done() || r.stopRequested) FinishRoutine(r);
}

void Engine::FinishRoutine(detail::RoutineRecord& r) {
    if (r.finished) return;
    r.finished = true;
    const bool stopped = r.stopRequested;
    if (r.handle) {
        if (!stopped && r.handle.done() && r.handle.promise().error) {
            Log::Exception(r.handle.promise().error, Object::Resolve(r.ownerHandle));
        }
        r.handle.destroy();
        r.handle = {};
    }
    if (stopped) return;  // its waiters see it gone at the next routine pass
    const std::uint64_t id = r.id;
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& w = *routines_[i];
        if (!w.finished && w.wait == detail::WaitKind::Routine && w.waitingFor == id) Resume(w);
    }
}

void Engine::StopRoutine(Component& owner, RoutineHandle handle) {
    auto it = routineById_.find(handle.id);
    if (it == routineById_.end()) return;
    detail::RoutineRecord& r = *it->second;
    if (r.owner != &owner || r.finished) return;
    r.stopRequested = true;
    if (!r.running) FinishRoutine(r);
}

void Engine::StopAllRoutines(Component& owner) {
    for (auto& rp : routines_) {
        detail::RoutineRecord& r = *rp;
        if (r.owner != &owner || r.finished) continue;
        r.stopRequested = true;
        if (!r.running) FinishRoutine(r);
    }
    CompactRoutines();
}

bool Engine::IsRoutineRunning(std::uint64_t id) const {
    auto it = routineById_.find(id);
    return it != routineById_.end() && !it->second->finished;
}

size_t Engine::runningRoutines() const {
    size_t n = 0;
    for (auto& r : routines_)
        n += r->finished ? 0 : 1;
    return n;
}

void Engine::CompactRoutines() {
    if (routinePassDepth_ > 0) return;
    auto dead = [](const std::unique_ptr<detail::RoutineRecord>& r) { return r->finished && !r->running; };
    for (auto& r : routines_) {
        if (dead(r)) routineById_.erase(r->id);
    }
    std::erase_if(routines_, dead);
}

void Engine::ProcessRoutines() {
    const std::int64_t frame = Time::frameCount();
    const double now = Time::time();
    const double real = Time::realtimeSinceStartup();
    ++routinePassDepth_;
    // Routines started during this pass wait at least until the next frame, so stop at today's end.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (r.finished || r.running || r.frame >= frame) continue;
        bool ready = false;
        switch (r.wait) {
            case detail::WaitKind::NextFrame:
                ready = true;
                break;
            case detail::WaitKind::Seconds:
                ready = now + 1e-9 >= r.until;
                break;
            case detail::WaitKind::RealSeconds:
                ready = real + 1e-9 >= r.until;
                break;
            case detail::WaitKind::Until:
                try {
                    ready = !r.predicate || r.predicate();
                } catch (const std::exception& e) {
                    Log::Exception(e, Object::Resolve(r.ownerHandle));
                    r.stopRequested = true;
                    FinishRoutine(r);
                }
                break;
            case detail::WaitKind::Routine:
                ready = !IsRoutineRunning(r.waitingFor);
                break;
            default:
                break;
        }
        if (ready) Resume(r);
    }
    --routinePassDepth_;
    CompactRoutines();
}

void Engine::ProcessEndOfFrame() {
    ++routinePassDepth_;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (!r.finished && !r.running && r.wait == detail::WaitKind::EndOfFrame) Resume(r);
    }
    --routinePassDepth_;
    CompactRoutines();
}

// ---- Engine: invokes -------------------------------------------------------------------------------------------

void Engine::AddInvoke(Component& owner, std::string key, std::function<void()> call, float delay, float interval) {
    auto rec = std::make_unique<detail::InvokeRecord>();
    rec->owner = &owner;
    rec->key = std::move(key);
    rec->call = std::move(call);
    rec->due = Time::time() + std::max(0.0f, delay);
    rec->interval = interval;
    invokes_.push_back(std::move(rec));
}

void Engine::CancelInvoke(Component& owner, const std::string* key) {
    for (auto& r : invokes_) {
        if (r->owner == &owner && (key == nullptr || r->key == *key)) r->cancelled = true;
    }
}

bool Engine::IsInvoking(const Component& owner, const std::string* key) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& r) {
        return !r->cancelled && r->owner == &owner && (key == nullptr || r->key == *key);
    });
}

void Engine::ProcessInvokes() {
    const double now = Time::time();
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
        detail::InvokeRecord* r = invokes_[i].get();
        if (r->cancelled || now + 1e-9 < r->due) continue;
        if (r->interval < 0.0f) {
            r->cancelled = true;
        } else {
            r->due += std::max(static_cast<double>(r->interval), 1e-6);
        }
        auto call = r->call;  // the call may cancel (and so change) its own record
        SafeCall(r->owner, "Invoke", call);
    }
    std::erase_if(invokes_, [](const auto& r) { return r->cancelled; });
}

}  // namespace engine
