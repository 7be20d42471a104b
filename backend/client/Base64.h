// Base64 for the game-server protocol: the standard alphabet for the Basic credential, and decoding of either
// alphabet with or without padding for the token payloads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // None for a character outside both alphabets or a length no encoding gives.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace vexa
