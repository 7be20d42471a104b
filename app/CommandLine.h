// The vexa command line: how long to run, where the data and the content live, what to play and record, how much to
// say; or a print of the stored records, or a new store filled from a file of them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace vexa {

struct CommandLine {
    std::optional<double> seconds;  // simulated seconds to run
    std::optional<long> frames;     // or a number of frames
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::filesystem::path> input;        // a scripted input timeline (see InputScript.h)
    std::optional<std::filesystem::path> audioOut;     // a WAV file for the run's sound
    std::optional<std::filesystem::path> screenshot;   // a PNG file for the run's last frame
    bool window = false;                               // play in a window in real time
    bool verbose = false;                              // the debug lines too
    bool dumpRecords = false;                          // print the data folder's records instead of playing
    std::optional<std::filesystem::path> loadRecords;  // fill a new data folder's store from this file instead
    bool help = false;

    static engine::Result<CommandLine> Parse(const std::vector<std::string>& args);
    static const char* Usage();
};

}  // namespace vexa
