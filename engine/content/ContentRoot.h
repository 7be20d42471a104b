// Where authored content lives: --content-dir, else $VEXA_CONTENT_DIR, else the source tree's content/.
#pragma once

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
};

}  // namespace engine
