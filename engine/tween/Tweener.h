// A tween of one value of type T through a getter and a setter: from a start value to an end value.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine::detail {

template <class T>
class Tweener final : public TweenCore {
    using Traits = TweenValueTraits<T>;

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, const T& end, double length)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = length;
    }

    // A "to" tween reads its start when it first runs, so a tween appended after another starts where that one
    // ended.
    bool Startup() override {
        if (valuesReady) return true;
        if (!Read(start_)) return false;
        if (relative) end_ = Traits::Add(start_, end_);
        change_ = Traits::Change(start_, end_);
        valuesReady = true;
        return true;
    }

    void Apply(int loop, double t, bool) override {
        if (lost || !valuesReady || !TargetAlive()) return;
        const float e = EaseAt(t);
        if (loopType == LoopType::Incremental && loop > 0) {
            Write(Traits::Lerp(Traits::Step(start_, change_, loop), Traits::Step(end_, change_, loop), e));
        } else {
            Write(Traits::Lerp(start_, end_, e));
        }
    }

    bool SetFrom(const TweenValue* value, bool relativeToCurrent) override {
        T current{};
        if (!Read(current)) return false;
        T from = end_;
        if (value != nullptr && !Traits::Unpack(*value, from)) return false;
        // Without a value the given end becomes the start and the current value the end.
        if (value == nullptr) {
            from = relative ? Traits::Add(current, end_) : end_;
            end_ = current;
        } else {
            if (relativeToCurrent) from = Traits::Add(current, from);
            if (relative) end_ = Traits::Add(current, end_);
        }
        start_ = from;
        change_ = Traits::Change(start_, end_);
        valuesReady = true;
        Write(start_);
        return true;
    }

private:
    bool Read(T& out) {
        if (!TargetAlive()) return false;
        try {
            out = getter_();
            return true;
        } catch (...) {
            Fail(std::current_exception());
            return false;
        }
    }

    void Write(const T& value) {
        try {
            setter_(value);
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    // A getter or setter that throws would throw on every frame: log it once and drop the tween.
    void Fail(std::exception_ptr error) {
        lost = true;
        Log::Exception(error, TargetObject());
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T change_{};
};

}  // namespace engine::detail
