/*
 * Plays input from a script: calls queue events for coming frames, and Poll hands them over when
 * those frames arrive. DueFrame turns a delay into a frame number and Queue keeps the list sorted
 * by it, so Poll only has to take the front. Track notes what the delivered events left held,
 * which lets Clear release it.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// At frame 10, a delay of 0 gives frame 11 and a delay of 3 gives 14.
std::int64_t ScriptedInput::DueFrame(int delayFrames) const {
    if (delayFrames < 0) {
        Log::WarningOnce("ScriptedInput: negative delay",
                         "ScriptedInput: a negative delay was taken as 0; queue input for the next frame or later.");
        delayFrames = 0;
    }
    // The current frame's input phase may already have run, so the next frame is the earliest sure one.
    return Time::frameCount() + 1 + delayFrames;
}

void ScriptedInput::Queue(std::int64_t frame, InputEvent event) {
    // Inserting after entries of the same frame keeps the order of the calls: with 5, 5, 7 queued,
    // a new event for 5 goes third.
    const auto at = std::upper_bound(queue_.begin(), queue_.end(), frame,
                                     [](std::int64_t f, const Scheduled& s) { return f < s.frame; });
    queue_.insert(at, Scheduled{frame, std::move(event)});
}

void ScriptedInput::PressKey(KeyCode key, int delayFrames) {
    Queue(DueFrame(delayFrames), KeyEvent{key, true});
}

void ScriptedInput::ReleaseKey(KeyCode key, int delayFrames) {
    Queue(DueFrame(delayFrames), KeyEvent{key, false});
}

void ScriptedInput::TapKey(KeyCode key, int delayFrames, int holdFrames) {
    const std::int64_t down = DueFrame(delayFrames);
    Queue(down, KeyEvent{key, true});
    // At least one frame lies between the two, so the key is seen held: at frame 10 with no delay
    // and a hold of 0, it goes down at 11 and up at 12.
    Queue(down + std::max(1, holdFrames), KeyEvent{key, false});
}

std::int64_t ScriptedInput::FingerDown(Vector2 screenPoint, int delayFrames) {
    const std::int64_t touch = nextTouch_++;
    // Holds the last point queued, not the last delivered, so that FingerUp can lift the finger
    // where the script left it.
    lastPoint_[touch] = screenPoint;
    Queue(DueFrame(delayFrames), TouchEvent{touch, TouchPhase::Down, screenPoint});
    return touch;
}

void ScriptedInput::FingerMove(std::int64_t touch, Vector2 screenPoint, int delayFrames) {
    lastPoint_[touch] = screenPoint;
    Queue(DueFrame(delayFrames), TouchEvent{touch, TouchPhase::Move, screenPoint});
}

void ScriptedInput::FingerUp(std::int64_t touch, int delayFrames) {
    const auto it = lastPoint_.find(touch);
    if (it == lastPoint_.end()) {
        Log::Warning(
            "ScriptedInput: FingerUp for a contact the script never put down; use the id FingerDown "
            "or Drag returned.");
        return;
    }
    Queue(DueFrame(delayFrames), TouchEvent{touch, TouchPhase::Up, it->second});
    // Forgetting the contact makes a second FingerUp for it end in the warning above.
    lastPoint_.erase(it);
}

// Spaces the points evenly and lifts one step after the last. Three points with 2 frames each,
// starting at frame 11, give a down at 11, moves at 13 and 15 and an up at 17. An empty path
// queues nothing and returns -1.
std::int64_t ScriptedInput::Drag(std::span<const Vector2> path, int delayFrames, int framesPerPoint) {
    if (path.empty()) return -1;
    const std::int64_t step = std::max(1, framesPerPoint);
    const std::int64_t start = DueFrame(delayFrames);
    const std::int64_t touch = nextTouch_++;
    Queue(start, TouchEvent{touch, TouchPhase::Down, path.front()});
    for (std::size_t i = 1; i < path.size(); ++i)
        Queue(start + static_cast<std::int64_t>(i) * step, TouchEvent{touch, TouchPhase::Move, path[i]});
    Queue(start + static_cast<std::int64_t>(path.size()) * step, TouchEvent{touch, TouchPhase::Up, path.back()});
    return touch;
}

std::int64_t ScriptedInput::Drag(std::initializer_list<Vector2> path, int delayFrames, int framesPerPoint) {
    return Drag(std::span<const Vector2>(path.begin(), path.size()), delayFrames, framesPerPoint);
}

void ScriptedInput::MoveMouse(Vector2 screenPoint, int delayFrames) {
    // Stored at once, so a button call made right after this one carries the new point although
    // the move is still queued.
    mousePoint_ = screenPoint;
    Queue(DueFrame(delayFrames), MouseMoveEvent{screenPoint});
}

void ScriptedInput::PressMouseButton(int button, int delayFrames) {
    Queue(DueFrame(delayFrames), MouseButtonEvent{button, true, mousePoint_});
}

void ScriptedInput::ReleaseMouseButton(int button, int delayFrames) {
    Queue(DueFrame(delayFrames), MouseButtonEvent{button, false, mousePoint_});
}

int ScriptedInput::framesUntilIdle() const {
    if (queue_.empty()) return 0;
    // The queue is sorted, so its last entry is the latest: due at 14 and asked at frame 10, this
    // gives 4.
    return static_cast<int>(std::max<std::int64_t>(0, queue_.back().frame - Time::frameCount()));
}

// Dropping the queue also drops releases still waiting in it, so new ones are queued for whatever
// was already delivered as down. The held lists are left alone here; they empty when Poll delivers
// these releases.
void ScriptedInput::Clear() {
    queue_.clear();
    lastPoint_.clear();
    const std::int64_t next = DueFrame(0);
    for (KeyCode key : heldKeys_)
        Queue(next, KeyEvent{key, false});
    for (int button : heldButtons_)
        Queue(next, MouseButtonEvent{button, false, mousePoint_});
    for (const auto& [touch, point] : liveTouches_)
        Queue(next, TouchEvent{touch, TouchPhase::Up, point});
}

void ScriptedInput::Track(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // Removing the key first keeps it in the list once, even after repeated downs.
        std::erase(heldKeys_, key->key);
        if (key->down) heldKeys_.push_back(key->key);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        std::erase(heldButtons_, button->button);
        if (button->down) heldButtons_.push_back(button->button);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        if (touch->phase == TouchPhase::Up)
            liveTouches_.erase(touch->touch);
        else
            liveTouches_[touch->touch] = touch->position;
    }
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    const std::int64_t frame = Time::frameCount();
    auto due = queue_.begin();
    // Uses <= so events whose frame passed without a poll are delivered late rather than left
    // behind.
    while (due != queue_.end() && due->frame <= frame)
        ++due;
    for (auto it = queue_.begin(); it != due; ++it) {
        Track(it->event);
        events.push_back(it->event);
    }
    queue_.erase(queue_.begin(), due);
}

}  // namespace engine
