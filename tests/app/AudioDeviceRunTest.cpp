// The real executable leaves the audio device closed however its run ends: OpenAL Soft, told to report warnings,
// names every device left open at exit and every source, buffer, effect or context that a closing device had to
// free itself.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/VexaProcess.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using vexa::test::VexaOutcome;

// The library's complaints about an untidy end, one per line of the run's output.
std::vector<std::string> Untidy(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const bool error = line.find("AL lib: (EE)") != std::string::npos;
        const bool freedForUs =
            line.find("AL lib:") != std::string::npos &&
            (line.find("Deleted") != std::string::npos || line.find("Releasing context") != std::string::npos);
        if (error || freedForUs) lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// Starts vexa with `arguments`, sends SIGINT once its output shows `marker`, and reads it to its end.
VexaOutcome InterruptWhenPrinted(const std::vector<std::string>& arguments, const std::string& marker) {
    VexaOutcome out;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return out;
    std::vector<char*> argv;
    std::string binary = VEXA_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    bool sent = false;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        out.output.append(buffer, static_cast<size_t>(n));
        if (!sent && out.output.find(marker) != std::string::npos) {
            ::kill(pid, SIGINT);
            sent = true;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!sent) out.output += "\n(the marker never came; no interrupt was sent)\n";
    return out;
}

class AudioDeviceRunTest : public ::testing::Test {
protected:
    // Warnings too: a device that frees what the game left in it says so only at that level.
    void SetUp() override { ::setenv("ALSOFT_LOGLEVEL", "2", 1); }
    void TearDown() override { ::unsetenv("ALSOFT_LOGLEVEL"); }

    vexa::test::TempFolder folder_;
};

TEST_F(AudioDeviceRunTest, AFinishedRunClosesTheDeviceInOrder) {
    // The road crate breaks and its loot is collected: music, interface, break and pickup sounds all played.
    const VexaOutcome run =
        vexa::test::RunVexa("--input \"" VEXA_SOURCE_DIR "/content/input/base-road.txt\" --data-dir \"" +
                            (folder_ / "data").string() + "\"");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Joined(Untidy(run.output)), "");
}

TEST_F(AudioDeviceRunTest, ARunEndedByBadContentClosesTheDevice) {
    // The shipped content with the base scene broken: the game has started and sounded when the level asks for it.
    const fs::path content = folder_ / "content";
    fs::copy(fs::path(VEXA_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    std::ofstream(content / "scenes" / "__VexaBase.json") << "{\"objects\": [";
    const VexaOutcome run = vexa::test::RunVexa("--seconds 8 --content-dir \"" + content.string() + "\" --data-dir \"" +
                                                (folder_ / "data").string() + "\"");
    ASSERT_EQ(run.exitCode, 1) << run.output;
    ASSERT_NE(run.output.find("bad content"), std::string::npos) << run.output;
    EXPECT_EQ(Joined(Untidy(run.output)), "");
}

TEST_F(AudioDeviceRunTest, AnInterruptedRunClosesTheDevice) {
    // Bounded, so that a run the interrupt never reaches still ends.
    const VexaOutcome run = InterruptWhenPrinted({"--seconds", "120", "--data-dir", (folder_ / "data").string()},
                                                 "scene __GameManager loaded");
    // 130 is also what a death by the signal would read as: the run's own last line tells them apart.
    ASSERT_EQ(run.exitCode, 130) << run.output;
    ASSERT_NE(run.output.find("vexa: interrupted by SIGINT"), std::string::npos) << "ended by the signal itself\n"
                                                                                 << run.output;
    ASSERT_EQ(run.output.find("marker never came"), std::string::npos) << run.output;
    EXPECT_EQ(Joined(Untidy(run.output)), "");
}

}  // namespace
