/*
 * Picks the data folder from a list of sources and, on request, creates it. Choose tries them in
 * order of precedence and returns an absolute, normalised path; Resolve calls it and then touches
 * the disk. The environment comes in as a function, so a caller can supply its own variables in
 * place of the process's.
 */
#include "engine/prefs/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

std::optional<std::string> NonEmpty(const DataFolder::Environment& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) value.reset();
    return value;
}

// One spelling per folder: no "." or ".." parts and no trailing separator.
std::filesystem::path Normal(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    // "/a/b/../c/" normalises to "/a/c/", whose last part is empty, so its parent "/a/c" is taken.
    // The root "/" has no relative part and stays as it is.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// `from` names the source of the path, so an error tells the player which setting to correct.
Result<std::filesystem::path> Absolute(const std::filesystem::path& path, const char* from) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        return Fail("Could not make the data folder " + path.string() + " (from " + from +
                    ") absolute: " + ec.message());
    return Normal(absolute);
}

}  // namespace

std::optional<std::string> DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

Result<std::filesystem::path> DataFolder::Choose(std::string_view dataDir, const Environment& environment) {
    if (!dataDir.empty()) return Absolute(std::filesystem::path(dataDir), "--data-dir");
    if (auto dir = NonEmpty(environment, "VEXA_DATA_DIR")) return Absolute(*dir, "$VEXA_DATA_DIR");
    // A relative value fails this test and falls through to HOME instead of ending in an error.
    if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return Normal(std::filesystem::path(*xdg) / "vexa");
    }
    if (auto home = NonEmpty(environment, "HOME")) {
        return Absolute(std::filesystem::path(*home) / ".local" / "share" / "vexa", "$HOME");
    }
    return Fail("No data folder: pass --data-dir, or set VEXA_DATA_DIR, XDG_DATA_HOME or HOME");
}

Result<std::filesystem::path> DataFolder::Resolve(std::string_view dataDir, const Environment& environment) {
    auto folder = Choose(dataDir, environment);
    if (!folder) return folder;
    std::error_code ec;
    // Folders that already exist are not an error here, so repeated runs pass.
    std::filesystem::create_directories(*folder, ec);
    if (ec) return Fail("Could not create the data folder " + folder->string() + ": " + ec.message());
    // Also false when the path cannot be examined, in which case the same message is returned.
    if (!std::filesystem::is_directory(*folder, ec)) {
        return Fail("The data folder " + folder->string() + " is not a folder");
    }
    return folder;
}

}  // namespace engine
