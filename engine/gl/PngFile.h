// Pictures as PNG files (8-bit RGBA, rows from the top): written whole or not at all, and read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows from the top
};

class PngFile {
public:
    // Whether a picture could be written to `path`: its folder is there and the name is free or a regular file.
    static Result<void> CheckWritable(const std::filesystem::path& path);
    // Written beside it under a hidden name, then renamed over it: a failed write leaves an older file as it was.
    static Result<void> Write(const std::filesystem::path& path, const PngImage& image);
    static Result<PngImage> Read(const std::filesystem::path& path);

    // Makes the next Write fail as a full disk would.
    static void FailNextWriteForTests();
};

}  // namespace engine
