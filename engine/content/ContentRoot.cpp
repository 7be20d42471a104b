#include "engine/content/ContentRoot.h"

#include <cstdlib>

#ifndef VEXA_SOURCE_DIR
#define VEXA_SOURCE_DIR "."
#endif

namespace engine {
namespace {
std::filesystem::path& Root() {
    static std::filesystem::path root = ContentRoot::Resolve();
    return root;
}
}  // namespace

std::filesystem::path ContentRoot::Resolve(const std::optional<std::filesystem::path>& explicitDir) {
    if (explicitDir) return *explicitDir;
    if (const char* env = std::getenv("VEXA_CONTENT_DIR"); env != nullptr && *env != '\0') return env;
    return std::filesystem::path(VEXA_SOURCE_DIR) / "content";
}

const std::filesystem::path& ContentRoot::path() {
    return Root();
}
void ContentRoot::Set(std::filesystem::path root) {
    Root() = std::move(root);
}
std::filesystem::path ContentRoot::File(const std::string& contentPath) {
    return Root() / contentPath;
}

}  // namespace engine
