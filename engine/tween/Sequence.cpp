/*
 * Builds a sequence's time line through a handle. Each adding call looks the live SequenceCore up
 * through Fillable, so a stale handle adds nothing. Tweens and callbacks go to TweenManager::Nest
 * with a start time, while intervals only push the duration out. Appends start at the current
 * duration, joins at lastPlaced and inserts at the given time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/CallbackCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using detail::SequenceCore;
using detail::TweenManager;

// NaN, infinities and negative times all become 0.
double Seconds(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

}  // namespace

SequenceCore* Sequence::Fillable() const {
    detail::TweenCore* core = Core();
    if (core == nullptr || !core->IsSequence()) {
        // A key of generation 0 yields null without a warning.
        if (key().generation != 0) Log::Warning("Nothing was added: the sequence is no longer active.");
        return nullptr;
    }
    return static_cast<SequenceCore*>(core);
}

Sequence& Sequence::Place(Tween tween, double at, bool join) {
    SequenceCore* sequence = Fillable();
    if (sequence == nullptr) return *this;
    detail::TweenCore* child = TweenManager::Instance().Find(tween.key());
    if (child == nullptr) {
        Log::Warning("An inactive tween was given to a sequence; it was left out.");
        return *this;
    }
    // lastPlaced is where the previous entry was put, not where it ended: after a 1 s tween
    // appended at 2 s, Join starts at 2 and Append at 3.
    TweenManager::Instance().Nest(*sequence, *child, join ? sequence->lastPlaced : at);
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    SequenceCore* sequence = Fillable();
    return sequence != nullptr ? Place(tween, sequence->duration, false) : *this;
}

Sequence& Sequence::Join(Tween tween) {
    // The 0.0 is ignored: with join set, Place uses lastPlaced instead.
    return Place(tween, 0.0, true);
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    return Place(tween, Seconds(seconds), false);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    SequenceCore* sequence = Fillable();
    return sequence != nullptr ? PlaceCallback(sequence->duration, std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    return PlaceCallback(Seconds(seconds), std::move(callback));
}

Sequence& Sequence::PlaceCallback(double at, std::function<void()> callback) {
    SequenceCore* sequence = Fillable();
    if (sequence == nullptr) return *this;
    TweenManager& tweens = TweenManager::Instance();
    if (detail::TweenCore* call =
            tweens.Find(tweens.Adopt(std::make_unique<detail::CallbackCore>(std::move(callback))))) {
        // The callback is adopted before it is nested, so one that could not be nested is killed
        // rather than left as a tween of its own.
        if (!tweens.Nest(*sequence, *call, at)) tweens.Kill(*call, false);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceCore* sequence = Fillable();
    if (sequence == nullptr) return *this;
    if (sequence->started) {
        Log::Warning("The interval was not added: the sequence has already run; fill it in the frame it is made.");
        return *this;
    }
    sequence->AddInterval(Seconds(seconds));
    return *this;
}

}  // namespace engine
