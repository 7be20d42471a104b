/*
 * Builds scratch paths and moves whole files to and from strings in binary mode, so a string's
 * size equals the file's size in bytes.
 */
#include "bench/support/Files.h"

#include <fstream>
#include <iterator>
#include <random>

namespace vexa::bench {

std::filesystem::path TempFolder(const std::string& stem) {
    std::random_device random;
    // Only the random suffix keeps calls with one stem apart.
    return std::filesystem::temp_directory_path() / (stem + std::to_string(random()));
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace vexa::bench
