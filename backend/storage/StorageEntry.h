// One value to keep on the game server: its key, its JSON text and its collection.
#pragma once

#include <string>

namespace vexa {

struct StorageEntry {
    std::string Key;
    std::string Data;
    std::string Collection;
};

}  // namespace vexa
