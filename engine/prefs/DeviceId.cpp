/*
 * Hands out the stored device id, or makes one and stores it first. Get reads and trims the file,
 * checks the text with IsWellFormed and falls through to NewId when the file is missing or
 * malformed. Read and lookup errors return at once, so an id that may still be there is not
 * overwritten.
 */
#include "engine/prefs/DeviceId.h"

#include <exception>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/AtomicFile.h"

namespace engine {
namespace {

Result<std::string> NewId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    // std::random_device may throw when constructed or when drawn from; both become an error
    // result.
    try {
        std::random_device device;
        std::string id;
        id.reserve(DeviceId::kLength);
        while (id.size() < DeviceId::kLength) {
            unsigned int bits = device();
            // Each draw yields eight digits, lowest four bits first, so 32 digits take four draws.
            // Bits ending in 0x1a add 'a', then '1'.
            for (int i = 0; i < 8 && id.size() < DeviceId::kLength; ++i, bits >>= 4)
                id.push_back(kDigits[bits & 0xf]);
        }
        return id;
    } catch (const std::exception& e) {
        return Fail(std::string("Could not make a device id: no random source (") + e.what() + ")");
    }
}

// The file ends in a newline so it reads well; a trailing newline (or CRLF from an editor) is not part of the id.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool DeviceId::IsWellFormed(std::string_view id) {
    if (id.size() != kLength) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

Result<std::string> DeviceId::Get(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto text = ReadFile(file);
        if (!text) return tl::unexpected(text.error());
        // The view points into `text`, which dies on return, so the id is copied out.
        if (std::string_view id = Trimmed(*text); IsWellFormed(id)) return std::string(id);
        Log::Warning("Device id file " + file.string() + " does not hold a well-formed id; making a new one");
    } else if (ec) {
        // A missing file leaves `ec` clear; this branch is for a lookup that itself failed.
        return Fail("Could not look for the device id file " + file.string() + ": " + ec.message());
    }

    auto id = NewId();
    if (!id) return id;
    if (auto written = WriteFileAtomic(file, *id + "\n"); !written) return tl::unexpected(written.error());
    return id;
}

}  // namespace engine
