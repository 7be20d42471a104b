// An input source driven by a script: key presses and finger paths queued for the frame they are due. Tests and
// the headless autoplay use it in place of a device.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/IInputSource.h"

namespace engine {

class ScriptedInput final : public IInputSource {
public:
    // Every `delayFrames` counts from the next frame: 0 takes effect at the next frame's input phase.
    void PressKey(KeyCode key, int delayFrames = 0);
    void ReleaseKey(KeyCode key, int delayFrames = 0);
    // Pressed after `delayFrames`, released `holdFrames` (at least 1) frames later.
    void TapKey(KeyCode key, int delayFrames = 0, int holdFrames = 1);

    // Returns the contact's id for FingerMove and FingerUp.
    std::int64_t FingerDown(Vector2 screenPoint, int delayFrames = 0);
    void FingerMove(std::int64_t touch, Vector2 screenPoint, int delayFrames = 0);
    // Released where the script last put it.
    void FingerUp(std::int64_t touch, int delayFrames = 0);
    // Down at the first point, then on to the next point every `framesPerPoint` frames, and up `framesPerPoint`
    // frames after the last one. An empty path queues nothing and returns -1.
    std::int64_t Drag(std::span<const Vector2> path, int delayFrames = 0, int framesPerPoint = 1);
    std::int64_t Drag(std::initializer_list<Vector2> path, int delayFrames = 0, int framesPerPoint = 1);

    void MoveMouse(Vector2 screenPoint, int delayFrames = 0);
    void PressMouseButton(int button, int delayFrames = 0);
    void ReleaseMouseButton(int button, int delayFrames = 0);

    std::size_t pendingCount() const { return queue_.size(); }
    bool idle() const { return queue_.empty(); }
    // Frames to run until the last queued change has taken effect (0 when idle).
    int framesUntilIdle() const;
    // Drops what is queued and releases, at the next frame, the keys, buttons and contacts the script holds, so
    // nothing stays pressed.
    void Clear();

    void Poll(std::vector<InputEvent>& events) override;

private:
    struct Scheduled {
        std::int64_t frame = 0;
        InputEvent event;
    };
    std::int64_t DueFrame(int delayFrames) const;
    void Queue(std::int64_t frame, InputEvent event);

    void Track(const InputEvent& event);

    std::vector<Scheduled> queue_;                         // by due frame, then in the order queued
    std::unordered_map<std::int64_t, Vector2> lastPoint_;  // where the script last put each contact
    std::int64_t nextTouch_ = 0;
    Vector2 mousePoint_{0.0f};
    // What the polled events hold down, for Clear.
    std::vector<KeyCode> heldKeys_;
    std::vector<int> heldButtons_;
    std::map<std::int64_t, Vector2> liveTouches_;  // ordered, so Clear releases deterministically
};

}  // namespace engine
