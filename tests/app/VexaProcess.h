// The real executable run as a player would start it, for suites that check what it exits with, prints and leaves.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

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

// `vexa --dump-records` on the data folder `dataDir`: the stored records, one a line, as the game reads them.
inline VexaOutcome DumpRecords(const std::string& dataDir) {
    return RunVexa("--dump-records --data-dir \"" + dataDir + "\"");
}

// The value a `vexa --dump-records` print gives for `key`; none when the print has no such line.
inline std::optional<std::string> RecordValue(std::string_view dump, std::string_view key) {
    for (size_t at = 0; at < dump.size();) {
        size_t end = dump.find('\n', at);
        if (end == std::string_view::npos) end = dump.size();
        const std::string_view line = dump.substr(at, end - at);
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '\t')
            return std::string(line.substr(key.size() + 1));
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace vexa::test
