// Scratch folders and whole-file reads and writes for the benchmarks that run the game on content or data of their own.
#pragma once

#include <filesystem>
#include <string>

namespace vexa::bench {

// A fresh path under the system's temporary folder (not created).
std::filesystem::path TempFolder(const std::string& stem);
// The file's bytes; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
// Creates the parent folders as needed.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace vexa::bench
