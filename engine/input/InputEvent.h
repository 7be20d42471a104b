// What an input source reports: key, touch and mouse changes, in the order they happened.
#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
};

enum class TouchPhase { Down, Move, Up };

// Positions are screen pixels with the origin at the bottom left and y up (as the cameras use).
struct TouchEvent {
    std::int64_t touch = 0;  // the source's id for the contact; unique among the source's live contacts
    TouchPhase phase = TouchPhase::Down;
    Vector2 position{0.0f};
};

struct MouseMoveEvent {
    Vector2 position{0.0f};
};

struct MouseButtonEvent {
    int button = 0;  // 0 left, 1 right, 2 middle
    bool down = false;
    Vector2 position{0.0f};
};

using InputEvent = std::variant<KeyEvent, TouchEvent, MouseMoveEvent, MouseButtonEvent>;

}  // namespace engine
