// The game in a window (SDL2): the frame is drawn at the screen's size off screen and shown scaled to fit; the
// mouse is a finger (drag = the joystick, click = a tap), the wheel a pinch, Escape the back button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Result.h"
#include "engine/gl/PngFile.h"

namespace engine {

class FrameTarget;
class SceneRenderer;
class ScriptedInput;

class GameWindow {
public:
    // What happened since the last poll, besides the input handed on.
    struct Events {
        bool closed = false;
        int focusChange = 0;      // -1 focus went, +1 it came back, 0 neither (the last change wins)
        bool screenshot = false;  // F12
    };

    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // A window showing a screen of that size, scaled down to fit the display. Fails without a display.
    static Result<std::unique_ptr<GameWindow>> Open(int screenWidth, int screenHeight);

    Events Poll(ScriptedInput& input);
    // Draws the frame and shows it.
    void Present();
    // The last frame presented, at the screen's size.
    PngImage LastFrame() const;

private:
    GameWindow() = default;
    // Window pixels to screen pixels (origin at the bottom left).
    struct Point {
        float x, y;
    };
    Point ToScreen(int x, int y) const;

    void* window_ = nullptr;
    void* context_ = nullptr;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<FrameTarget> target_;
    std::int64_t finger_ = -1;
};

}  // namespace engine
