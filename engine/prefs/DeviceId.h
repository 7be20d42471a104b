// A random id for this installation, kept in its own file in the data folder so clearing the preferences keeps it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class DeviceId {
public:
    static constexpr const char* kFileName = "device-id";
    static constexpr size_t kLength = 32;

    // The id stored in `folder`, made and written (atomically) on first use. A file that does not hold a well-formed
    // id is logged and replaced by a new id. Fails when the file cannot be read or the new id cannot be stored, so
    // an id that would not survive the run is never handed out.
    static Result<std::string> Get(const std::filesystem::path& folder);

    // 32 lowercase hexadecimal characters.
    static bool IsWellFormed(std::string_view id);
};

}  // namespace engine
