// The running state of a sequence: tweens and callbacks placed on one time line, driven together, with one ease
// over the whole.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    // A sequence's own ease remaps its time line; the tweens in it keep their own eases, so the default is linear.
    SequenceCore() { ease = Ease::Linear; }

    void Apply(int loop, double t, bool rewind) override;
    void OnLoopRestart() override;
    bool IsSequence() const override { return true; }
    void ForEachNested(const std::function<void(TweenCore&)>& f) override;

    // Places `child` at `at`, its own delay added, keeping the children ordered by start.
    void Place(std::unique_ptr<TweenCore> child, double at);
    void AddInterval(double seconds);
    bool empty() const { return children_.empty(); }

    double lastPlaced = 0.0;  // where the last tween, callback or interval went: a join starts there

private:
    void Drive(double to, bool rewind);

    std::vector<std::unique_ptr<TweenCore>> children_;
    double now_ = 0.0;  // the point of the time line the children were last driven to
};

}  // namespace engine::detail
