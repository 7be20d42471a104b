// Follows every contact of every source across frames: finger indices, positions, release and tap detection.
// It raises nothing; Input reads the fingers after each frame's events and raises the events itself.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Finger.h"

namespace engine {

// A contact as a source names it.
struct FingerKey {
    std::uint64_t source = 0;
    std::int64_t touch = 0;
    bool operator==(const FingerKey&) const = default;
};

struct TapSettings {
    float maxSeconds = 0.2f;     // a longer press is a hold
    float maxMoveInches = 0.1f;  // farther travel from the start is a drag
};

class FingerTracker {
public:
    // Forgets fingers released last frame and starts this frame's deltas where each finger is now.
    void BeginFrame();
    // A contact already touching is moved instead: a source that repeats a down must not make a second finger.
    void Down(FingerKey key, Vector2 position, bool startedOverInterface, bool isMouse, double now);
    void Move(FingerKey key, Vector2 position);
    void Up(FingerKey key, Vector2 position, double now);
    // Lifts a contact where it is without a tap: the player did not lift it, its source went away.
    void Cancel(FingerKey key, double now);
    // Cancels every touching contact of a source.
    void CancelAll(std::uint64_t source, double now);
    // Ages the touching fingers.
    void EndFrame(double now);
    void Clear();

    bool IsTouching(FingerKey key) const;
    const Finger* Find(FingerKey key) const;
    // Ascending index: the touching fingers and those released this frame.
    const std::vector<Finger>& fingers() const { return fingers_; }
    int touchingCount() const;

    void SetTapSettings(TapSettings settings) { tap_ = settings; }
    const TapSettings& tapSettings() const { return tap_; }
    // The tap travel limit in pixels for the current screen density.
    float TapMovePixels() const;

private:
    struct Track {
        FingerKey key;
        double downTime = 0.0;
        float maxTravel = 0.0f;
    };
    int TouchingSlot(FingerKey key) const;
    int FreeIndex() const;
    void Release(std::size_t slot, Vector2 position, double now, bool canTap);

    std::vector<Finger> fingers_;  // ascending index
    std::vector<Track> tracks_;    // parallel to fingers_
    TapSettings tap_;
    double lastTapTime_ = -std::numeric_limits<double>::infinity();
    Vector2 lastTapPosition_{0.0f};
    int lastTapCount_ = 0;
};

}  // namespace engine
