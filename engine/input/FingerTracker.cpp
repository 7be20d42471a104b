/*
 * Keeps one Finger and one private Track per contact, in two vectors that must change together
 * slot by slot. A frame runs BeginFrame, then the contact events, then EndFrame. A lifted finger
 * stays in the list, inactive, so the frame can still read its release, and the next BeginFrame
 * drops it. The last tap is remembered across fingers so that repeated taps can be counted.
 */
#include "engine/input/FingerTracker.h"

#include <algorithm>

#include "engine/app/Screen.h"

namespace engine {
namespace {

// Used when the screen reports no density, so taps still need a small, finite travel.
constexpr float kFallbackDpi = 160.0f;

}  // namespace

void FingerTracker::BeginFrame() {
    // Goes backwards so that erasing a slot does not shift those still to be visited.
    for (std::size_t i = fingers_.size(); i-- > 0;) {
        if (!fingers_[i].isActive) {
            fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
            tracks_.erase(tracks_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Finger& f : fingers_) {
        f.lastScreenPosition = f.screenPosition;
        // up and tap need no reset: Release sets them on fingers it also makes inactive, and those
        // were just erased.
        f.down = false;
    }
}

void FingerTracker::Down(FingerKey key, Vector2 position, bool startedOverInterface, bool isMouse, double now) {
    if (TouchingSlot(key) >= 0) {
        Move(key, position);
        return;
    }
    // A key lifted earlier in this frame no longer counts as touching, so it gets a new finger
    // here. The lifted one still holds its index, so the new one takes another.
    Finger f;
    f.index = FreeIndex();
    f.isActive = true;
    f.isMouse = isMouse;
    f.down = true;
    f.startedOverInterface = startedOverInterface;
    f.startScreenPosition = position;
    f.lastScreenPosition = position;
    f.screenPosition = position;
    const auto at = std::upper_bound(fingers_.begin(), fingers_.end(), f.index,
                                     [](int index, const Finger& other) { return index < other.index; });
    // Taken before the insert, which invalidates the iterator.
    const auto offset = at - fingers_.begin();
    fingers_.insert(at, f);
    tracks_.insert(tracks_.begin() + offset, Track{key, now, 0.0f});
}

void FingerTracker::Move(FingerKey key, Vector2 position) {
    const int slot = TouchingSlot(key);
    if (slot < 0) return;
    Finger& f = fingers_[static_cast<std::size_t>(slot)];
    f.screenPosition = position;
    Track& t = tracks_[static_cast<std::size_t>(slot)];
    t.maxTravel = std::max(t.maxTravel, glm::distance(position, f.startScreenPosition));
}

void FingerTracker::Up(FingerKey key, Vector2 position, double now) {
    const int slot = TouchingSlot(key);
    if (slot < 0) return;
    Release(static_cast<std::size_t>(slot), position, now, true);
}

void FingerTracker::Cancel(FingerKey key, double now) {
    const int slot = TouchingSlot(key);
    if (slot < 0) return;
    const auto i = static_cast<std::size_t>(slot);
    Release(i, fingers_[i].screenPosition, now, false);
}

void FingerTracker::CancelAll(std::uint64_t source, double now) {
    // Release leaves the slot in place, so the indices stay valid during the loop.
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].isActive && tracks_[i].key.source == source) Release(i, fingers_[i].screenPosition, now, false);
    }
}

void FingerTracker::Release(std::size_t slot, Vector2 position, double now, bool canTap) {
    Finger& f = fingers_[slot];
    Track& t = tracks_[slot];
    f.screenPosition = position;
    t.maxTravel = std::max(t.maxTravel, glm::distance(position, f.startScreenPosition));
    f.isActive = false;
    f.up = true;
    f.age = static_cast<float>(now - t.downTime);

    // Travel is the farthest the finger got, so a drag that comes back to its start is still no tap.
    const float limit = TapMovePixels();
    if (canTap && f.age <= tap_.maxSeconds && t.maxTravel <= limit) {
        // The gap runs from the last tap's release to this press. With the defaults, a release at
        // 1.00 s and a press at 1.15 s make a double tap if the places are near enough; a press at
        // 1.30 s starts again at 1. Before any tap the last time is minus infinity, so the first
        // cannot follow.
        const bool follows = t.downTime - lastTapTime_ <= static_cast<double>(tap_.maxSeconds) &&
                             glm::distance(f.startScreenPosition, lastTapPosition_) <= limit;
        f.tap = true;
        f.tapCount = follows ? lastTapCount_ + 1 : 1;
        lastTapTime_ = now;
        lastTapPosition_ = position;
        lastTapCount_ = f.tapCount;
    }
}

void FingerTracker::EndFrame(double now) {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].isActive) fingers_[i].age = static_cast<float>(now - tracks_[i].downTime);
    }
}

// Also puts the tap settings back to their defaults, so custom ones must be set again afterwards.
void FingerTracker::Clear() {
    fingers_.clear();
    tracks_.clear();
    tap_ = TapSettings{};
    lastTapTime_ = -std::numeric_limits<double>::infinity();
    lastTapPosition_ = Vector2(0.0f);
    lastTapCount_ = 0;
}

bool FingerTracker::IsTouching(FingerKey key) const {
    return TouchingSlot(key) >= 0;
}

// The pointer leads into fingers_, so do not keep it past a call that adds or removes fingers.
const Finger* FingerTracker::Find(FingerKey key) const {
    const int slot = TouchingSlot(key);
    return slot >= 0 ? &fingers_[static_cast<std::size_t>(slot)] : nullptr;
}

int FingerTracker::touchingCount() const {
    return static_cast<int>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.isActive; }));
}

float FingerTracker::TapMovePixels() const {
    const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : kFallbackDpi;
    // A negative setting becomes 0, allowing no travel. The default 0.1 inch at 160 dpi gives 16
    // pixels.
    return std::max(0.0f, tap_.maxMoveInches) * dpi;
}

int FingerTracker::TouchingSlot(FingerKey key) const {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i].isActive && tracks_[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

int FingerTracker::FreeIndex() const {
    // fingers_ is sorted by index, so the first gap is the lowest free index.
    int index = 0;
    // Indices 0, 1, 3 give 2, and an empty list gives 0.
    for (const Finger& f : fingers_) {
        if (f.index == index)
            ++index;
        else if (f.index > index)
            break;
    }
    return index;
}

}  // namespace engine
