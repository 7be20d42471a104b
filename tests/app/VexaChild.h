// The real executable started in the background with its output on a pipe, so a test acts on what it has printed
// (a handshake: it holds its data folder once it says a scene loaded) instead of on a guess of how long it takes.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/VexaProcess.h"

namespace vexa::test {

class VexaChild {
public:
    explicit VexaChild(const std::vector<std::string>& arguments) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            std::vector<char*> argv;
            std::string binary = VEXA_BINARY;
            argv.push_back(binary.data());
            std::vector<std::string> copies = arguments;
            for (std::string& a : copies)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        fd_ = out[0];
    }
    ~VexaChild() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    VexaChild(const VexaChild&) = delete;
    VexaChild& operator=(const VexaChild&) = delete;

    // Reads until the output holds `text`; false when the output ends first. The bound is only there so that a
    // broken build fails instead of hanging the suite.
    bool WaitFor(std::string_view text, int mostSeconds = 180) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(mostSeconds);
        while (output_.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }

    void Signal(int signal) const { ::kill(pid_, signal); }

    // Reads the rest of the output and waits for the exit.
    VexaOutcome Wait() {
        while (ReadSome(-1)) {
        }
        VexaOutcome outcome;
        int status = 0;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
            reaped_ = true;
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        outcome.output = output_;
        return outcome;
    }

    const std::string& output() const { return output_; }

private:
    // False at the end of the output (or when nothing came within `timeoutMs`).
    bool ReadSome(int timeoutMs) {
        if (fd_ < 0) return false;
        pollfd wait{fd_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) return true;
        if (ready <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    bool reaped_ = false;
    std::string output_;
};

}  // namespace vexa::test
