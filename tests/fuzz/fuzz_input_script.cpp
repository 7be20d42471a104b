// A scripted input timeline read from arbitrary text: what reads is in time order, within the latest time, moves the
// clock by no more than a clock step may, and plays at its own frame (a frame number squeezed into the queue's would
// fire a late step early); what does not read quotes little of it.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    constexpr double kFrame = 1.0 / 60.0;
    auto script = vexa::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (!script) {
        // The file name, the line number and the longest quote the message gives, with room for its words.
        if (script.error().message.size() > 400) std::abort();
        return 0;
    }
    using Kind = vexa::InputScript::Kind;
    long previous = 0;
    long lastFinger = -1;  // the frame of the last step that puts a finger down
    for (const vexa::InputScript::Step& step : script->steps()) {
        if (!(step.time >= 0.0 && step.time <= vexa::InputScript::kLatestSeconds)) std::abort();
        const long frame = vexa::InputScript::FrameOf(step.time, kFrame);
        if (frame < previous || frame > INT_MAX - 8) std::abort();
        previous = frame;
        // A clock step moves the wall clock by a finite amount within its limit; no other step moves it.
        const double jump = step.clockSeconds;
        if (step.kind == Kind::Clock
                ? !(jump >= -vexa::InputScript::kMostClockSeconds && jump <= vexa::InputScript::kMostClockSeconds)
                : jump != 0.0)
            std::abort();
        if (step.kind == Kind::Stick || step.kind == Kind::Tap || step.kind == Kind::PinchIn ||
            step.kind == Kind::PinchOut)
            lastFinger = frame;
    }
    engine::ScriptedInput input;
    script->QueueFingers(input, engine::Vector2(1080.0f, 1920.0f), kFrame);
    // The last finger plays no earlier than its step's frame.
    if (lastFinger >= 0 && input.framesUntilIdle() < lastFinger) std::abort();
    return 0;
}
