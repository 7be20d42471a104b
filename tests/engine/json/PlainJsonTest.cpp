/*
 * Checks the text PlainJson gives for records, what it reads back, and the messages it refuses
 * input with. Records go out through ToJson and come back through FromJson, by C++ type or by a
 * TypeInfo from the registry, while FromJsonArray takes a list at the top. Malformed input runs
 * through parameterised tables whose rows share one case type, for records and for lists alike.
 */
#include "engine/json/PlainJson.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

using engine::PlainJson;
using ::testing::StartsWith;

// The text follows the order of the initialiser, not the alphabet: sorted output would begin with
// amount. The enum goes out as its number, so Rarity::Rare becomes 1.
TEST(PlainJsonTest, WritesFieldsInDeclarationOrder) {
    const OfferConfig offer{"gems", Rarity::Rare, 2.5f, 10, {1, 2}};
    EXPECT_EQ(PlainJson::ToJson(offer), R"({"name":"gems","type":1,"price":2.5,"amount":10,"targets":[1,2]})");
}

// Each map value is itself JSON text but stays a string, so its quotes come out escaped. The
// entries are given with Skins_SAVE first and written with GeneralSave first, in key order.
TEST(PlainJsonTest, SaveExportWritesItsMapAsAnObject) {
    const SaveExport save{{{"Skins_SAVE", R"({"_owned":[1]})"}, {"GeneralSave", "{}"}}};
    const std::string text = R"({"map":{"GeneralSave":"{}","Skins_SAVE":"{\"_owned\":[1]}"}})";
    EXPECT_EQ(PlainJson::ToJson(save), text);
    EXPECT_EQ(PlainJson::FromJson<SaveExport>(text), save);
}

// The name needs its quotes escaped, and 0.1f has no exact binary form, so the number must be
// printed with enough digits to give the same float again.
TEST(PlainJsonTest, RoundTripsRecords) {
    const OfferConfig offer{"a \"quoted\" name", Rarity::Epic, 0.1f, -3, {}};
    auto text = PlainJson::ToJson(offer);
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(PlainJson::FromJson<OfferConfig>(*text), offer);

    CampSave camp;
    camp.bases = {{1, "north"}, {2, "south"}};
    camp.levelsByFloor = {{3, 4}};
    camp.home = {5, "home"};
    auto campText = PlainJson::ToJson(camp);
    ASSERT_TRUE(campText) << campText.error().message;
    EXPECT_EQ(PlainJson::FromJson<CampSave>(*campText), camp);
}

// A member that is missing or null leaves what the constructor set: with only price given, the
// name stays "offer" and the amount stays 1.
TEST(PlainJsonTest, AbsentMembersKeepTheConstructorsValues) {
    EXPECT_EQ(PlainJson::FromJson<OfferConfig>(R"({"price":3})"), (OfferConfig{"offer", Rarity::Common, 3.0f, 1, {}}));
    EXPECT_EQ(PlainJson::FromJson<OfferConfig>(R"({"name":null})"), OfferConfig{});
}

TEST(PlainJsonTest, ReadsByRegisteredType) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find<OfferConfig>();
    ASSERT_NE(type, nullptr);
    const OfferConfig offer{"x", Rarity::Rare, 1.0f, 2, {3}};
    auto text = PlainJson::ToJson(*type, &offer);
    ASSERT_TRUE(text) << text.error().message;
    auto record = PlainJson::FromJson(*type, *text);
    ASSERT_TRUE(record) << record.error().message;
    EXPECT_EQ(*static_cast<const OfferConfig*>(record->get()), offer);
}

// The member is made as its declared type, Effect, although the text names BurnEffect. The typeid
// of a reference to a polymorphic object gives its dynamic type, so a BurnEffect would fail the
// check.
TEST(PlainJsonTest, TypeTagsChooseNothing) {
    auto read = PlainJson::FromJson<SpellConfig>(R"({"effect":{"$type":"BurnEffect","strength":1,"ticks":2}})");
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_NE(read->effect, nullptr);
    const Effect& effect = *read->effect;
    EXPECT_EQ(typeid(effect), typeid(Effect));
}

struct MalformedCase {
    const char* name;
    const char* text;
    const char* error;  // the whole message, or its start for the parser's own
    // GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }
};

class PlainJsonErrorTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(PlainJsonErrorTest, RefusesTheRecord) {
    auto read = PlainJson::FromJson<OfferConfig>(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error().message, StartsWith(GetParam().error));
}

// Trailing commas and comments are refused as syntax errors. Indexes in a path count from 0, so in
// [1,"x"] the bad element is targets[1].
INSTANTIATE_TEST_SUITE_P(
    PlainJsonTest, PlainJsonErrorTest,
    ::testing::Values(MalformedCase{"List", "[1,2]", "expected an object at the top, not a list"},
                      MalformedCase{"Null", "null", "expected an object at the top, not null"},
                      MalformedCase{"Number", "3", "expected an object at the top, not a number"},
                      MalformedCase{"NotJson", R"({"amount":)", "not valid JSON: parse error at line 1"},
                      MalformedCase{"NoTrailingCommas", R"({"amount":1,})", "not valid JSON: parse error at line 1"},
                      MalformedCase{"NoComments", "{} // note", "not valid JSON: parse error at line 1"},
                      MalformedCase{"WrongMember", R"({"targets":[1,"x"]})", "targets[1]: expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrayCase {
    const char* name;
    const char* text;
    std::vector<int> expected;
    friend void PrintTo(const ArrayCase& c, std::ostream* out) { *out << c.name; }
};

class PlainJsonArrayTest : public ::testing::TestWithParam<ArrayCase> {};

TEST_P(PlainJsonArrayTest, ReadsTheList) {
    auto read = PlainJson::FromJsonArray<int>(GetParam().text);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, GetParam().expected);
}

// A list may stand bare or under "array" in an object. Other members there are passed by, and a
// null under "array" reads as an empty list.
INSTANTIATE_TEST_SUITE_P(PlainJsonTest, PlainJsonArrayTest,
                         ::testing::Values(ArrayCase{"BareArray", "[1,2,3]", {1, 2, 3}},
                                           ArrayCase{"Wrapped", R"({"array":[4,5]})", {4, 5}},
                                           ArrayCase{"WrappedWithOtherMembers", R"({"v":1,"array":[6]})", {6}},
                                           ArrayCase{"WrappedNull", R"({"array":null})", {}},
                                           ArrayCase{"Empty", "[]", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlainJsonArrayErrorTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(PlainJsonArrayErrorTest, RefusesTheList) {
    auto read = PlainJson::FromJsonArray<int>(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error().message, StartsWith(GetParam().error));
}

// The path starts where the list does: a bare list gives [2], a wrapped one array[1]. An object
// without "array" is refused rather than read as empty, unlike a null there.
INSTANTIATE_TEST_SUITE_P(
    PlainJsonTest, PlainJsonArrayErrorTest,
    ::testing::Values(MalformedCase{"ObjectWithoutTheMember", R"({"items":[1]})",
                                    R"(expected a list, or an object with a list under "array")"},
                      MalformedCase{"Number", "5", R"(expected a list, or an object with a list under "array")"},
                      MalformedCase{"WrappedNotAList", R"({"array":{"a":1}})", "array: expected a list"},
                      MalformedCase{"BareElementNamesItsIndex", "[1,2,\"x\"]", "[2]: expected an integer"},
                      MalformedCase{"WrappedElementNamesItsIndex", R"({"array":[1,true]})",
                                    "array[1]: expected an integer"},
                      MalformedCase{"NotJson", "[1,", "not valid JSON: parse error at line 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Elements start from the constructor's values too: the first offer gives only an amount, so its
// name is "offer"; the second gives no amount and keeps 1.
TEST(PlainJsonTest, ReadsListsOfRecordsAndOfLists) {
    auto offers = PlainJson::FromJsonArray<OfferConfig>(R"([{"amount":2},{"name":"b","type":2}])");
    ASSERT_TRUE(offers) << offers.error().message;
    EXPECT_EQ(*offers,
              (std::vector<OfferConfig>{{"offer", Rarity::Common, 0.0f, 2, {}}, {"b", Rarity::Epic, 0.0f, 1, {}}}));

    auto rows = PlainJson::FromJsonArray<std::vector<int>>(R"({"array":[[1,2],[3,4]]})");
    ASSERT_TRUE(rows) << rows.error().message;
    EXPECT_EQ(*rows, (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
}

}  // namespace
}  // namespace vexa::test
