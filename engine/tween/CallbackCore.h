// A call on a tween time line: a delayed call on its own, or a callback placed in a sequence.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class CallbackCore final : public TweenCore {
public:
    explicit CallbackCore(std::function<void()> call) : call_(std::move(call)) {}

    // Runs when its point is passed going forward; going back puts it back without a call.
    void Apply(int loop, double t, bool rewind) override;
    bool IsCallback() const override { return true; }

private:
    std::function<void()> call_;
};

}  // namespace engine::detail
