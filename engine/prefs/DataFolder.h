// The folder the game keeps its files in (preferences, settings, caches, the device id), chosen from the command
// line and the environment.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class DataFolder {
public:
    // Reads one environment variable; empty when it is not set.
    using Environment = std::function<std::optional<std::string>(const char* name)>;
    static std::optional<std::string> ProcessEnvironment(const char* name);

    // The first that is given: `dataDir` (the --data-dir value), $VEXA_DATA_DIR, $XDG_DATA_HOME/vexa,
    // $HOME/.local/share/vexa. Empty values count as not given, and so does a relative $XDG_DATA_HOME (which the
    // XDG rules say to ignore); other relative paths are taken from the working folder. Touches no file.
    static Result<std::filesystem::path> Choose(std::string_view dataDir, const Environment& environment);

    // Chooses the folder and creates it (with its parents) when it is missing.
    static Result<std::filesystem::path> Resolve(std::string_view dataDir,
                                                 const Environment& environment = ProcessEnvironment);
};

}  // namespace engine
