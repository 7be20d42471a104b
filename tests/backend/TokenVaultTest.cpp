/*
 * Checks the cipher against a known example, then the vault that keeps tokens in the preferences.
 * The vault tests write through Store, look at the raw preference text and read back through Load,
 * so they see both the sealed form and the round trip. They also cover texts that Load passes
 * through as they are and those it answers with an empty string.
 */
#include "backend/auth/TokenVault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/auth/ChaCha20.h"
#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "tests/backend/DevServerFixture.h"

namespace vexa {
namespace {

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // The cast comes before the shift because char may be signed: byte 0xfd would be negative
        // and index outside the digits, while as unsigned it gives 'f' and 'd'.
        out += kDigits[std::uint8_t(c) >> 4];
        out += kDigits[std::uint8_t(c) & 15];
    }
    return out;
}

TEST(ChaCha20Test, MatchesThePublishedEncryptionExample) {
    ChaCha20::Key key{};
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<std::uint8_t>(i);
    const ChaCha20::Nonce nonce{0, 0, 0, 0, 0, 0, 0, 0x4a, 0, 0, 0, 0};
    const std::string plain =
        "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, sunscreen would "
        "be it.";
    std::string data = plain;
    ChaCha20::Apply(key, nonce, 1, data);
    EXPECT_EQ(Hex(data.substr(0, 16)), "6e2e359a2568f98041ba0728dd0d6981");
    // The text is longer than one 64-byte block and no multiple of it, so the last two bytes also
    // check the block counter's step and the partial block.
    EXPECT_EQ(Hex(data.substr(data.size() - 2)), "874d");
    // The keystream is XORed in, so a second pass with the same key, nonce and counter restores
    // the text.
    ChaCha20::Apply(key, nonce, 1, data);
    EXPECT_EQ(data, plain);
}

class TokenVaultTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data_ = std::make_unique<test::TempDataFolder>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        data_.reset();
    }
    // Held by pointer so that the folder is made after the base SetUp and goes after the base
    // TearDown; a plain member would exist before either.
    std::unique_ptr<test::TempDataFolder> data_;
};

TEST_F(TokenVaultTest, TokensAreSealedInTheStoreAndReadBack) {
    const std::string token = "header.eyJ1aWQiOiJ1c2VyIn0.signature";
    TokenVault::Store("k", token);
    const std::string raw = engine::Preferences::GetString("k");
    EXPECT_EQ(raw.find(token), std::string::npos);
    // The middle part is searched for by itself, since a store that only split the token at its
    // dots would pass the check above.
    EXPECT_EQ(raw.find("eyJ1aWQiOiJ1c2VyIn0"), std::string::npos);
    EXPECT_EQ(TokenVault::Load("k"), token);

    // Sealing twice gives two texts: nothing repeats that would tell two stored tokens are one.
    TokenVault::Store("k2", token);
    EXPECT_NE(engine::Preferences::GetString("k2"), raw);
    EXPECT_EQ(TokenVault::Load("k2"), token);
}

TEST_F(TokenVaultTest, AClearTokenOfAnOlderBuildIsReadAndAnotherInstallationsSealIsNot) {
    engine::Preferences::SetString("old", "a.b.c");
    EXPECT_EQ(TokenVault::Load("old"), "a.b.c");
    // A missing key and a seal that cannot be opened both load as an empty string, so a caller
    // cannot tell them apart.
    EXPECT_EQ(TokenVault::Load("missing"), "");

    TokenVault::Store("k", "a.b.c");
    // Another key file, as a store copied to another installation would meet.
    std::filesystem::remove(engine::Application::dataPath() / TokenVault::kKeyFileName);
    TokenVault::ResetForTests();
    EXPECT_EQ(TokenVault::Load("k"), "");

    // With the seal's prefix an unreadable text gives nothing, whereas "a.b.c" without it is
    // returned unchanged.
    engine::Preferences::SetString("bad", "sealed1:!!!");
    EXPECT_EQ(TokenVault::Load("bad"), "");
}

}  // namespace
}  // namespace vexa
