// The tween module's state: the running tweens it owns, the slot table that handles resolve through, and the
// per-frame passes it plugs into the frame loop (scaled and unscaled in the tween phase, fixed in the fixed step).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

class SequenceCore;

class TweenManager {
public:
    static TweenManager& Instance();

    // Takes a new top-level tween; it runs from the next tween pass on.
    TweenKey Adopt(std::unique_ptr<TweenCore> core);
    TweenCore* Find(TweenKey key) const;

    void Update(double scaledDelta, double unscaledDelta);
    void UpdateFixed(double delta);

    // Ends a tween for good: it reads inactive at once and is freed at the next pass. Never raises OnComplete.
    void Kill(TweenCore& core, bool raiseOnKill);
    // A tween whose target is gone (or whose values cannot be read or written) goes without any callback, since
    // they would reach the dead object.
    void Drop(TweenCore& core);
    // To the end, OnComplete once; then killed when `thenKill` or when it kills itself on completion.
    void Complete(TweenCore& core, bool thenKill);
    // Back to the start (values included); it plays from there when `play`.
    void Restart(TweenCore& core, bool includeDelay, bool play);
    void SetUpdateType(TweenCore& core, UpdateType type);
    // Moves a top-level tween into a sequence that has not run yet; false (logged) when that cannot be done.
    bool Nest(SequenceCore& sequence, TweenCore& child, double at);

    // Kills (or completes and kills) the top-level tweens `filter` picks; returns how many.
    int KillWhere(const std::function<bool(const TweenCore&)>& filter, bool complete);
    bool AnyWhere(const std::function<bool(const TweenCore&)>& filter) const;
    int ActiveCount() const;

    void Reset();

private:
    struct Slot {
        TweenCore* core = nullptr;
        std::uint32_t generation = 1;
    };

    static constexpr size_t kPrefetchAhead = 6;
    static constexpr size_t kPrefetchLines = 6;

    TweenManager();
    void Prefetch(size_t index) const;
    void Step(TweenCore& core, double delta);
    void End(TweenCore& core, bool raiseOnKill);
    void Tidy();

    std::vector<std::unique_ptr<TweenCore>> active_;  // top-level tweens in creation order; null once nested
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    int passes_ = 0;  // tween passes under way: nothing is freed meanwhile
    bool untidy_ = false;
    int fixedCount_ = 0;  // the fixed-step pass is skipped while no tween uses it
};

}  // namespace engine::detail
