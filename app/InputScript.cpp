#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/ScriptedInput.h"

namespace vexa {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end;
    }
    return out;
}

bool Number(std::string_view word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Far beyond any run, and a frame count that fits.
constexpr double kLatest = 1e9;

}  // namespace

engine::Result<InputScript> InputScript::Parse(std::string_view text, const std::string& file) {
    InputScript script;
    int lineNumber = 0;
    double previous = 0.0;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> w = Words(line);
        if (w.empty()) continue;
        const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
        Step step;
        step.line = lineNumber;
        if (!Number(w[0], step.time) || step.time < 0.0 || step.time > kLatest)
            return engine::Fail(where + "a time in seconds from 0 to 1e9 first, got \"" + std::string(w[0]) + "\"");
        if (step.time < previous) return engine::Fail(where + "the lines must be in time order");
        previous = step.time;
        if (w.size() < 2) return engine::Fail(where + "an event after the time");
        const std::string_view event = w[1];
        auto args = [&](size_t count) { return w.size() == 2 + count; };
        double x = 0.0, y = 0.0;
        if (event == "stick") {
            if (!args(2) || !Number(w[2], x) || !Number(w[3], y))
                return engine::Fail(where + "stick takes two numbers, X and Y");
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
        } else if (event == "quit" && args(0)) {
            step.kind = Kind::Quit;
        } else {
            return engine::Fail(where + "unknown event \"" + std::string(line.substr(line.find(event))) +
                                "\" (stick X Y, release, tap X Y, pinch in|out, focus lost|back, quit)");
        }
        script.steps_.push_back(step);
    }
    return script;
}

engine::Result<InputScript> InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return engine::Fail(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

long InputScript::FrameOf(double time, double frameSeconds) {
    return std::lround(time / frameSeconds);
}

engine::Vector2 InputScript::StickOffset(engine::Vector2 stick, engine::Vector2 screen) {
    const float inputArea = screen.x * 0.25f;
    return stick * (inputArea * 0.5f);
}

void InputScript::QueueFingers(engine::ScriptedInput& input, engine::Vector2 screen, double frameSeconds) const {
    const engine::Vector2 centre = screen * 0.5f;
    std::int64_t stick = -1;
    for (const Step& step : steps_) {
        const int frame = static_cast<int>(FrameOf(step.time, frameSeconds));
        switch (step.kind) {
            case Kind::Stick:
                // The finger goes down at the centre first: the joystick reads the offset from where it went down.
                if (stick < 0) stick = input.FingerDown(centre, frame);
                input.FingerMove(stick, centre + StickOffset(step.value, screen), frame + 1);
                break;
            case Kind::Release:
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
            default:
                break;
        }
    }
}

}  // namespace vexa
