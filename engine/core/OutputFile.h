// Checks for the files a run writes whole (a sound, a picture): they are written beside their name and renamed onto it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What stands in the way of renaming a finished file to `path`; empty when nothing does (no file, or a regular one).
std::string OutputFileObstacle(const std::filesystem::path& path);

}  // namespace engine
