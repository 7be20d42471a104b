// The real executable run as a player would start it, for suites that check what it exits with, prints and leaves.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vexa::test {

struct VexaOutcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built vexa with `arguments` (already quoted for the shell) to its end.
inline VexaOutcome RunVexa(const std::string& arguments) {
    const std::string command = std::string("\"") + VEXA_BINARY + "\" " + arguments + " 2>&1";
    VexaOutcome out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.output.append(buffer, n);
    const int status = ::pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return out;
}

}  // namespace vexa::test
