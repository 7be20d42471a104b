/*
 * Starts the server with fork and exec, reads its port from the first line it prints into a pipe,
 * and ends it with SIGTERM. When a start step fails, port_ stays 0. The fault and clock methods
 * each build a JSON body and post it through Control.
 */
#include "tests/support/DevServerProcess.h"

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

namespace vexa::test {

DevServerProcess::DevServerProcess(const std::string& binary, const std::string& serverKey) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(binary.c_str(), binary.c_str(), "--port", "0", "--database", ":memory:", "--server-key",
              serverKey.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process; the parent then reads end of file and finds no port.
        _exit(127);
    }
    // While the parent kept its own write end open, read would never report end of file for a
    // child that died early.
    close(out[1]);
    if (pid_ < 0) {
        close(out[0]);
        return;
    }
    // The first line: "listening on http://127.0.0.1:PORT".
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    const auto colon = line.rfind(':');
    if (line.rfind("listening on ", 0) == 0 && colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
}

DevServerProcess::~DevServerProcess() {
    // The guard matters: kill with -1 would signal every process the user may reach. waitpid then
    // reaps the child so that no zombie is left.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

std::string DevServerProcess::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

bool DevServerProcess::Control(const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port_);
    client.set_connection_timeout(5);
    const auto result = client.Post(path.c_str(), body, "application/json");
    // A request without any answer gives an empty result, which counts as false just like a status
    // other than 200.
    return result && result->status == 200;
}

bool DevServerProcess::FailWithStatus(std::string_view path, int status, int times) {
    return Control("/devserver/faults",
                   nlohmann::json{{"path", path}, {"kind", "status"}, {"status", status}, {"times", times}}.dump());
}

bool DevServerProcess::DropConnection(std::string_view path, int times) {
    return Control("/devserver/faults", nlohmann::json{{"path", path}, {"kind", "drop"}, {"times", times}}.dump());
}

bool DevServerProcess::Delay(std::string_view path, int milliseconds, int times) {
    return Control(
        "/devserver/faults",
        nlohmann::json{{"path", path}, {"kind", "delay"}, {"delayMs", milliseconds}, {"times", times}}.dump());
}

bool DevServerProcess::AdvanceClock(long long seconds) {
    return Control("/devserver/clock", nlohmann::json{{"advanceSeconds", seconds}}.dump());
}

}  // namespace vexa::test
