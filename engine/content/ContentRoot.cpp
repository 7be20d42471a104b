/*
 * Decides where content files live and reads them whole. The root is worked out on first use and
 * kept until Set replaces it, and File and ReadFile join content paths to it.
 */
#include "engine/content/ContentRoot.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifndef VEXA_SOURCE_DIR
#define VEXA_SOURCE_DIR "."
#endif

namespace engine {
namespace {
std::atomic<std::uint64_t> reads{0};

std::filesystem::path& Root() {
    static std::filesystem::path root = ContentRoot::Resolve();
    return root;
}
}  // namespace

// An explicit directory wins, then the environment variable unless it is empty, then "content"
// under the source directory.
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

std::optional<std::string> ContentRoot::ReadFile(const std::string& contentPath) {
    // Opening at the end lets tellg give the size.
    std::ifstream in(File(contentPath), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Counts files that opened; a missing one returns earlier.
    ++reads;
    // In one read where the size is known: a character at a time costs as much as parsing the file.
    if (const std::streamoff size = in.tellg(); size > 0 && in.seekg(0)) {
        std::string text(static_cast<std::size_t>(size), '\0');
        in.read(text.data(), size);
        // Trims the buffer if fewer bytes arrived than the size promised.
        text.resize(static_cast<std::size_t>(in.gcount()));
        return text;
    }
    // A failed size query or seek leaves error flags that would block reading; an empty file also
    // comes here and gives an empty string.
    in.clear();
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint64_t ContentRoot::filesRead() {
    return reads;
}

}  // namespace engine
