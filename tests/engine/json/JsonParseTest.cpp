/*
 * Feeds malformed JSON texts to the parser and to the readers built on it, and expects a returned
 * error with a useful message instead of an exception. Each BadText row runs through both
 * parameterized tests, so a new row is checked against all four entry points at once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/BuildSettings.h"
#include "engine/content/SceneDocument.h"
#include "engine/json/JsonReader.h"
#include "engine/json/TolerantJson.h"

namespace engine {
namespace {

struct BadText {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A std::string because one row contains a NUL byte, which would end a C string early.
    std::string text;
    const char* message;  // a part of the expected message
    // GoogleTest finds this through the argument's type and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const BadText& c, std::ostream* out) { *out << c.name; }
};

class JsonParseTest : public ::testing::TestWithParam<BadText> {};

// Every text from outside goes through JsonReader::Parse; none of these may throw past it.
TEST_P(JsonParseTest, FailsWithAMessageInEveryMode) {
    const BadText& c = GetParam();
    for (const JsonComments comments : {JsonComments::Refuse, JsonComments::Ignore}) {
        // Starts as a failure with its own message: if Parse throws, the assignment never happens
        // and the prefix check below fails too.
        Result<nlohmann::json> parsed = Fail("not run");
        EXPECT_NO_THROW(parsed = JsonReader::Parse(c.text, comments));
        // Has to stop the test here, because the lines below read error(), which a successful
        // result doesn't have.
        ASSERT_FALSE(parsed);
        EXPECT_TRUE(parsed.error().message.starts_with("not valid JSON: ")) << parsed.error().message;
        EXPECT_NE(parsed.error().message.find(c.message), std::string::npos) << parsed.error().message;
        // The JSON library puts its own tag in front of its messages; that tag must not reach the
        // user.
        EXPECT_EQ(parsed.error().message.find("[json.exception"), std::string::npos) << parsed.error().message;
    }
}

TEST_P(JsonParseTest, ReadersOfContentAndRemoteTextsFailTheSameWay) {
    const BadText& c = GetParam();
    Result<SceneDocument> scene = Fail("not run");
    EXPECT_NO_THROW(scene = SceneDocument::Parse(c.text, "scenes/x.json"));
    ASSERT_FALSE(scene);
    // The source name passed to the reader leads the message, so a log line shows which file is
    // broken.
    EXPECT_TRUE(scene.error().message.starts_with("scenes/x.json: not valid JSON: ")) << scene.error().message;

    Result<BuildSettings> build = Fail("not run");
    EXPECT_NO_THROW(build = BuildSettings::Parse(c.text, "build.json"));
    ASSERT_FALSE(build);
    EXPECT_TRUE(build.error().message.starts_with("build.json: not valid JSON: ")) << build.error().message;

    Result<nlohmann::json> remote = Fail("not run");
    EXPECT_NO_THROW(remote = TolerantJson::Parse(c.text));
    // Only the failure is checked here, not the wording.
    EXPECT_FALSE(remote);
}

// The NUL row passes its length, 7; without it the text would end after "[1]" and be valid. 1e309
// and a 1 with 400 zeros exceed the largest double, about 1.8e308. In "{} {}" the second object
// starts at column 4.
INSTANTIATE_TEST_SUITE_P(
    JsonParseTest, JsonParseTest,
    ::testing::Values(BadText{"Empty", "", "parse error at line 1, column 1"},
                      BadText{"Truncated", R"({"a": [1, 2)", "parse error at line 1"},
                      BadText{"TrailingText", "{} {}", "parse error at line 1, column 4"},
                      BadText{"BareWord", "nul", "parse error"},
                      BadText{"NumberTooLarge", "1e309", "number overflow parsing '1e309'"},
                      BadText{"NegativeNumberTooLarge", R"({"a": -1e400})", "number overflow parsing '-1e400'"},
                      BadText{"NumberTooLargeInAList", "[1, 2, 1" + std::string(400, '0') + "]", "number overflow"},
                      BadText{"ControlCharacterInAString", "[\"a\tb\"]", "parse error"},
                      BadText{"InvalidUtf8InAString", "[\"a\xFF\"]", "parse error"},
                      BadText{"LoneSurrogateEscape", R"(["\ud800"])", "surrogate"},
                      BadText{"BadEscape", R"(["\x41"])", "parse error"},
                      BadText{"TextAfterANulByte", std::string("[1]\0[2]", 7), "a NUL byte at offset 3"},
                      BadText{"NestedTooDeep", std::string(300, '[') + std::string(300, ']'),
                              "nested deeper than 256 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
