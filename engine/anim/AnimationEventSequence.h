// The events a state raises as it plays: callbacks at normalized times, fired each time the state passes them (so on
// every loop), and an end callback fired when it passes its end time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class AnimationEventSequence {
public:
    using Callback = std::function<void()>;
    struct Entry {
        float normalizedTime = 0.0f;
        Callback callback;
    };

    // Kept in time order; events at one time fire in the order they were added.
    void Add(float normalizedTime, Callback callback);
    // Drops the events and the end callback; the end time goes back to 1.
    void Clear();

    const Callback& OnEnd() const { return onEnd_; }
    void SetOnEnd(Callback callback);
    float NormalizedEndTime() const { return endTime_; }
    void SetNormalizedEndTime(float time);

    std::size_t Count() const { return entries_.size(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    // Changes on every edit, so a state firing events notices a callback that edited the sequence.
    std::uint32_t version() const { return version_; }

private:
    std::vector<Entry> entries_;
    Callback onEnd_;
    float endTime_ = 1.0f;
    std::uint32_t version_ = 0;
};

}  // namespace engine
