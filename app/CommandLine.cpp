/*
 * Turns the program's arguments into a CommandLine, or into an error message for the first thing
 * wrong with them. Parse walks the list once, left to right, and sends numbers through the two
 * strict helpers, which accept a text only if all of it is a number in range. Rules about which
 * flags may stand together are checked after the walk, so the order of the flags does not matter.
 * Nothing here touches the disk: paths are stored as given, and HeadlessRunner finds out whether
 * they can be used.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "engine/audio/AudioOutput.h"

namespace vexa {
namespace {

// Far beyond any run, and small enough that its frame count is a whole number the runner can count to.
constexpr double kMostSeconds = 1e15;

// The whole text has to be the number: "10s" parses as 10 but stops at the "s", so the end check
// refuses it. from_chars skips no leading spaces and ignores the locale, so the decimal mark is a
// point everywhere.
engine::Result<double> PositiveSeconds(const std::string& flag, const std::string& text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan". Both range comparisons are false for a NaN, so
    // isfinite is what keeps it out.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0 ||
        value > kMostSeconds) {
        return engine::Fail(flag + " needs a positive number of at most 1e15, got \"" + text + "\"");
    }
    return value;
}

// "1.5" is refused because parsing stops at the point, "-3" by the sign test, and a number too big
// for long by the error code.
engine::Result<long> PositiveWhole(const std::string& flag, const std::string& text) {
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) {
        return engine::Fail(flag + " needs a positive whole number, got \"" + text + "\"");
    }
    return value;
}

// A change of the output format stops the build here until the --audio-out text in Usage is
// brought into line.
static_assert(engine::AudioOutput::kSampleRate == 48000 && engine::AudioOutput::kChannels == 2,
              "the usage text names the output's format");

}  // namespace

const char* CommandLine::Usage() {
    return "usage: vexa [--seconds N | --frames N] [--data-dir DIR] [--content-dir DIR] [--input FILE]\n"
           "            [--audio-out FILE.wav] [--screenshot FILE.png] [--window] [--verbose]\n"
           "       vexa --dump-records [--data-dir DIR]\n"
           "       vexa --load-records FILE [--data-dir DIR]\n"
           "  --seconds N       run N simulated seconds headless, then quit\n"
           "  --frames N        run N frames (60 a simulated second), then quit\n"
           "  --data-dir DIR    where progress is stored (default: $VEXA_DATA_DIR, $XDG_DATA_HOME/vexa,\n"
           "                    ~/.local/share/vexa)\n"
           "  --content-dir DIR the authored content (default: $VEXA_CONTENT_DIR, the source tree's content/)\n"
           "  --input FILE      play a scripted input timeline: lines of \"TIME EVENT ARGS\" (stick X Y, release,\n"
           "                    tap X Y, pinch in|out, focus lost|back, clock +S|-S, back, screenshot FILE, quit);\n"
           "                    see content/input/\n"
           "  --audio-out FILE  write the run's sound to a WAV file (16-bit PCM, 48000 Hz stereo) when it ends\n"
           "  --screenshot FILE draw the run's last frame off screen (no display needed) and write it as a PNG\n"
           "  --window          play in a window in real time (mouse drag: the joystick, click: a tap, wheel: pinch,\n"
           "                    Escape: back, F12: a screenshot into the working folder)\n"
           "  --verbose         print the debug lines too\n"
           "  --dump-records    print the records stored in the data folder, one \"KEY<TAB>VALUE\" a line in key\n"
           "                    order, and change nothing\n"
           "  --load-records FILE  store the records of FILE (lines as --dump-records prints them) in a data folder\n"
           "                    that holds no progress yet, to start from prepared progress (see content/records/)\n"
           "Without --seconds or --frames the game runs in real time until it quits or is interrupted.\n";
}

// The list must not include the program's own name, since every element is read as a flag or its
// value. A flag given twice keeps its last value.
engine::Result<CommandLine> CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the current flag's value and moves the shared index onto it, so the loop's own
        // step then passes it. With "--frames 60" at index 0, it returns element 1 and the loop
        // goes on at 2.
        auto value = [&]() -> engine::Result<std::string> {
            // A following "--" word counts as the next flag, so "--input --window" reports a
            // missing value. A single dash passes: "-5" gets as far as the number check.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return engine::Fail(a + " needs a value");
            return args[++i];
        };
        // Parsing goes on after this, so a bad argument beside --help is still an error.
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--window") {
            out.window = true;
        } else if (a == "--dump-records") {
            out.dumpRecords = true;
        } else if (a == "--seconds") {
            auto v = value();
            if (!v) return tl::unexpected(v.error());
            auto n = PositiveSeconds(a, *v);
            if (!n) return tl::unexpected(n.error());
            // HeadlessRunner::Loop rounds this to whole frames: 2.5 seconds become 150.
            out.seconds = *n;
        } else if (a == "--frames") {
            auto v = value();
            if (!v) return tl::unexpected(v.error());
            auto n = PositiveWhole(a, *v);
            if (!n) return tl::unexpected(n.error());
            out.frames = *n;
        } else if (a == "--data-dir" || a == "--content-dir") {
            auto v = value();
            if (!v) return tl::unexpected(v.error());
            // A quoted empty argument gets through value(). HeadlessRunner::Prepare hands on an
            // empty string when no data folder was given, so an empty one here would look like a
            // missing flag.
            if (v->empty()) return engine::Fail(a + " needs a folder");
            (a == "--data-dir" ? out.dataDir : out.contentDir) = std::filesystem::path(*v);
        } else if (a == "--load-records") {
            auto v = value();
            if (!v) return tl::unexpected(v.error());
            if (v->empty()) return engine::Fail(a + " needs a file");
            out.loadRecords = std::filesystem::path(*v);
        } else if (a == "--input" || a == "--audio-out" || a == "--screenshot") {
            auto v = value();
            if (!v) return tl::unexpected(v.error());
            if (v->empty()) return engine::Fail(a + " needs a file");
            (a == "--input"       ? out.input
             : a == "--audio-out" ? out.audioOut
                                  : out.screenshot) = std::filesystem::path(*v);
        } else {
            return engine::Fail("unknown argument \"" + a + "\"");
        }
    }
    // Loop lets the seconds overwrite the frame count, so accepting both would silently drop one.
    if (out.seconds && out.frames) return engine::Fail("give either --seconds or --frames, not both");
    if (out.dumpRecords &&
        (out.seconds || out.frames || out.contentDir || out.input || out.audioOut || out.screenshot || out.window))
        return engine::Fail("--dump-records takes only --data-dir (and --verbose)");
    // Dump and load together are caught here, as the check above does not look at loadRecords. A
    // new flag for playing belongs in both lists.
    if (out.loadRecords && (out.dumpRecords || out.seconds || out.frames || out.contentDir || out.input ||
                            out.audioOut || out.screenshot || out.window))
        return engine::Fail("--load-records takes only --data-dir (and --verbose)");
    // With neither length set the result is still valid, and Loop then runs without a frame limit.
    return out;
}

}  // namespace vexa
