/*
 * Compares JsonWriter's output with exact text. The static Append functions add to a string the
 * caller owns, which is why tests that reuse one string clear it between calls; a writer object
 * collects a document through Begin, Key, value and End calls and gives it back with text(). Some
 * output is also handed to nlohmann::json, to show that a parser accepts it or reads the same
 * value.
 */
#include "engine/jsontext/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace engine {
namespace {

struct FloatCase {
    float value;
    const char* text;
    friend void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.text; }
};

class JsonWriterFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonWriterFloatTest, WritesTheShortestSinglePrecisionText) {
    std::string out;
    JsonWriter::AppendFloat(out, GetParam().value);
    EXPECT_EQ(out, GetParam().text);
}

TEST_P(JsonWriterFloatTest, TextReadsBackAsTheSameFloat) {
    std::string out;
    JsonWriter::AppendFloat(out, GetParam().value);
    const auto back = static_cast<float>(nlohmann::json::parse(out).get<double>());
    // The bytes are compared instead of the values: -0.0 == 0.0 is true, so a plain comparison
    // would not notice a lost sign.
    EXPECT_EQ(std::memcmp(&back, &GetParam().value, sizeof back), 0) << out;
}

// A whole number keeps a fraction, as in 100.0. 16777217 is 2^24 + 1, which a float cannot hold,
// so the literal is already 16777216 before it is written.
INSTANTIATE_TEST_SUITE_P(JsonWriterTest, JsonWriterFloatTest,
                         ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.0f, "1.0"}, FloatCase{-2.5f, "-2.5"},
                                           FloatCase{100.0f, "100.0"}, FloatCase{1.0f / 3.0f, "0.33333334"},
                                           FloatCase{16777217.0f, "16777216.0"}, FloatCase{1e-7f, "1e-07"},
                                           FloatCase{3.4028235e38f, "3.4028235e+38"},
                                           FloatCase{1.17549435e-38f, "1.1754944e-38"}, FloatCase{-0.0f, "-0.0"}));

// JSON has no form for them; null reads back as "keep the constructed value".
TEST(JsonWriterTest, NonFiniteNumbersAreWrittenAsNull) {
    for (float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
        std::string out;
        JsonWriter::AppendFloat(out, value);
        EXPECT_EQ(out, "null");
        out.clear();
        JsonWriter::AppendDouble(out, static_cast<double>(value));
        EXPECT_EQ(out, "null");
    }
}

TEST(JsonWriterTest, DoublesKeepDoublePrecision) {
    std::string out;
    JsonWriter::AppendDouble(out, 0.1);
    EXPECT_EQ(out, "0.1");
    out.clear();
    // Widening 0.1f keeps the float's rounding error, so this double is not 0.1 and needs the
    // longer text.
    JsonWriter::AppendDouble(out, static_cast<double>(0.1f));
    EXPECT_EQ(out, "0.10000000149011612");
}

struct QuoteCase {
    const char* name;
    std::string text;
    std::string quoted;
    friend void PrintTo(const QuoteCase& c, std::ostream* out) { *out << c.name; }
};

class JsonWriterQuoteTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(JsonWriterQuoteTest, Escapes) {
    std::string out;
    JsonWriter::AppendQuoted(out, GetParam().text);
    EXPECT_EQ(out, GetParam().quoted);
    EXPECT_TRUE(nlohmann::json::accept(out));
}

// The control text is given a length of 3 because a string built from the bare literal would end
// at its \0. The literals "a\xFF" and "b\xC3" are split since b is a hex digit and would be taken
// into the escape. Bad UTF-8 becomes U+FFFD, once per byte in the surrogate row: three bytes in,
// three replacements out.
INSTANTIATE_TEST_SUITE_P(
    JsonWriterTest, JsonWriterQuoteTest,
    ::testing::Values(QuoteCase{"Plain", "abc", "\"abc\""},
                      QuoteCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                      QuoteCase{"ShortEscapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
                      QuoteCase{"OtherControls", std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
                      QuoteCase{"Utf8PassesThrough", "caf\xC3\xA9 \xF0\x9F\x8E\xAE",
                                "\"caf\xC3\xA9 \xF0\x9F\x8E\xAE\""},
                      QuoteCase{"InvalidUtf8IsReplaced",
                                "a\xFF"
                                "b\xC3",
                                "\"a\xEF\xBF\xBD"
                                "b\xEF\xBF\xBD\""},
                      QuoteCase{"SurrogateIsReplaced", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonWriterTest, SeparatesMembersAndElements) {
    JsonWriter w;
    w.BeginObject();
    w.Key("a");
    w.BeginArray();
    w.Int(1);
    w.BeginObject();
    w.EndObject();
    w.Null();
    w.EndArray();
    w.Key("b");
    w.Bool(true);
    w.EndObject();
    EXPECT_EQ(w.text(), R"({"a":[1,{},null],"b":true})");
}

TEST(JsonWriterTest, UntypedValueIsWrittenSorted) {
    JsonWriter w;
    // nlohmann::json keeps object members sorted by name, so b before a in this text comes out as
    // a before b.
    w.Value(nlohmann::json::parse(R"({"b":[1,-2,2.5,"x"],"a":{"d":null,"c":false}})"));
    EXPECT_EQ(w.text(), R"({"a":{"c":false,"d":null},"b":[1,-2,2.5,"x"]})");
}

}  // namespace
}  // namespace engine
