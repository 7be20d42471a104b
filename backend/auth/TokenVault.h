// Keeps the session tokens in the preference store sealed (ChaCha20 under a random key kept in its own file in the
// data folder), so a copy of the store alone does not give away the player's account.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

class TokenVault {
public:
    static constexpr const char* kKeyFileName = "token-key";

    // Seals `token` under the preference key (not flushed). An empty token is stored empty.
    static void Store(std::string_view preferenceKey, std::string_view token);
    // The token stored under the key: unsealed, or as is when it was stored in the clear by an older build; empty
    // when missing or sealed under another key.
    static std::string Load(std::string_view preferenceKey);

    static void ResetForTests();
};

}  // namespace vexa
