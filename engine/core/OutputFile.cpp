/*
 * Names what at a path would block a finished file from being renamed onto it.
 */
#include "engine/core/OutputFile.h"

#include <system_error>

namespace engine {

std::string OutputFileObstacle(const std::filesystem::path& path) {
    std::error_code ec;
    // Links are not followed, so a symlink counts as an obstacle even when it points to a regular
    // file.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return "";
    if (std::filesystem::is_directory(status)) return "it is a folder";
    return "it is there and is not a regular file";
}

}  // namespace engine
