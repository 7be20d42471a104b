// The ChaCha20 stream cipher (RFC 8439): seals stored tokens with a key that lives outside the preference store.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vexa {

class ChaCha20 {
public:
    using Key = std::array<std::uint8_t, 32>;
    using Nonce = std::array<std::uint8_t, 12>;

    // XORs `data` in place with the key stream from block `counter` on; the same call undoes it.
    static void Apply(const Key& key, const Nonce& nonce, std::uint32_t counter, std::string& data);
};

}  // namespace vexa
