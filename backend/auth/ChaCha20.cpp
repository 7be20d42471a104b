/*
 * Turns a key, a nonce and a block counter into 64-byte blocks of key stream and XORs them over
 * the data in place. Load32 brings key and nonce in as little-endian words, QuarterRound mixes
 * four words of the 16-word state, and Apply drives both over the whole string.
 */
#include "backend/auth/ChaCha20.h"

namespace vexa {

namespace {

std::uint32_t Rotl(std::uint32_t v, int n) {
    // n must lie between 1 and 31: at 0 or 32 one of the shifts would span the full width, which
    // C++ leaves undefined.
    return (v << n) | (v >> (32 - n));
}

void QuarterRound(std::uint32_t* s, int a, int b, int c, int d) {
    s[a] += s[b];
    s[d] = Rotl(s[d] ^ s[a], 16);
    s[c] += s[d];
    s[b] = Rotl(s[b] ^ s[c], 12);
    s[a] += s[b];
    s[d] = Rotl(s[d] ^ s[a], 8);
    s[c] += s[d];
    s[b] = Rotl(s[b] ^ s[c], 7);
}

std::uint32_t Load32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

}  // namespace

void ChaCha20::Apply(const Key& key, const Nonce& nonce, std::uint32_t counter, std::string& data) {
    std::uint32_t input[16] = {0x61707865, 0x3320646e, 0x79622d32, 0x6b206574};
    for (int i = 0; i < 8; ++i)
        input[4 + i] = Load32(key.data() + 4 * i);
    input[12] = counter;
    for (int i = 0; i < 3; ++i)
        input[13 + i] = Load32(nonce.data() + 4 * i);

    for (std::size_t offset = 0; offset < data.size(); offset += 64) {
        std::uint32_t state[16];
        // The rounds overwrite state, while input is needed again for the addition below and for
        // the next block.
        for (int i = 0; i < 16; ++i)
            state[i] = input[i];
        for (int round = 0; round < 10; ++round) {
            // Four column mixes, then four diagonal ones; ten passes make the twenty rounds.
            QuarterRound(state, 0, 4, 8, 12);
            QuarterRound(state, 1, 5, 9, 13);
            QuarterRound(state, 2, 6, 10, 14);
            QuarterRound(state, 3, 7, 11, 15);
            QuarterRound(state, 0, 5, 10, 15);
            QuarterRound(state, 1, 6, 11, 12);
            QuarterRound(state, 2, 7, 8, 13);
            QuarterRound(state, 3, 4, 9, 14);
        }
        std::uint8_t stream[64];
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t word = state[i] + input[i];
            stream[4 * i] = std::uint8_t(word);
            stream[4 * i + 1] = std::uint8_t(word >> 8);
            stream[4 * i + 2] = std::uint8_t(word >> 16);
            stream[4 * i + 3] = std::uint8_t(word >> 24);
        }
        // 70 bytes of data use one full block and 6 bytes of the second; the rest of that block is
        // dropped.
        for (std::size_t i = 0; i < 64 && offset + i < data.size(); ++i)
            data[offset + i] = static_cast<char>(std::uint8_t(data[offset + i]) ^ stream[i]);
        ++input[12];
    }
}

}  // namespace vexa
