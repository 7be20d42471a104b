/*
 * Pins the stored JSON form: the exact text StoredJson writes, what JsonReader makes of such text,
 * and the error each bad member gives. The form cases are run three ways, so writing, reading and
 * key order are held to the same text. Writer and reader depend on each other: a member at its
 * type default can be left out of the text because a member absent from the text is read as that
 * default, not as the constructor's value. An explicit null is what keeps the constructor's value.
 */
#include "engine/json/StoredJson.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/json/JsonReader.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/json/FormCases.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

using engine::JsonReader;
using engine::StoredJson;

class StoredJsonFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(StoredJsonFormTest, WritesTheExactText) {
    auto text = GetParam().writeStored();
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, GetParam().stored);
}

TEST_P(StoredJsonFormTest, ReadsBackTheSameRecord) {
    auto same = GetParam().readsBack(GetParam().stored);
    ASSERT_TRUE(same) << same.error().message;
    EXPECT_TRUE(*same);
}

// Sorted and compact like nlohmann's own sorted dump, so any tool that re-serialises a stored text keeps it as is.
TEST_P(StoredJsonFormTest, IsItsOwnSortedDump) {
    // nlohmann::json keeps object keys sorted and dump() without arguments adds no spaces, so this
    // holds only if the stored text is already sorted and compact.
    EXPECT_EQ(nlohmann::json::parse(GetParam().stored).dump(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(StoredJsonTest, StoredJsonFormTest, ::testing::ValuesIn(FormCases()),
                         [](const auto& info) { return info.param.name; });

// Rows give the three members in the order _breakPower, _name, _unlocked. An empty object expects
// {0, "", {}} though a fresh PlayerSave holds 1, "Hero" and [7]; a row that leaves a member out
// therefore expects zero or empty for it.
struct PlayerReadCase {
    const char* name;
    const char* text;
    PlayerSave expected;
    friend void PrintTo(const PlayerReadCase& c, std::ostream* out) { *out << c.name; }
};

class StoredJsonReadTest : public ::testing::TestWithParam<PlayerReadCase> {};

TEST_P(StoredJsonReadTest, ReadsTheRecord) {
    auto read = JsonReader::Read<PlayerSave>(GetParam().text);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->_breakPower, GetParam().expected._breakPower);
    EXPECT_EQ(read->_name, GetParam().expected._name);
    EXPECT_EQ(read->_unlocked, GetParam().expected._unlocked);
}

// The constructor gives _breakPower 1, _name "Hero", _unlocked [7].
INSTANTIATE_TEST_SUITE_P(
    StoredJsonTest, StoredJsonReadTest,
    ::testing::Values(
        PlayerReadCase{"AbsentMembersTakeTypeDefaults", "{}", {0, "", {}}},
        PlayerReadCase{"ExplicitNullsKeepConstructedValues",
                       R"({"_breakPower":null,"_name":null,"_unlocked":null})",
                       {1, "Hero", {7}}},
        PlayerReadCase{"ListsAreReplacedNotAppended", R"({"_unlocked":[3,4]})", {0, "", {3, 4}}},
        PlayerReadCase{
            "AnyMemberOrderAndExplicitDefaults", R"({"_unlocked":[],"_name":"","_breakPower":0})", {0, "", {}}},
        PlayerReadCase{
            "UnknownMembersAreIgnored", R"({"zzz":[1],"_breakPower":4,"_legacy":{"a":1},"aaa":null})", {4, "", {}}},
        PlayerReadCase{"IndentedText", "{\n  \"_name\" : \"Ann\",\n  \"_breakPower\" : 4\n}\n", {4, "Ann", {}}},
        PlayerReadCase{"IntegralNumberWithPointForAnInt", R"({"_breakPower":2.0})", {2, "", {}}},
        PlayerReadCase{"NullElementIsANewElement", R"({"_unlocked":[1,null,2]})", {0, "", {1, 0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct MalformedCase {
    const char* name;
    const char* type;
    const char* text;
    const char* error;
    friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }
};

class StoredJsonErrorTest : public ::testing::TestWithParam<MalformedCase> {};

// The whole message is compared, so a change in wording, path or range fails the case.
TEST_P(StoredJsonErrorTest, NamesTheMemberPath) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(GetParam().type);
    ASSERT_NE(type, nullptr);
    auto read = JsonReader::Read(*type, GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, GetParam().error);
}

// Paths join members with dots and put list positions in brackets, from 0: the third base with a
// text level gives bases[2].level. Map keys are path steps too, as in weights.a. A wrong member
// does not stop the read; the problems are gathered and joined with "; ". The NotJson row holds
// the parser's own wording, and its column 11 is one past the ten characters given.
INSTANTIATE_TEST_SUITE_P(
    StoredJsonTest, StoredJsonErrorTest,
    ::testing::Values(
        MalformedCase{"NotJson", "CampSave", R"({"bases":[)",
                      "not valid JSON: parse error at line 1, column 11: syntax error while parsing value - unexpected "
                      "end of input; expected '[', '{', or a literal"},
        MalformedCase{"TopLevelNotAnObject", "CampSave", "[1]", "expected an object"},
        MalformedCase{"WrongTypeInAListOfRecords", "CampSave", R"({"bases":[{"level":1},{"level":2},{"level":"x"}]})",
                      "bases[2].level: expected an integer"},
        MalformedCase{"FractionForAnInt", "PlainSave", R"({"_coins":2.5})", "_coins: expected an integer"},
        MalformedCase{"OutOfRangeForUint8", "PlainSave", R"({"_small":256})",
                      "_small: expected an integer from 0 to 255"},
        MalformedCase{"NegativeForUint64", "PlainSave", R"({"_huge":-1})",
                      "_huge: expected an integer from 0 to 18446744073709551615"},
        MalformedCase{"TooLargeForAFloat", "PlainSave", R"({"_ratio":1e300})",
                      "_ratio: expected a number within the range of a float"},
        MalformedCase{"StringForAFloatInAVector", "PlainSave", R"({"_position":{"x":"a"}})",
                      "_position.x: expected a number"},
        MalformedCase{"NumberForABool", "PlainSave", R"({"_flag":1})", "_flag: expected true or false"},
        MalformedCase{"NumberForAString", "PlainSave", R"({"_title":5})", "_title: expected a string"},
        MalformedCase{"StringForAnEnum", "PlainSave", R"({"_rarity":"Epic"})", "_rarity: expected an integer"},
        MalformedCase{"ObjectForAList", "CampSave", R"({"bases":{}})", "bases: expected a list"},
        MalformedCase{"NumberForANestedRecord", "CampSave", R"({"home":5})", "home: expected an object"},
        MalformedCase{"TextIntKey", "CampSave", R"({"levelsByFloor":{"x":1}})",
                      "levelsByFloor.x: expected an integer key"},
        MalformedCase{"UnknownEnumKey", "CampSave", R"({"countsByRarity":{"Gold":1}})",
                      "countsByRarity.Gold: 'Gold' is not a member of Rarity"},
        MalformedCase{"WrongValueInAMap", "CampSave", R"({"weights":{"a":true}})", "weights.a: expected a number"},
        MalformedCase{"UnregisteredTag", "QuestSave", R"({"reward":{"$type":"Nope"}})",
                      "reward.$type: unknown type 'Nope'"},
        MalformedCase{"UnrelatedTag", "QuestSave", R"({"reward":{"$type":"Unrelated","x":1}})",
                      "reward.$type: 'Unrelated' is not a kind of Reward"},
        MalformedCase{"AbstractTag", "QuestSave", R"({"reward":{"$type":"Reward"}})",
                      "reward.$type: 'Reward' cannot be made (it is abstract)"},
        MalformedCase{"MissingTagOfAnAbstractBase", "QuestSave", R"({"reward":{"amount":1}})",
                      "reward: missing \"$type\": which kind of Reward to make"},
        MalformedCase{"TagNotAString", "QuestSave", R"({"extras":[{"$type":"CoinReward"},{"$type":3}]})",
                      "extras[1].$type: expected a type name"},
        MalformedCase{"EveryProblemIsReported", "PlainSave", R"({"_coins":"a","_flag":2})",
                      "_coins: expected an integer; _flag: expected true or false"}),
    [](const auto& info) { return std::string(info.param.name); });

// nlohmann's parser stores a non-negative integer as unsigned, so a plain parse would not pass
// here. is_number_integer() is true for signed and unsigned alike, hence the second check beside
// it.
TEST(StoredJsonTest, UntypedValuesReadBackAsInt64DoubleStringOrObject) {
    auto camp =
        JsonReader::Read<CampSave>(R"({"extra":{"big":9223372036854775807,"f":2.5,"n":5,"s":"x","o":{"k":1}}})");
    ASSERT_TRUE(camp) << camp.error().message;
    EXPECT_TRUE(camp->extra.at("n").is_number_integer() && !camp->extra.at("n").is_number_unsigned());
    EXPECT_EQ(camp->extra.at("n").get<std::int64_t>(), 5);
    // The largest int64 still fits, so it too must come back signed and exact.
    EXPECT_FALSE(camp->extra.at("big").is_number_unsigned());
    EXPECT_EQ(camp->extra.at("big").get<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(camp->extra.at("f").is_number_float());
    EXPECT_TRUE(camp->extra.at("s").is_string());
    // This assertion stops the test, because at("k") below throws when the value is not an object.
    // The number inside is checked as well, since the signed rule reaches nested values.
    ASSERT_TRUE(camp->extra.at("o").is_object());
    EXPECT_FALSE(camp->extra.at("o").at("k").is_number_unsigned());
}

TEST(StoredJsonTest, EnumKeysWithoutANameAreWrittenAsDigitsAndReadBack) {
    CampSave camp;
    // No member of Rarity has this value, so the key has no name to be written by and becomes "9".
    camp.countsByRarity[static_cast<Rarity>(9)] = 1;
    auto text = StoredJson::Write(camp);
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_NE(text->find(R"("countsByRarity":{"9":1})"), std::string::npos) << *text;
    auto read = JsonReader::Read<CampSave>(*text);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->countsByRarity, camp.countsByRarity);
}

// score is worked out from kills, 3 giving 30, so the 1000 in the text has no effect. Text for a
// read-only or ignored member is passed by without an error.
TEST(StoredJsonTest, ReadOnlyAndIgnoredMembersAreNotRead) {
    auto stats = JsonReader::Read<StatsSave>(R"({"kills":3,"score":1000,"_cache":5})");
    ASSERT_TRUE(stats) << stats.error().message;
    EXPECT_EQ(stats->kills(), 3);
    EXPECT_EQ(stats->score(), 30);
    EXPECT_EQ(stats->_cache, 0);
}

// _cache is set to 9 so that its absence means something; the read-only score is still written, 10
// for one kill.
TEST(StoredJsonTest, IgnoredMembersAreNotWritten) {
    StatsSave stats;
    stats.SetKills(1);
    stats._cache = 9;
    EXPECT_EQ(StoredJson::Write(stats).value(), R"({"kills":1,"score":10})");
}

// ReadInto works on a record that already holds values, but a nested record does not merge: home
// starts as level 5 with id "old" and ends as level 2 with an empty id.
TEST(StoredJsonTest, NestedRecordIsMadeAnewOnRead) {
    CampSave camp;
    camp.home = {5, "old"};
    auto r = JsonReader::ReadInto(camp, R"({"home":{"level":2}})");
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(camp.home, (BaseInfo{2, ""}));
}

TEST(StoredJsonTest, ByRegisteredTypeWritesAndReadsTheSameText) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("PlayerSave");
    ASSERT_NE(type, nullptr);
    auto record = JsonReader::Read(*type, R"({"_name":"Ann","_unlocked":[1]})");
    ASSERT_TRUE(record) << record.error().message;
    const auto* player = static_cast<const PlayerSave*>(record->get());
    EXPECT_EQ(player->_name, "Ann");
    EXPECT_EQ(player->_breakPower, 0);
    // _breakPower is 0, its type default, so it is left out. Reading the text again gives 0, not
    // the constructor's 1, which is why leaving it out loses nothing.
    EXPECT_EQ(StoredJson::Write(*type, record->get()).value(), R"({"_name":"Ann","_unlocked":[1]})");
}

// An abstract type can be registered and found but not made, so the read ends in an error result
// even for an empty object.
TEST(StoredJsonTest, AbstractTypeCannotBeReadByType) {
    auto record = JsonReader::Read(*engine::TypeRegistry::Find<Reward>(), "{}");
    ASSERT_FALSE(record);
    EXPECT_EQ(record.error().message, "cannot make a 'Reward' to read into");
}

TEST(StoredJsonTest, PolymorphicValueOfAnUnregisteredKindIsAWriteError) {
    // This kind is local to the test and never registered, so the writer has no registered name to
    // put in "$type".
    struct LocalReward : Reward {
        std::string Describe() const override { return "local"; }
    };
    QuestSave quest;
    quest.reward = std::make_unique<LocalReward>();
    auto text = StoredJson::Write(quest);
    ASSERT_FALSE(text);
    EXPECT_NE(text.error().message.find("reward: the value's type"), std::string::npos) << text.error().message;
    EXPECT_NE(text.error().message.find("is not registered as a kind of Reward"), std::string::npos);
}

}  // namespace
}  // namespace vexa::test
