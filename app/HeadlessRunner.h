// Runs the game headless on a virtual clock: boot, scene 0, status lines, and an orderly end with a flush.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <memory>
#include <optional>
#include <ostream>
#include <utility>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "engine/prefs/DataFolderLock.h"

namespace engine {
class RunWallClock;
class GameWindow;
class ScriptedInput;
class WavFileWriter;
}  // namespace engine

namespace vexa {

class HeadlessRunner {
public:
    HeadlessRunner(CommandLine options, std::ostream& out, std::ostream& err);
    ~HeadlessRunner();
    // The process exit code: 0 after an orderly end; 1 for bad content, a data folder another copy of the game plays
    // on, saved progress that cannot be read, a failed save, a sound file or a screenshot that could not be written
    // or a window that could not be opened; 2 for an input script that cannot be read, a sound file or a screenshot
    // that cannot be made or a data folder that cannot be one; 128 + the signal's number after an interrupt (SIGINT,
    // SIGTERM) that ended the run in order.
    int Run();
    // Told after each frame its number and how long its tick took, for the benchmarks that look for the busiest one.
    void SetFrameObserver(std::function<void(long frame, std::chrono::nanoseconds tick)> observer) {
        frameObserver_ = std::move(observer);
    }
    // The instant the run's wall clock starts from, for the tests; the system clock's by default.
    void SetWallClockStart(double unixSeconds) { wallClockStart_ = unixSeconds; }

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Every run draws from this seed, so a replayed timeline plays the same game.
    static constexpr std::uint32_t kRandomSeed = 20261229;

private:
    // 0 when the game is up; otherwise the exit code, with failure_ saying why.
    int Prepare();
    void Loop();
    void RunScriptSteps();
    // Hands what the output rendered since the last call to the sound file.
    void DrainAudio();
    // The window's events into the game, before a frame; its picture after it.
    void PollWindow();
    // The last frame as a PNG file (the window's, or drawn off screen).
    engine::Result<void> WriteScreenshot(const std::filesystem::path& path);
    int Finish();

    CommandLine options_;
    std::function<void(long, std::chrono::nanoseconds)> frameObserver_;
    std::ostream& out_;
    std::ostream& err_;
    std::string failure_;
    // The target the last guidance line named; empty for none.
    std::string guided_;
    // The current quest and its progress the last quest line named; empty for none.
    std::string quest_;
    // The last place line printed ("Base, energy 25"), and whether a timeline's picture could not be written.
    std::string place_;
    bool screenshotFailed_ = false;
    long frames_ = 0;
    std::optional<InputScript> script_;
    size_t nextStep_ = 0;       // the next focus or quit step of the script
    long scriptEndFrame_ = -1;  // frames up to this one run unpaced
    // The onboarding steps showing their hints when last told, so that a line is printed only when they change.
    std::string tutorialShown_ = "nothing";
    std::unique_ptr<engine::WavFileWriter> audioOut_;
    // The run's wall clock, which the script's clock steps move.
    std::shared_ptr<engine::RunWallClock> wallClock_;
    std::optional<double> wallClockStart_;
    std::unique_ptr<engine::GameWindow> window_;
    engine::ScriptedInput* windowInput_ = nullptr;
    int windowShots_ = 0;
    // What SIGINT and SIGTERM did before the run, put back when it ends.
    void (*previousSigint_)(int) = nullptr;
    void (*previousSigterm_)(int) = nullptr;
    // Held from before the store opens until the runner goes.
    std::optional<engine::DataFolderLock> folderLock_;
};

}  // namespace vexa
