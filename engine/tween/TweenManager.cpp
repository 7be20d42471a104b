/*
 * Steps the tweens in `active_` and ends, completes, restarts or nests them, while callers name
 * them by slot and generation through Find. A tween ends in two stages: End marks it killed and
 * gives its slot back at once, and Tidy frees the object later, when no pass is on the stack. A
 * callback raised in the middle of a pass can therefore kill or add tweens without pulling memory
 * from under the loop. Code that goes on after raising callbacks reads `killed`, `lost` or `run`
 * again, since a callback may have changed them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/tween/SequenceCore.h"

namespace engine::detail {
namespace {

// Registered while the program loads, so no frame phase ever gains a system while it runs its list.
[[maybe_unused]] const bool registered = [] {
    // The first call to Instance adds the frame systems, so the call alone is enough; the bool
    // only gives the constant a value.
    TweenManager::Instance();
    return true;
}();

const engine::ProcessReset reset{[] { TweenManager::Instance().Reset(); }};

}  // namespace

// Slot 0 is a filler that is never handed out: Adopt appends from index 1, and Reset refills the
// free list from 1.
TweenManager::TweenManager() : slots_(1) {}

// Never destroyed: tweens alive at exit hold callbacks that may reach statics already gone.
TweenManager& TweenManager::Instance() {
    static TweenManager* manager = [] {
        auto* m = new TweenManager;
        Systems::Add(FrameSlot::Tweens, "tweens", [m] { m->Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
        Systems::Add(FrameSlot::FixedTweens, "tweens (fixed step)", [m] { m->UpdateFixed(Time::fixedDeltaTime()); });
        return m;
    }();
    return *manager;
}

// A reused slot keeps the generation End raised when it was freed: slot 3 freed at generation 1
// gives the new key {3, 2}, and an old {3, 1} no longer resolves.
TweenKey TweenManager::Adopt(std::unique_ptr<TweenCore> core) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[slot].core = core.get();
    core->key = TweenKey{slot, slots_[slot].generation};
    if (core->updateType == UpdateType::Fixed) ++fixedCount_;
    // Copied before the move below leaves `core` null.
    const TweenKey key = core->key;
    active_.push_back(std::move(core));
    return key;
}

// A killed tween stops resolving here at once, although its object stays in `active_` until Tidy.
TweenCore* TweenManager::Find(TweenKey key) const {
    if (key.generation == 0 || key.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[key.slot];
    return s.generation == key.generation ? s.core : nullptr;
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    Tidy();
    // While this is above zero Tidy returns early, so indices do not shift and a tween killed by
    // its own callback stays allocated until its step returns.
    ++passes_;
    // Tweens made during the pass wait for the next one.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Prefetch(i + kPrefetchAhead);
        // Read by index on each turn, because a callback that adopts a tween may make `active_`
        // reallocate; the tween itself does not move.
        TweenCore* core = active_[i].get();
        if (core == nullptr || core->killed || core->updateType == UpdateType::Fixed) continue;
        Step(*core, core->updateType == UpdateType::Unscaled ? unscaledDelta : scaledDelta);
    }
    --passes_;
    Tidy();
}

void TweenManager::UpdateFixed(double delta) {
    // Counts live top-level tweens only. Adopt, End, Nest and SetUpdateType must each keep it in
    // step, or fixed tweens would stop running.
    if (fixedCount_ <= 0) return;
    Tidy();
    ++passes_;
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        Prefetch(i + kPrefetchAhead);
        TweenCore* core = active_[i].get();
        if (core == nullptr || core->killed || core->updateType != UpdateType::Fixed) continue;
        Step(*core, delta);
    }
    --passes_;
    Tidy();
}

void TweenManager::Prefetch(size_t index) const {
    if (index >= active_.size()) return;
    // A pass is bound by fetching each tween's state from memory, one allocation after another: ask for a later
    // tween's first lines (its state, then a value tween's setter and values) while this one runs.
    const char* core = reinterpret_cast<const char*>(active_[index].get());
    if (core == nullptr) return;
    // Six lines of 64 bytes cover the first 384 bytes. Running past the end of a smaller tween is
    // harmless, since a prefetch is a hint and does not fault.
    for (size_t line = 0; line < kPrefetchLines; ++line)
        __builtin_prefetch(core + line * 64);
}

void TweenManager::Step(TweenCore& core, double delta) {
    if (core.lost || !core.TargetAlive()) {
        Drop(core);
        return;
    }
    core.Advance(delta);
    // Advance sets `lost` when a getter or setter throws. A callback may also have killed the
    // tween, and then End has already run.
    if (core.lost && !core.killed) Drop(core);
}

void TweenManager::Kill(TweenCore& core, bool raiseOnKill) {
    End(core, raiseOnKill);
}

void TweenManager::Drop(TweenCore& core) {
    End(core, false);
}

void TweenManager::End(TweenCore& core, bool raiseOnKill) {
    if (core.killed) return;
    // The tween and all it holds end together, itself first, and the whole list is marked before a
    // callback runs.
    std::vector<TweenCore*> ended{&core};
    core.ForEachNested([&ended](TweenCore& c) { ended.push_back(&c); });
    for (TweenCore* c : ended) {
        c->killed = true;
        ++c->run;
        // Nested tweens keep the slot they got in Adopt, so theirs are released here too. The
        // generation test stops a stale key from freeing a slot that has passed to another tween.
        if (Slot* s = c->key.generation != 0 && c->key.slot < slots_.size() ? &slots_[c->key.slot] : nullptr;
            s != nullptr && s->generation == c->key.generation) {
            s->core = nullptr;
            // Wraps from 4294967295 to 1, because Find treats generation 0 as no tween.
            if (++s->generation == 0) s->generation = 1;
            freeSlots_.push_back(c->key.slot);
        }
    }
    // Nest has already taken a nested tween out of `active_` and the fixed count, so taking it off
    // again would make the count too low.
    if (core.parent == nullptr) {
        untidy_ = true;
        if (core.updateType == UpdateType::Fixed) --fixedCount_;
    }
    // Callbacks last: they may start or kill other tweens, and this one already reads as gone.
    for (TweenCore* c : ended)
        c->SettleCompletion(false);
    if (!raiseOnKill) return;
    for (TweenCore* c : ended) {
        if (!c->onKill || c->lost) continue;
        const TweenCallback keep = c->onKill;
        SafeCall(c->TargetObject(), "a tween's OnKill", [&keep] { (*keep)(); });
    }
}

void TweenManager::Complete(TweenCore& core, bool thenKill) {
    if (core.killed) return;
    if (!core.TargetAlive()) {
        Drop(core);
        return;
    }
    std::uint32_t thisRun = core.run;
    if (!core.complete) {
        // The new number tells a move already under way further up the stack that its run was cut
        // short.
        thisRun = ++core.run;
        // Counts the delay as waited, so a tween completed during its delay does not resume
        // waiting.
        core.delayElapsed = core.delay;
        // EnsureStarted may raise OnStart, which can kill or restart the tween, so all three are
        // checked before moving to the end.
        if (core.EnsureStarted() && !core.lost && !core.killed && core.run == thisRun) core.MoveToEnd();
        if (core.lost && !core.killed) {
            Drop(core);
            return;
        }
    }
    if (core.killed) return;
    if (thenKill) {
        Kill(core, true);
        return;
    }
    // A tween restarted from its own callback must live on. If `run` became 5 above, Restart makes
    // it 6, the comparison fails and the new run is kept.
    if (core.complete && core.autoKill && core.run == thisRun) Kill(core, true);
}

void TweenManager::Restart(TweenCore& core, bool includeDelay, bool play) {
    if (core.killed) return;
    if (!core.TargetAlive()) {
        Drop(core);
        return;
    }
    ++core.run;
    // A tween that never started has written nothing that needs putting back.
    if (core.started && !core.lost) core.MoveBackward(0.0, true);
    core.position = 0.0;
    core.completedLoops = 0;
    core.complete = false;
    // `started` stays true: the next run raises OnStart again but keeps the start values it first
    // read.
    core.begun = false;
    // With a delay of 2, leaving the delay out sets 2 elapsed and the tween plays at once;
    // including it sets 0 and it waits again.
    core.delayElapsed = includeDelay ? 0.0 : core.delay;
    core.playing = play;
}

void TweenManager::SetUpdateType(TweenCore& core, UpdateType type) {
    if (core.updateType == type) return;
    // Nested and killed tweens have already left the fixed count, so only their type changes.
    if (core.parent == nullptr && !core.killed) {
        if (core.updateType == UpdateType::Fixed) --fixedCount_;
        if (type == UpdateType::Fixed) ++fixedCount_;
    }
    core.updateType = type;
}

bool TweenManager::Nest(SequenceCore& sequence, TweenCore& child, double at) {
    const char* refusal = nullptr;
    if (&sequence == &child)
        refusal = "A sequence cannot hold itself.";
    else if (sequence.parent != nullptr)
        refusal = "This sequence is inside another one already; fill a sequence before nesting it.";
    else if (sequence.started)
        refusal = "This sequence has already run; add its tweens in the frame it is made.";
    else if (child.parent != nullptr)
        refusal = "This tween is in a sequence already; a tween belongs to one sequence.";
    else if (child.started)
        refusal = "This tween has already run; put tweens in a sequence in the frame they are made.";
    if (refusal != nullptr) {
        Log::Warning(std::string("The tween was not added to the sequence. ") + refusal);
        return false;
    }
    // The list is in creation order, so a tween made recently is found soonest from the back.
    const auto it =
        std::find_if(active_.rbegin(), active_.rend(), [&child](const auto& p) { return p.get() == &child; });
    if (it == active_.rend()) return false;
    // Moving out leaves a null entry instead of erasing it, so a pass that is running keeps its
    // indices; Tidy closes the gap later.
    std::unique_ptr<TweenCore> owned = std::move(*it);
    untidy_ = true;
    if (owned->updateType == UpdateType::Fixed) --fixedCount_;
    if (owned->Endless()) {
        owned->loops = 1;
        Log::WarningOnce(
            "Tweens: endless tween in a sequence",
            "A tween with endless loops was put in a sequence, where it runs one loop; loop the sequence instead.");
    }
    sequence.Place(std::move(owned), at);
    return true;
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& filter, bool complete) {
    // Keys first: completing one tween may start or kill others.
    std::vector<TweenKey> picked;
    for (const auto& core : active_) {
        if (core != nullptr && !core->killed && filter(*core)) picked.push_back(core->key);
    }
    int count = 0;
    for (TweenKey key : picked) {
        TweenCore* core = Find(key);
        // An earlier callback may have ended this one. If three are picked and the first one's
        // callback kills the second, the result is 2.
        if (core == nullptr) continue;
        ++count;
        if (complete)
            Complete(*core, true);
        else
            Kill(*core, true);
    }
    return count;
}

bool TweenManager::AnyWhere(const std::function<bool(const TweenCore&)>& filter) const {
    return std::any_of(active_.begin(), active_.end(),
                       [&filter](const auto& core) { return core != nullptr && !core->killed && filter(*core); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                          [](const auto& core) { return core != nullptr && !core->killed; }));
}

void TweenManager::Tidy() {
    if (passes_ > 0 || !untidy_) return;
    // Cleared first, so that a kill made while `ended` is being destroyed can set it again for the
    // next Tidy.
    untidy_ = false;
    std::vector<std::unique_ptr<TweenCore>> ended;
    size_t kept = 0;
    // Closes gaps while keeping creation order: [A, killed, null, D] becomes [A, D], with D moved
    // from index 3 to 1.
    for (size_t i = 0; i < active_.size(); ++i) {
        if (active_[i] == nullptr) continue;
        if (active_[i]->killed)
            ended.push_back(std::move(active_[i]));
        else if (kept != i)
            active_[kept++] = std::move(active_[i]);
        else
            ++kept;
    }
    active_.resize(kept);
    // `ended` is freed here, after the list is whole again: what its callbacks captured may reach the module.
}

void TweenManager::Reset() {
    // The old tweens live in this local until the function returns, when the table and counters
    // are already reset. End is not called, so OnKill is not raised.
    std::vector<std::unique_ptr<TweenCore>> old = std::move(active_);
    active_.clear();
    // Rebuilt from scratch, since slots that were already free would otherwise be listed twice and
    // handed to two tweens.
    freeSlots_.clear();
    for (std::uint32_t i = 1; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        // Old handles must not name whatever takes the slot next.
        if (s.core != nullptr && ++s.generation == 0) s.generation = 1;
        s.core = nullptr;
        freeSlots_.push_back(i);
    }
    passes_ = 0;
    untidy_ = false;
    fixedCount_ = 0;
}

}  // namespace engine::detail
