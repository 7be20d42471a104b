/*
 * Checks Utils::JsonTo, TryJsonTo and ToJson on a small reflected struct. The registrars tell the
 * reader about the struct and its enum before any test runs. Reading returns a value, with JsonTo
 * hiding a failure behind the default and TryJsonTo reporting it, whereas ToJson leaves its text
 * on the clipboard, where the tests pick it up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/Clipboard.h"
#include "framework/utils/Utils.h"

namespace vexa {
namespace {

enum class UtilsTestCurrency { Coins = 0, Gem = 1 };

// A remote configuration value of the kind the game reads with JsonTo.
struct UtilsTestConfig {
    // Some defaults differ from zero and empty, so a failed read that returns a default-built
    // struct can be told from one that returns zeroed fields.
    int level = 3;
    float multiplier = 1.0f;
    UtilsTestCurrency currency = UtilsTestCurrency::Coins;
    std::vector<int> ids;
    std::string note = "built-in";

    bool operator==(const UtilsTestConfig&) const = default;
    // The names given here are the JSON keys. A field that is missing from this list would not
    // survive the round trip through ToJson and JsonTo.
    static void Reflect(engine::TypeBuilder<UtilsTestConfig>& t) {
        t.Field("level", &UtilsTestConfig::level)
            .Field("multiplier", &UtilsTestConfig::multiplier)
            .Field("currency", &UtilsTestConfig::currency)
            .Field("ids", &UtilsTestConfig::ids)
            .Field("note", &UtilsTestConfig::note);
    }
};

// Both registrars run once, during static initialisation, while the fixture resets process state
// around each test; the registrations have to outlast those resets.
const engine::EnumRegistrar<UtilsTestCurrency> currency("UtilsTestCurrency", {{"Coins", UtilsTestCurrency::Coins},
                                                                              {"Gem", UtilsTestCurrency::Gem}});
const engine::TypeRegistrar<UtilsTestConfig> config("UtilsTestConfig");

class UtilsJsonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
};

TEST_F(UtilsJsonTest, JsonToReadsTolerantTexts) {
    const UtilsTestConfig plain =
        Utils::JsonTo<UtilsTestConfig>(R"({"level": 7, "multiplier": 1.5, "currency": 1, "ids": [4, 5]})");
    EXPECT_EQ(plain.level, 7);
    EXPECT_FLOAT_EQ(plain.multiplier, 1.5f);
    EXPECT_EQ(plain.currency, UtilsTestCurrency::Gem);
    EXPECT_EQ(plain.ids, (std::vector<int>{4, 5}));

    // Comments and trailing commas are accepted here, unlike in JsonWrap, which rejects "[1, 2,]".
    const UtilsTestConfig lenient = Utils::JsonTo<UtilsTestConfig>(R"({
        // authored by hand
        "level": 2,
        "multiplier": 2,
        "currency": "Gem",
        "ids": [1, 2,],
    })");
    EXPECT_EQ(lenient.level, 2);
    EXPECT_FLOAT_EQ(lenient.multiplier, 2.0f) << "an int where a float is expected";
    EXPECT_EQ(lenient.currency, UtilsTestCurrency::Gem) << "an enum by name";
    EXPECT_EQ(lenient.ids, (std::vector<int>{1, 2}));

    EXPECT_EQ(Utils::JsonTo<UtilsTestConfig>(R"({"currency": "1"})").currency, UtilsTestCurrency::Gem)
        << "an enum as a text of digits";
    using Counts = std::map<std::string, int>;
    EXPECT_EQ(Utils::JsonTo<Counts>(R"({"a": 1, /* x */ "b": 2,})"), (Counts{{"a", 1}, {"b", 2}}));
}

TEST_F(UtilsJsonTest, JsonToGivesTheDefaultOnAnyFailureAndTryJsonToSaysWhy) {
    // One field of the wrong type fails the whole read, and so does a list where an object is
    // expected; the comparison with a fresh struct covers every field.
    const char* broken[] = {"", "{", "not json", R"({"level": "high"})", R"({"ids": 5})", R"([1, 2])"};
    for (const char* text : broken) {
        EXPECT_EQ(Utils::JsonTo<UtilsTestConfig>(text), UtilsTestConfig{}) << text;
        EXPECT_FALSE(Utils::TryJsonTo<UtilsTestConfig>(text).has_value()) << text;
    }
    // Characters left over after the number fail the read, so the result is the default 0 and not
    // 12.
    EXPECT_EQ(Utils::JsonTo<int>("12x"), 0);
    EXPECT_EQ(Utils::JsonTo<float>("2.5"), 2.5f);

    const auto failed = Utils::TryJsonTo<UtilsTestConfig>(R"({"level": "high"})");
    ASSERT_FALSE(failed.has_value());
    EXPECT_NE(failed.error().message.find("level"), std::string::npos) << failed.error().message;
}

TEST_F(UtilsJsonTest, ATypeMarkerInTheTextChoosesNothing) {
    // The marker is passed over like an unknown key: the type to build comes from the template
    // argument alone.
    const UtilsTestConfig read = Utils::JsonTo<UtilsTestConfig>(R"({"$type": "SomethingElse, Other", "level": 4})");
    EXPECT_EQ(read.level, 4);
}

TEST_F(UtilsJsonTest, ToJsonPutsTheFullFormOnTheClipboard) {
    UtilsTestConfig value;
    // The quotes make the round trip below depend on correct escaping inside strings.
    value.note = "say \"hi\"";
    Utils::ToJson(value, false);
    // Kept as a separate string, because the second ToJson call replaces the clipboard text it is
    // compared with.
    const std::string full = Clipboard::text();
    EXPECT_EQ(Utils::JsonTo<UtilsTestConfig>(full), value) << full;
    EXPECT_NE(full.find("\"level\""), std::string::npos) << "defaults are written too";

    Utils::ToJson(value, true);
    // With the flag set, the clipboard gets the same JSON after one more pass through
    // EscapeString.
    EXPECT_EQ(Clipboard::text(), Utils::EscapeString(std::string_view(full)));
}

}  // namespace
}  // namespace vexa
