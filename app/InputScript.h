// A scripted input timeline for headless play (`vexa --input FILE`): a text of timed events that becomes fingers on
// the scripted input source, so a person or a test can steer the game without a window.
//
// One event a line, "TIME EVENT ARGS...", TIME in simulated seconds from the start (at most kLatestSeconds), lines in
// time order; "#" starts a comment. Events:
//   stick X Y     hold the joystick at (X, Y), each -1..1, length at most 1: a finger down at the screen centre (the
//                 first time) dragged to where the game's floating joystick reads that vector
//   release       lift the joystick finger
//   tap X Y       a finger down and up at screen pixel (X, Y)
//   pinch in|out  two fingers moving together or apart around the screen centre
//   focus lost|back   the game loses or regains focus
//   back          a press of the device back key (Escape in a window)
//   clock +S|-S   the wall clock (what saved timers are measured against) jumps S seconds on or back, at most
//                 kMostClockSeconds; the frames go on as before
//   quit          the game quits as when the player closes it
//   screenshot FILE   the frame as it stands is drawn off screen and written to FILE as a PNG (as --screenshot does
//                 with the last one)
#pragma once

#include <cstddef>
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
    enum class Kind { Stick, Release, Tap, PinchIn, PinchOut, FocusLost, FocusBack, Clock, Quit, Back, Screenshot };
    struct Step {
        double time = 0.0;
        Kind kind = Kind::Release;
        engine::Vector2 value{0.0f};  // the stick vector, or the tap's pixel
        double clockSeconds = 0.0;    // how far a clock step moves the wall clock (negative: back)
        int line = 0;
        std::string file;  // where a screenshot step writes its picture
    };

    // The latest time a step may name: its frame at 60 a second, and the few frames its fingers take after it, still
    // count in the input queue's frame numbers (about 405 days; no run gets there).
    static constexpr double kLatestSeconds = 3.5e7;
    // What an error quotes of the text it refuses.
    static constexpr std::size_t kMostQuotedCharacters = 80;
    // The longest jump one clock step makes (about 31 years): a wall clock moved by any number of them still reads
    // as unix seconds.
    static constexpr double kMostClockSeconds = 1e9;

    // The errors name the file and the line, and quote at most kMostQuotedCharacters of it.
    static engine::Result<InputScript> Parse(std::string_view text, const std::string& file);
    // Only a regular file is read: a folder, a FIFO or a device is refused without waiting on it.
    static engine::Result<InputScript> Load(const std::string& path);

    const std::vector<Step>& steps() const { return steps_; }

    // Queues the finger events and back key presses on `input` for the frames they fall in (frame 0 is the first
    // frame run), on a screen of `screen` pixels. Focus, clock and quit steps are the runner's: see FrameOf.
    void QueueFingers(engine::ScriptedInput& input, engine::Vector2 screen, double frameSeconds) const;
    static long FrameOf(double time, double frameSeconds);

    // The pixel offset from a drag's start that the game's joystick reads as `stick` (a drag of half the joystick's
    // input area, a quarter of the screen width, is full deflection).
    static engine::Vector2 StickOffset(engine::Vector2 stick, engine::Vector2 screen);

private:
    std::vector<Step> steps_;
};

}  // namespace vexa
