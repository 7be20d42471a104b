/*
 * Seals tokens for the preference store and opens them again. Store puts a marker before the
 * token, encrypts both under the installation's key and a fresh nonce, and saves prefix plus
 * Base64 text; Load takes the same steps backwards and checks the marker. Both get the key from
 * Key(), which reads or creates the key file on first use and then answers from cachedKey.
 */
#include "backend/auth/TokenVault.h"

#include <optional>
#include <random>
#include <system_error>

#include "backend/auth/ChaCha20.h"
#include "backend/client/Base64.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

namespace {

constexpr std::string_view kSealedPrefix = "sealed1:";
// Opened text starts so, which tells a right key from a wrong one.
constexpr std::string_view kMarker = "vxtk";

std::optional<ChaCha20::Key> cachedKey;

ChaCha20::Key RandomKey() {
    std::random_device device;
    ChaCha20::Key key{};
    for (auto& b : key)
        b = static_cast<std::uint8_t>(device() & 0xFF);
    return key;
}

std::string Hex(const ChaCha20::Key& key) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const auto b : key) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<ChaCha20::Key> FromHex(std::string_view text) {
    // Key() writes the file with a newline at the end, which must go before the length check.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.size() != 64) return std::nullopt;
    ChaCha20::Key key{};
    for (std::size_t i = 0; i < 32; ++i) {
        int value = 0;
        for (int j = 0; j < 2; ++j) {
            const char c = text[2 * i + j];
            // Only lower-case digits count, as Hex writes them; "1f" gives 1 * 16 + 15 = 31.
            const int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        key[i] = static_cast<std::uint8_t>(value);
    }
    return key;
}

// The key of this installation; when no file can keep it, one for this run only (tokens then last the run and the
// next start signs in again), never a known one.
const ChaCha20::Key& Key() {
    if (cachedKey) return *cachedKey;
    const auto file = engine::Application::dataPath() / TokenVault::kKeyFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        if (auto text = engine::ReadFile(file)) {
            // The reference points into cachedKey and holds until ResetForTests clears it.
            if (auto key = FromHex(*text)) return *(cachedKey = key);
        }
    }
    // Also reached when the file exists but cannot be read or parsed: a new key replaces it, and
    // tokens sealed under the former one then load as empty.
    cachedKey = RandomKey();
    if (!engine::WriteFileAtomic(file, Hex(*cachedKey) + "\n")) {
        engine::Log::WarningOnce("token-key", "The token key cannot be kept; sign-ins last this run only.");
    }
    return *cachedKey;
}

const engine::ProcessReset reset{[] { TokenVault::ResetForTests(); }};

}  // namespace

void TokenVault::Store(std::string_view preferenceKey, std::string_view token) {
    if (token.empty()) {
        engine::Preferences::SetString(preferenceKey, "");
        return;
    }
    // The key stays the same between calls, so each sealing needs its own nonce; a repeated one
    // would repeat the key stream.
    ChaCha20::Nonce nonce{};
    std::random_device device;
    for (auto& b : nonce)
        b = static_cast<std::uint8_t>(device() & 0xFF);
    std::string data = std::string(kMarker) + std::string(token);
    ChaCha20::Apply(Key(), nonce, 1, data);
    // The nonce is not secret and travels in front: 12 bytes of nonce, then the encrypted marker
    // and token.
    const std::string sealed = std::string(reinterpret_cast<const char*>(nonce.data()), nonce.size()) + data;
    engine::Preferences::SetString(preferenceKey, std::string(kSealedPrefix) + Base64::Encode(sealed));
}

std::string TokenVault::Load(std::string_view preferenceKey) {
    const std::string stored = engine::Preferences::GetString(preferenceKey);
    if (stored.rfind(kSealedPrefix, 0) != 0) return stored;
    const auto raw = Base64::Decode(std::string_view(stored).substr(kSealedPrefix.size()));
    // The shortest valid content is 12 bytes of nonce and 4 of marker, 16 in all; the check also
    // keeps the nonce copy and substr(12) within the data.
    if (!raw || raw->size() < 12 + kMarker.size()) return {};
    ChaCha20::Nonce nonce{};
    for (std::size_t i = 0; i < nonce.size(); ++i)
        nonce[i] = static_cast<std::uint8_t>((*raw)[i]);
    std::string data = raw->substr(12);
    // Must use the same starting block as Store, here 1, or the key streams do not match.
    ChaCha20::Apply(Key(), nonce, 1, data);
    if (data.rfind(kMarker, 0) != 0) return {};
    return data.substr(kMarker.size());
}

void TokenVault::ResetForTests() {
    // The next Key() call goes back to the key file.
    cachedKey.reset();
}

}  // namespace vexa
