// A scripted input timeline for headless play (`vexa --input FILE`): a text of timed events that becomes fingers on
// the scripted input source, so a person or a test can steer the game without a window.
//
// One event a line, "TIME EVENT ARGS...", TIME in simulated seconds from the start, lines in time order; "#" starts a
// comment. Events:
//   stick X Y     hold the joystick at (X, Y), each -1..1, length at most 1: a finger down at the screen centre (the
//                 first time) dragged to where the game's floating joystick reads that vector
//   release       lift the joystick finger
//   tap X Y       a finger down and up at screen pixel (X, Y)
//   pinch in|out  two fingers moving together or apart around the screen centre
//   focus lost|back   the game loses or regains focus
//   quit          the game quits as when the player closes it
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

namespace engine {
class ScriptedInput;
}

namespace vexa {

class InputScript {
public:
    enum class Kind { Stick, Release, Tap, PinchIn, PinchOut, FocusLost, FocusBack, Quit };
    struct Step {
        double time = 0.0;
        Kind kind = Kind::Release;
        engine::Vector2 value{0.0f};  // the stick vector, or the tap's pixel
        int line = 0;
    };

    // The errors name the file and the line.
    static engine::Result<InputScript> Parse(std::string_view text, const std::string& file);
    static engine::Result<InputScript> Load(const std::string& path);

    const std::vector<Step>& steps() const { return steps_; }

    // Queues the finger events on `input` for the frames they fall in (frame 0 is the first frame run), on a screen
    // of `screen` pixels. Focus and quit steps are the runner's: see FrameOf.
    void QueueFingers(engine::ScriptedInput& input, engine::Vector2 screen, double frameSeconds) const;
    static long FrameOf(double time, double frameSeconds);

    // The pixel offset from a drag's start that the game's joystick reads as `stick` (a drag of half the joystick's
    // input area, a quarter of the screen width, is full deflection).
    static engine::Vector2 StickOffset(engine::Vector2 stick, engine::Vector2 screen);

private:
    std::vector<Step> steps_;
};

}  // namespace vexa
