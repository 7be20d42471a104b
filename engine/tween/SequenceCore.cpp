#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {
namespace {

constexpr double kTimeSnap = 1e-9;

}  // namespace

void SequenceCore::Apply(int loop, double t, bool rewind) {
    // The time line is clamped: an overshooting ease on a whole sequence would only push its tweens past their
    // ends, where they stop anyway.
    const double to = duration > 0.0 ? duration * std::clamp(static_cast<double>(EaseAt(t)), 0.0, 1.0) : 0.0;
    // Going back through a yoyo loop puts callbacks back too, so the next forward loop raises them again.
    Drive(to, rewind || (loopType == LoopType::Yoyo && loop % 2 == 1));
}

void SequenceCore::OnLoopRestart() {
    Drive(0.0, true);
}

void SequenceCore::ForEachNested(const std::function<void(TweenCore&)>& f) {
    for (auto& child : children_) {
        f(*child);
        child->ForEachNested(f);
    }
}

void SequenceCore::Place(std::unique_ptr<TweenCore> child, double at) {
    child->parent = this;
    child->sequenceStart = at + child->delay;
    duration = std::max(duration, child->sequenceStart + child->TotalDuration());
    lastPlaced = at;
    const double start = child->sequenceStart;
    const auto where =
        std::upper_bound(children_.begin(), children_.end(), start,
                         [](double s, const std::unique_ptr<TweenCore>& c) { return s < c->sequenceStart; });
    children_.insert(where, std::move(child));
}

void SequenceCore::AddInterval(double seconds) {
    lastPlaced = duration;
    duration += std::max(0.0, seconds);
}

void SequenceCore::Drive(double to, bool rewind) {
    TweenCore& top = Top();
    const std::uint32_t thisRun = top.run;
    const double from = now_;
    now_ = to;

    if (to > from || (to == from && !rewind)) {
        for (size_t i = 0; i < children_.size(); ++i) {
            TweenCore& c = *children_[i];
            if (c.sequenceStart > to + kTimeSnap) break;
            if (c.complete) continue;
            if (!c.EnsureStarted() || !c.MoveForward(to - c.sequenceStart)) return;
            if (top.killed || top.run != thisRun) return;
        }
        return;
    }

    // Backwards in reverse order, so that of two tweens on one value the earlier one has the last word.
    const bool toStart = rewind && to <= 0.0;
    for (size_t i = children_.size(); i-- > 0;) {
        TweenCore& c = *children_[i];
        if (!c.started) continue;
        // An ease swinging back does not take back a callback that already ran.
        if (c.IsCallback() && !rewind) continue;
        const double local = to - c.sequenceStart;
        if (!toStart && c.complete && local >= c.TotalDuration() - kTimeSnap) continue;
        if (rewind && local <= 0.0) c.begun = false;  // it starts again, OnStart included
        if (local <= 0.0 && c.position <= 0.0 && !c.complete) continue;
        c.MoveBackward(std::max(local, 0.0), rewind);
    }
}

}  // namespace engine::detail
