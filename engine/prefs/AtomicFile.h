// Whole files in the data folder (settings, caches, the device id), replaced atomically so a crash or a failed write
// leaves either the old bytes or the new ones, never a mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// Writes a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder. Any failure before
// the rename leaves the old file as it was and removes the temporary file.
Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

Result<std::string> ReadFile(const std::filesystem::path& path);

// The step at which the next WriteFileAtomic fails, for tests of the failure paths.
enum class AtomicWriteFault { None, Write, Sync, Rename };
void SetAtomicWriteFaultForTests(AtomicWriteFault fault);

}  // namespace engine
