/*
 * Feeds small JSON texts to TolerantJson and checks either the value read or the error message,
 * which names the path to the failing member. Three tables run one test body per row: whole
 * OfferConfig records, error messages, and one SpellConfig text with different "$type" values. The
 * single tests cover the other entry points, such as reading by a runtime TypeInfo or into an
 * existing object, and the nesting limit. The tests keep no state of their own between them.
 */
#include "engine/json/TolerantJson.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

using engine::TolerantJson;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Not registered: digits still read, names cannot.
enum class Unnamed { First, Second };

// One row of the read table. `name` becomes part of the test's name, so it must be unique in the
// table and made of letters, digits and underscores.
struct OfferCase {
    const char* name;
    const char* text;
    OfferConfig expected;
    friend void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }
};

class TolerantJsonReadTest : public ::testing::TestWithParam<OfferCase> {};

// The ASSERT ends the test on a failed read, so the dereference below it only meets a value. The
// expected record also states what the text leaves out: {"amount": 3} must give the name "", not
// the constructed "offer".
TEST_P(TolerantJsonReadTest, ReadsTheRecord) {
    auto read = TolerantJson::Read<OfferConfig>(GetParam().text);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, GetParam().expected);
}

// OfferConfig's constructor gives name "offer" and amount 1; its type defaults are "" and 0.
INSTANTIATE_TEST_SUITE_P(
    TolerantJsonTest, TolerantJsonReadTest,
    ::testing::Values(
        OfferCase{"LineComments",
                  "// remote default\n{\"amount\": 3, // per pack\n\"name\": \"gems\"}\n// end",
                  {"gems", Rarity::Common, 0.0f, 3, {}}},
        OfferCase{"BlockComments",
                  R"(/* a "quoted, ] note" */ {"amount": /* inline */ 3})",
                  {"", Rarity::Common, 0.0f, 3, {}}},
        OfferCase{"TrailingCommaInObject", R"({"amount": 3, "targets": [1],})", {"", Rarity::Common, 0.0f, 3, {1}}},
        OfferCase{"TrailingCommaInList", R"({"targets": [1, 2, ]})", {"", Rarity::Common, 0.0f, 0, {1, 2}}},
        OfferCase{"TrailingCommaBeforeACommentAndNewline",
                  "{\"targets\": [1, // last\n], /* done */\n}",
                  {"", Rarity::Common, 0.0f, 0, {1}}},
        OfferCase{"CommaBeforeABracketInsideAStringStays",
                  R"({"name": "a,}", "amount": 2})",
                  {"a,}", Rarity::Common, 0.0f, 2, {}}},
        OfferCase{"EscapedQuoteDoesNotEndTheString",
                  R"({"name": "say \",]\" ok",})",
                  {"say \",]\" ok", Rarity::Common, 0.0f, 0, {}}},
        OfferCase{"EscapedBackslashEndsTheString", R"({"name": "dir\\",})", {"dir\\", Rarity::Common, 0.0f, 0, {}}},
        OfferCase{"CommentMarkersInsideAStringStay",
                  R"({"name": "http://x/*y*/",})",
                  {"http://x/*y*/", Rarity::Common, 0.0f, 0, {}}},
        OfferCase{"EnumByName", R"({"type": "Epic"})", {"", Rarity::Epic, 0.0f, 0, {}}},
        OfferCase{"EnumByDigitText", R"({"type": "2"})", {"", Rarity::Epic, 0.0f, 0, {}}},
        OfferCase{"EnumByNumber", R"({"type": 1})", {"", Rarity::Rare, 0.0f, 0, {}}},
        OfferCase{"EnumValueWithoutAName", R"({"type": "7"})", {"", static_cast<Rarity>(7), 0.0f, 0, {}}},
        OfferCase{"IntegerForAFloat", R"({"price": 10})", {"", Rarity::Common, 10.0f, 0, {}}},
        OfferCase{"IntegralFloatForAnInt", R"({"amount": 3.0})", {"", Rarity::Common, 0.0f, 3, {}}},
        OfferCase{"AbsentMembersTakeTypeDefaults", "{}", {"", Rarity::Common, 0.0f, 0, {}}},
        OfferCase{"ExplicitNullsKeepConstructedValues",
                  R"({"name": null, "amount": null})",
                  {"offer", Rarity::Common, 0.0f, 1, {}}},
        OfferCase{"UnknownMembersAndMarkersArePassedBy",
                  R"({"$type": "SaveExport", "$id": "1", "amount": 2})",
                  {"", Rarity::Common, 0.0f, 2, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    const char* text;
    const char* error;  // the whole message, or its start for the parser's own
    friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }
};

class TolerantJsonErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(TolerantJsonErrorTest, SaysWhatFailedAndWhere) {
    auto read = TolerantJson::Read<OfferConfig>(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error().message, StartsWith(GetParam().error));
}

// Columns count from 1. In {"targets": [1,], "amount": x} the x is column 29; had the comma in
// column 15 been removed instead of blanked, the error would say 28. The truncated text has 15
// characters and fails at column 16, just past its end. In {"amount": 1,,} the error stands on the
// second comma, column 14, so a comma that follows a comma is left for the parser to refuse.
// Errors inside a member start with its path, such as targets[1].
INSTANTIATE_TEST_SUITE_P(
    TolerantJsonTest, TolerantJsonErrorTest,
    ::testing::Values(
        ErrorCase{"Empty", "", "not valid JSON: parse error at line 1, column 1"},
        ErrorCase{"Truncated", R"({"targets": [1,)", "not valid JSON: parse error at line 1, column 16"},
        // The blanked comma keeps the columns of the text as given.
        ErrorCase{"PositionAfterATrailingComma", R"({"targets": [1,], "amount": x})",
                  "not valid JSON: parse error at line 1, column 29"},
        ErrorCase{"CommaWithNothingBeforeIt", "[,]", "not valid JSON: parse error at line 1, column 2"},
        ErrorCase{"DoubleComma", R"({"amount": 1,,})", "not valid JSON: parse error at line 1, column 14"},
        ErrorCase{"CommaAfterAColon", R"({"amount":,})", "not valid JSON: parse error at line 1, column 11"},
        ErrorCase{"UnterminatedComment", R"({"amount": 1 /* no end)", "not valid JSON: parse error at line 1"},
        ErrorCase{"TopLevelNotAnObject", "[1]", "expected an object"},
        ErrorCase{"UnknownEnumName", R"({"type": "Legendary"})", "type: 'Legendary' is not a member of Rarity"},
        ErrorCase{"EnumNamesAreExact", R"({"type": "epic"})", "type: 'epic' is not a member of Rarity"},
        ErrorCase{"EnumDigitTextWithSpace", R"({"type": " 2"})", "type: ' 2' is not a member of Rarity"},
        ErrorCase{"EnumAsBool", R"({"type": true})", "type: expected a member name or an integer"},
        ErrorCase{"EnumFraction", R"({"type": 1.5})", "type: expected an integer"},
        ErrorCase{"FractionForAnInt", R"({"amount": 2.5})", "amount: expected an integer"},
        ErrorCase{"DigitTextForAnInt", R"({"amount": "2"})", "amount: expected an integer"},
        ErrorCase{"TextForAFloat", R"({"price": "cheap"})", "price: expected a number"},
        ErrorCase{"WrongElementNamesItsIndex", R"({"targets": [1, "x",]})", "targets[1]: expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TolerantJsonTest, ReadsPlainValuesOfEveryShape) {
    EXPECT_EQ(TolerantJson::Read<std::vector<int>>("[1, 2, 3, ] // ids"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((TolerantJson::Read<std::map<std::string, float>>(R"({"a": 1, "b": 2.5,})")),
              (std::map<std::string, float>{{"a", 1.0f}, {"b", 2.5f}}));
    EXPECT_EQ(TolerantJson::Read<float>("3"), 3.0f);
    EXPECT_EQ(TolerantJson::Read<std::vector<std::vector<int>>>("[[0, 10], [1, 1],]"),
              (std::vector<std::vector<int>>{{0, 10}, {1, 1}}));
    // Enum keys follow the rules of enum values: "Rare" is matched by name and "2" is read as
    // digits, which gives Epic.
    EXPECT_EQ((TolerantJson::Read<std::map<Rarity, int>>(R"({"Rare": 1, "2": 5})")),
              (std::map<Rarity, int>{{Rarity::Rare, 1}, {Rarity::Epic, 5}}));
}

TEST(TolerantJsonTest, ReadsAnEnumAtTheTop) {
    // A name, digits in quotes and a bare number must agree: all three give Epic, whose value is
    // 2.
    for (const char* text : {R"("Epic")", R"("2")", "2"}) {
        auto read = TolerantJson::Read<Rarity>(text);
        ASSERT_TRUE(read) << text << ": " << read.error().message;
        EXPECT_EQ(*read, Rarity::Epic) << text;
    }
}

TEST(TolerantJsonTest, UnregisteredEnumReadsDigitsButNotNames) {
    // Digits need no names: "1" becomes the value 1, which is Second because enumerators without a
    // value count up from 0. A name needs the registry, so the same enum fails on "Second".
    EXPECT_EQ(TolerantJson::Read<Unnamed>(R"("1")"), Unnamed::Second);
    auto named = TolerantJson::Read<Unnamed>(R"("Second")");
    ASSERT_FALSE(named);
    EXPECT_THAT(named.error().message, HasSubstr("is not registered, so 'Second' cannot name one of its members"));
}

TEST(TolerantJsonTest, EnumDigitTextOutOfRangeIsAnError) {
    // The underlying type sets the range. A std::uint8_t holds 0 to 255, so 300 is refused rather
    // than wrapped to 44. The message has no path in front because the enum is the whole text.
    enum class Small : std::uint8_t { A };
    auto read = TolerantJson::Read<Small>(R"("300")");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "expected an integer from 0 to 255");
}

// `tag` is pasted into the text as it stands, so a string tag must bring its own quotes, as
// "BurnEffect" does; the bare 3 gives a tag that is not a string.
struct TagCase {
    const char* name;
    const char* tag;  // the "$type" member's JSON value
    friend void PrintTo(const TagCase& c, std::ostream* out) { *out << c.name; }
};

class TolerantJsonTagTest : public ::testing::TestWithParam<TagCase> {};

// Whatever the tag names, the declared type is built and its own fields are read.
TEST_P(TolerantJsonTagTest, BuildsTheDeclaredType) {
    const std::string element = std::string(R"({"$type": )") + GetParam().tag + R"(, "strength": 2, "ticks": 5})";
    auto read = TolerantJson::Read<SpellConfig>(R"({"effect": )" + element + R"(, "effects": [)" + element + "]}");
    ASSERT_TRUE(read) << read.error().message;
    // at(0) throws if the list came back empty, instead of reading past its end. The null check
    // must come before typeid, since typeid on a dereferenced null pointer throws std::bad_typeid.
    // typeid looks at the object that was built, so a BurnEffect behind the Effect pointer would
    // fail here.
    for (const Effect* effect : {read->effect.get(), read->effects.at(0).get()}) {
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(typeid(*effect), typeid(Effect));
        EXPECT_EQ(effect->strength, 2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(TolerantJsonTest, TolerantJsonTagTest,
                         ::testing::Values(TagCase{"RegisteredSubtype", R"("BurnEffect")"},
                                           TagCase{"UnregisteredType", R"("Nope")"},
                                           TagCase{"UnrelatedType", R"("Unrelated")"},
                                           TagCase{"RecordThatIsNotAnEffect", R"("SaveExport")"},
                                           TagCase{"NotAString", "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An abstract type cannot be built, and the tag is not used to pick a concrete one, so `reward`
// stays null without an error even though CoinReward is named. The `effect` member beside it shows
// that the read goes on, and that {} with no tag still builds an Effect.
TEST(TolerantJsonTest, AbstractDeclaredTypeStaysEmptyWhateverTheTag) {
    auto read = TolerantJson::Read<SpellConfig>(R"({"reward": {"$type": "CoinReward", "amount": 3}, "effect": {}})");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->reward, nullptr);
    ASSERT_NE(read->effect, nullptr);
    const Effect& effect = *read->effect;
    EXPECT_EQ(typeid(effect), typeid(Effect));
}

TEST(TolerantJsonTest, PolymorphicValueThatIsNotAnObjectIsAnError) {
    auto read = TolerantJson::Read<SpellConfig>(R"({"effects": [{}, "BurnEffect"]})");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "effects[1]: expected an object");
}

TEST(TolerantJsonTest, ReadsByRegisteredType) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find<OfferConfig>();
    ASSERT_NE(type, nullptr);
    // This overload picks the type at run time, and its result does not name OfferConfig. The
    // static_cast below is valid only because `type` was looked up for OfferConfig itself.
    auto record = TolerantJson::Read(*type, R"({"type": "Rare", "price": 5,})");
    ASSERT_TRUE(record) << record.error().message;
    EXPECT_EQ(*static_cast<const OfferConfig*>(record->get()), (OfferConfig{"", Rarity::Rare, 5.0f, 0, {}}));

    // The new object starts with name "offer" and amount 1. Reading {"amount": 4} into it must
    // leave the name "", so an absent member is reset to its type default here as well, not kept
    // from the object.
    OfferConfig offer;
    ASSERT_TRUE(TolerantJson::ReadInto(*type, R"({"amount": 4})", &offer));
    EXPECT_EQ(offer, (OfferConfig{"", Rarity::Common, 0.0f, 4, {}}));

    auto bad = TolerantJson::ReadInto(*type, R"({"amount": "x"})", &offer);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "amount: expected an integer");
}

TEST(TolerantJsonTest, ReadIntoReplacesCollectionsAndReportsFailures) {
    std::vector<int> ids{9, 9};
    ASSERT_TRUE(TolerantJson::ReadInto("[1, 2,]", ids));
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));

    // A failed ReadInto does not restore the object. `targets` has already become {6} when the
    // call reports `price`, so a caller that needs the old values must keep a copy.
    OfferConfig offer;
    offer.targets = {5};
    auto r = TolerantJson::ReadInto(R"({"targets": [6], "price": true})", offer);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "price: expected a number");
    EXPECT_EQ(offer.targets, (std::vector<int>{6}));
}

TEST(TolerantJsonTest, CallerChoosesTheFallback) {
    EXPECT_EQ(TolerantJson::Read<std::vector<int>>("not json").value_or(std::vector<int>{4}), std::vector<int>{4});
    EXPECT_EQ(TolerantJson::Read<float>(R"("1.5")").value_or(1.0f), 1.0f);
}

TEST(TolerantJsonTest, RefusesTextsNestedTooDeep) {
    // Lists nested exactly kMaxDepth deep must still be read, so the limit itself is allowed.
    const int levels = engine::JsonReader::kMaxDepth;
    const std::string fits = std::string(levels, '[') + std::string(levels, ']');
    EXPECT_TRUE(TolerantJson::Read<nlohmann::json>(fits));

    // Brackets inside strings and comments do not count.
    const std::string quoted = "[\"" + std::string(1000, '[') + "\"] // " + std::string(1000, '{');
    EXPECT_TRUE(TolerantJson::Read<std::vector<std::string>>(quoted));

    // One hundred thousand levels must come back as an ordinary error. The message below spells
    // out 256, so that text has to change along with the limit it reports.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    auto read = TolerantJson::Read<nlohmann::json>(deep);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "not valid JSON: lists and objects nested deeper than 256 levels");
}

}  // namespace
}  // namespace vexa::test
