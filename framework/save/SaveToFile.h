// Puts stored record texts side by side in one JSON text, for copying a save out of the game by hand.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace vexa {

class SaveToFile {
public:
    // {"map":{"<key>":"<stored text>",...}}: each key's text as stored, "{}" for a key that is absent.
    static engine::Result<std::string> CreateJson(const std::vector<std::string>& keys);
};

}  // namespace vexa
