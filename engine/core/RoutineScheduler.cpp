/*
 * Runs coroutines by keeping one record per routine and resuming it when its wait is over. Start
 * runs the body to its first await, whose Suspend call writes the wait into the record; the
 * Process passes later test that wait and call Resume, which ends in Finish once the body is done
 * or a stop was asked for. Finished records stay in the list until Compact, which does nothing
 * while passDepth_ is above zero, so references and indices held by an outer pass stay good.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.sceneObject().activeInHierarchy() || !IsAlive(&owner)) {
        Log::Error("A routine cannot start on an object that is not active: " + owner.sceneObject().name(), &owner);
        return {};
    }
    auto rec = std::make_unique<detail::RoutineRecord>();
    rec->id = ++nextId_;
    rec->owner = &owner;
    rec->ownerHandle = owner.handle();
    rec->handle = routine.Release();
    // Must be set before the first Resume: Suspend and StartChild find the record through the
    // promise, and without it the body's first wait would be dropped.
    rec->handle.promise().record = rec.get();
    rec->frame = Time::frameCount();
    detail::RoutineRecord& r = *rec;
    byId_[r.id] = rec.get();
    routines_.push_back(std::move(rec));
    RoutineHandle result{r.id};
    // Holds off Compact, also from Starts nested in the body, so r outlives a routine that ends in
    // its first step.
    ++passDepth_;
    Resume(r);  // the body runs at once up to its first wait
    --passDepth_;
    Compact();
    return result;
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine child) {
    detail::RoutineRecord* p = parent.promise().record;
    if (p == nullptr || p->owner == nullptr) return false;
    RoutineHandle h = Start(*p->owner, std::move(child));
    // False lets the awaiting parent carry on without suspending, both when the child already
    // ended and when its start was refused.
    if (!h || !IsRunning(h.id)) return false;
    Suspend(parent, detail::WaitKind::Routine, 0.0, {}, h.id);
    return true;
}

void RoutineScheduler::Suspend(Routine::Handle h, detail::WaitKind kind, double seconds,
                               std::function<bool()> predicate, std::uint64_t routineId) {
    detail::RoutineRecord* r = h.promise().record;
    if (r == nullptr) return;
    r->wait = kind;
    r->predicate = std::move(predicate);
    r->waitingFor = routineId;
    switch (kind) {
        case detail::WaitKind::FixedStep:
            // Counted in fixed steps, not frames; ProcessFixedStep compares it with the same
            // counter.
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

void RoutineScheduler::Resume(detail::RoutineRecord& r) {
    if (r.finished || r.running || !r.handle) return;
    // Cleared before resuming because the body's next await fills these fields in again during
    // resume().
    r.wait = detail::WaitKind::None;
    r.predicate = nullptr;
    r.running = true;
    r.handle.resume();
    r.running = false;
    // A stop asked for while the body ran takes effect here, once it has suspended and its frame
    // may be destroyed.
    if (r.handle.done() || r.stopRequested) Finish(r);
}

void RoutineScheduler::Finish(detail::RoutineRecord& r) {
    if (r.finished) return;
    // Set before the waiters are resumed, so IsRunning already reports this routine as ended to
    // them.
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
    // Waiters go on at once, in the same pass. The loop uses an index because a resumed waiter can
    // start routines and grow the vector.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& w = *routines_[i];
        if (!w.finished && w.wait == detail::WaitKind::Routine && w.waitingFor == id) Resume(w);
    }
}

void RoutineScheduler::Stop(Component& owner, RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    detail::RoutineRecord& r = *it->second;
    // A handle only works with the component that started the routine; for another owner the call
    // does nothing.
    if (r.owner != &owner || r.finished) return;
    r.stopRequested = true;
    // A routine stopping itself is still executing, and destroying its frame now would be
    // undefined behaviour, so Resume finishes it.
    if (!r.running) Finish(r);
}

void RoutineScheduler::StopAll(Component& owner) {
    for (auto& rp : routines_) {
        detail::RoutineRecord& r = *rp;
        if (r.owner != &owner || r.finished) continue;
        r.stopRequested = true;
        if (!r.running) Finish(r);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    auto it = byId_.find(id);
    // A finished record may still await Compact, so being found is not enough.
    return it != byId_.end() && !it->second->finished;
}

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        n += r->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::Compact() {
    if (passDepth_ > 0) return;
    auto dead = [](const std::unique_ptr<detail::RoutineRecord>& r) { return r->finished && !r->running; };
    for (auto& r : routines_) {
        // The map holds raw pointers into the records, so its entries go before the records are
        // freed.
        if (dead(r)) byId_.erase(r->id);
    }
    std::erase_if(routines_, dead);
}

void RoutineScheduler::ProcessFrame() {
    const std::int64_t frame = Time::frameCount();
    const double now = Time::time();
    const double real = Time::realtimeSinceStartup();
    ++passDepth_;
    // Routines started during this pass wait at least until the next frame, so stop at today's end.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        // A wait never ends in the frame it began: one begun in frame 10 is first tested in frame
        // 11, even for zero seconds.
        if (r.finished || r.running || r.frame >= frame) continue;
        bool ready = false;
        switch (r.wait) {
            case detail::WaitKind::NextFrame:
                ready = true;
                break;
            case detail::WaitKind::Seconds:
                // The margin absorbs rounding in the clock: with until at 1.5, a time of
                // 1.4999999995 already counts.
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
                    // A predicate that throws ends its routine as a stop, so it is not tested, and
                    // logged, again every frame.
                    r.stopRequested = true;
                    Finish(r);
                }
                break;
            case detail::WaitKind::Routine:
                // Catches routines that were stopped, since Finish resumes waiters only after a
                // normal end.
                ready = !IsRunning(r.waitingFor);
                break;
            default:
                break;
        }
        if (ready) Resume(r);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ProcessEndOfFrame() {
    ++passDepth_;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        // Frames are not compared, so a wait begun earlier in this same frame ends now.
        if (!r.finished && !r.running && r.wait == detail::WaitKind::EndOfFrame) Resume(r);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::ProcessFixedStep() {
    ++passDepth_;
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (r.finished || r.running || r.wait != detail::WaitKind::FixedStep) continue;
        // If BeginFixedStep moved the count from 4 to 5, a wait stored at 4 resumes, while one
        // begun during this step stores 5 and is held until 6. That also covers routines appended
        // during the loop.
        if (r.frame < fixedStepCount_) Resume(r);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Reset() {
    for (auto& r : routines_) {
        // Only a suspended coroutine may be destroyed, so a running one is left out. nextId_ is
        // not reset, so an old handle cannot match a routine started later.
        if (r->handle && !r->running) r->handle.destroy();
        r->handle = {};
    }
    routines_.clear();
    byId_.clear();
    fixedStepCount_ = 0;
}

}  // namespace engine
