/*
 * Turns the text of a timeline into a list of steps, and the finger and back key steps into events
 * on the input queue. Load reads a whole regular file and hands its text to Parse, which stops at
 * the first bad line, so a script is either complete or an error. QueueFingers then walks the
 * steps once and places each by its frame number. It relies on the time order that Parse enforces,
 * since a stick step may continue the finger that an earlier one put down.
 */
#include "app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/Saturating.h"
#include "engine/core/Utf8.h"
#include "engine/input/ScriptedInput.h"

namespace vexa {
namespace {

// The words are views into the line, so they hold only as long as the text given to Parse. A
// carriage return counts as a blank, which lets files with CRLF line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        // Blanks at the end of a line leave end equal to at; without this check they would add an
        // empty word and upset the argument counts.
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}

// The whole word must be the number: "1.5x" fails although from_chars reads 1.5 from it.
// from_chars also takes "inf" and "nan", which isfinite refuses, and it takes no leading plus. On
// failure out may already have changed.
bool Number(std::string_view word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// The frames a step's fingers take after its own (a pinch's last one).
constexpr long kMostFingerFrames = 4;
// 3.5e7 seconds at 60 frames a second is frame 2,100,000,000; with 4 more it still lies below the
// 2,147,483,647 of a 32-bit int.
static_assert(InputScript::kLatestSeconds * 60.0 + kMostFingerFrames < INT_MAX,
              "the last step's fingers are queued by frame numbers of the input queue");

// A bad line may be any length: the message shows its start, never half a character.
std::string Quoted(std::string_view text) {
    // The limit counts characters while at counts bytes, so 80 two-byte characters quote 160
    // bytes.
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < InputScript::kMostQuotedCharacters; ++characters)
        at += engine::Utf8::At(text, at).length;
    return "\"" + std::string(text.substr(0, at)) + (at < text.size() ? "...\"" : "\"");
}

}  // namespace

engine::Result<InputScript> InputScript::Parse(std::string_view text, const std::string& file) {
    InputScript script;
    int lineNumber = 0;
    double previous = 0.0;
    size_t at = 0;
    // At equal to the size is still a line, an empty one, as after a final line break. The last
    // line sets at to the size plus one, which ends the loop.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // The comment is cut off before the line is split, so no argument can hold a "#", not even
        // a screenshot's file name.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
        Step step;
        step.line = lineNumber;
        if (!Number(w[0], step.time) || step.time < 0.0 || step.time > kLatestSeconds)
            return engine::Fail(where + "a time in seconds from 0 to 3.5e7 first, got " + Quoted(w[0]));
        // Equal times pass, and such steps keep the order of their lines.
        if (step.time < previous) return engine::Fail(where + "the lines must be in time order");
        previous = step.time;
        if (w.size() < 2) return engine::Fail(where + "an event after the time");
        const std::string_view event = w[1];
        auto args = [&](size_t count) { return w.size() == 2 + count; };
        double x = 0.0, y = 0.0;
        if (event == "stick") {
            if (!args(2) || !Number(w[2], x) || !Number(w[3], y))
                return engine::Fail(where + "stick takes two numbers, X and Y");
            // The margin lets rounded diagonals through: 0.7071068 twice is about 1.00000003 long.
            if (std::hypot(x, y) > 1.0 + 1e-6) return engine::Fail(where + "a stick vector is at most 1 long");
            step.kind = Kind::Stick;
            step.value = {static_cast<float>(x), static_cast<float>(y)};
        } else if (event == "release" && args(0)) {
            step.kind = Kind::Release;
        } else if (event == "tap") {
            if (!args(2) || !Number(w[2], x) || !Number(w[3], y))
                return engine::Fail(where + "tap takes a screen pixel, X and Y");
            step.kind = Kind::Tap;
            step.value = {static_cast<float>(x), static_cast<float>(y)};
        } else if (event == "pinch" && args(1) && (w[2] == "in" || w[2] == "out")) {
            step.kind = w[2] == "in" ? Kind::PinchIn : Kind::PinchOut;
        } else if (event == "focus" && args(1) && (w[2] == "lost" || w[2] == "back")) {
            step.kind = w[2] == "lost" ? Kind::FocusLost : Kind::FocusBack;
        } else if (event == "clock") {
            // The sign is required: the step moves the clock, it never sets it.
            const std::string_view amount = args(1) ? w[2] : std::string_view();
            // The size is tested first, so a missing amount or a lone sign never reaches the later
            // checks. The number after the sign must not be negative itself: "+-5" parses as -5
            // and fails the range check. "-3600" ends as clockSeconds -3600.
            if (amount.size() < 2 || (amount[0] != '+' && amount[0] != '-') || !Number(amount.substr(1), x) ||
                !(x >= 0.0 && x <= kMostClockSeconds))
                return engine::Fail(where + "clock takes +SECONDS or -SECONDS, at most 1e9, got " +
                                    Quoted(amount.empty() ? line.substr(line.find(event)) : amount));
            step.kind = Kind::Clock;
            step.clockSeconds = amount[0] == '-' ? -x : x;
        } else if (event == "quit" && args(0)) {
            step.kind = Kind::Quit;
        } else if (event == "back" && args(0)) {
            step.kind = Kind::Back;
        } else if (event == "screenshot") {
            if (!args(1)) return engine::Fail(where + "screenshot takes one file name, without spaces");
            step.kind = Kind::Screenshot;
            step.file = std::string(w[2]);
        } else {
            // A known event with the wrong arguments, such as "release now" or "pinch up", matches
            // no branch above and ends here too, which is why the message lists the forms.
            return engine::Fail(
                where + "unknown event " + Quoted(line.substr(line.find(event))) +
                " (stick X Y, release, tap X Y, pinch in|out, focus lost|back, clock +S|-S, back, quit, "
                "screenshot FILE)");
        }
        script.steps_.push_back(step);
    }
    return script;
}

engine::Result<InputScript> InputScript::Load(const std::string& path) {
    // Not blocking: a FIFO nobody writes to is refused at once instead of waited on; a regular file reads as ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return engine::Fail(path + ": cannot be read: " + std::strerror(errno));
    struct stat info {};
    // The check is made on the open descriptor, so the file examined is the one that is read, even
    // if the path changes meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return engine::Fail(path + ": cannot be read: not a regular file");
    }
    std::string text;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        // A read interrupted by a signal has lost nothing and is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return engine::Fail(path + ": cannot be read: " + std::strerror(error));
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Parse(text, path);
}

// Rounds to the nearest frame, so a quotient that floating point leaves a hair under 6 still gives
// frame 6. At 60 a second, 0.02 s is 1.2 frames and gives 1; 0.03 s is 1.8 and gives 2.
long InputScript::FrameOf(double time, double frameSeconds) {
    return engine::Saturating::Narrow<long>(std::round(time / frameSeconds));
}

// Only the width counts, for both axes: on a screen 1000 wide, full deflection is 1000 * 0.25 *
// 0.5 = 125 pixels in any direction.
engine::Vector2 InputScript::StickOffset(engine::Vector2 stick, engine::Vector2 screen) {
    const float inputArea = screen.x * 0.25f;
    return stick * (inputArea * 0.5f);
}

void InputScript::QueueFingers(engine::ScriptedInput& input, engine::Vector2 screen, double frameSeconds) const {
    const engine::Vector2 centre = screen * 0.5f;
    // The joystick finger now down, or -1 for none. One that is never released gets no up event
    // and stays down after the last step.
    std::int64_t stick = -1;
    for (const Step& step : steps_) {
        // Parse keeps the frames of a 60-a-second run inside the queue's numbers; a faster clock stops at its end.
        const int frame =
            static_cast<int>(std::min<long>(FrameOf(step.time, frameSeconds), INT_MAX - kMostFingerFrames));
        switch (step.kind) {
            case Kind::Stick:
                // The finger goes down at the centre first: the joystick reads the offset from where it went down.
                if (stick < 0) stick = input.FingerDown(centre, frame);
                // Measured from the centre, not from the finger's last place, so each stick step
                // replaces the vector before it. On a 1000 by 2000 screen, (1, 0) moves the finger
                // to (625, 1000), one frame after a new finger's down.
                input.FingerMove(stick, centre + StickOffset(step.value, screen), frame + 1);
                break;
            case Kind::Release:
                // A release with no finger down does nothing; after a real one the next stick step
                // puts a new finger down.
                if (stick >= 0) input.FingerUp(stick, frame);
                stick = -1;
                break;
            case Kind::Tap: {
                const std::int64_t tap = input.FingerDown(step.value, frame);
                input.FingerUp(tap, frame + 1);
                break;
            }
            case Kind::PinchIn:
            case Kind::PinchOut: {
                // On a screen 1000 wide the fingers start 200 to each side of the centre and end
                // at 100 for in or 300 for out. They lift at frame + 4, the span kMostFingerFrames
                // leaves room for; a longer gesture needs a larger constant.
                const float start = screen.x * 0.2f;
                const float to = step.kind == Kind::PinchIn ? start * 0.5f : start * 1.5f;
                const engine::Vector2 side(1.0f, 0.0f);
                const std::int64_t a = input.FingerDown(centre - side * start, frame);
                const std::int64_t b = input.FingerDown(centre + side * start, frame);
                input.FingerMove(a, centre - side * to, frame + 2);
                input.FingerMove(b, centre + side * to, frame + 2);
                input.FingerUp(a, frame + 4);
                input.FingerUp(b, frame + 4);
                break;
            }
            case Kind::Back:
                // Down for one frame, as a key press is: the back key acts on the frame it goes down.
                input.TapKey(engine::KeyCode::Escape, frame);
                break;
            // Focus, clock, quit and screenshot steps put nothing on the input queue.
            default:
                break;
        }
    }
}

}  // namespace vexa
