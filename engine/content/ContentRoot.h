// Where authored content lives: --content-dir, else $VEXA_CONTENT_DIR, else the source tree's content/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class ContentRoot {
public:
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& explicitDir = std::nullopt);
    static const std::filesystem::path& path();
    static void Set(std::filesystem::path root);
    // A content path ("scenes/__StartupScene.json") as a file path.
    static std::filesystem::path File(const std::string& contentPath);
    // The whole file at a content path, or nothing when it cannot be opened.
    static std::optional<std::string> ReadFile(const std::string& contentPath);
    // Content files read so far by this process (it only grows), so tests and benchmarks can tell what a load read.
    static std::uint64_t filesRead();
};

}  // namespace engine
