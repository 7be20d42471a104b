/*
 * Exercises the reader's options and limits: filling an existing object, explicit nulls, values
 * that are not records, error locations and nesting depth. Most tests go through Read or ReadInto,
 * which return a result; one drives Parse and ReadFields by hand with its own ReadContext, where
 * the errors gather.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

using engine::Collections;
using engine::JsonReader;
using engine::ReadOptions;

TEST(JsonReaderTest, PopulateKeepsWhatTheTextLeavesOut) {
    // These values differ from both the constructor's and the type defaults, so a member that gets
    // reset by mistake shows up.
    PlayerSave player{4, "Ann", {1}};
    // Replace concerns only collections the text mentions; _unlocked is absent and keeps {1}.
    auto r = JsonReader::ReadInto(player, R"({"_name":"Bo"})", ReadOptions::Populate(Collections::Replace));
    ASSERT_TRUE(r) << r.error().message;
    EXPECT_EQ(player, (PlayerSave{4, "Bo", {1}}));
}

TEST(JsonReaderTest, PopulateCanAddToCollections) {
    CampSave camp;
    camp.bases = {{1, "a"}};
    camp.levelsByFloor = {{1, 10}, {2, 20}};
    auto r = JsonReader::ReadInto(camp, R"({"bases":[{"level":2}],"levelsByFloor":{"2":21,"3":30}})",
                                  ReadOptions::Populate(Collections::Append));
    ASSERT_TRUE(r) << r.error().message;
    // The list gains an element, with id left at its default, and the first one stays untouched.
    EXPECT_EQ(camp.bases, (std::vector<BaseInfo>{{1, "a"}, {2, ""}}));
    // Maps merge by key: 2 goes from 20 to 21, 3 is new, and 1 stays.
    EXPECT_EQ(camp.levelsByFloor, (std::map<int, int>{{1, 10}, {2, 21}, {3, 30}}));
}

TEST(JsonReaderTest, ExplicitNullsCanResetToTheTypeDefault) {
    ReadOptions options;
    options.nulls = engine::ExplicitNulls::TypeDefault;
    auto player = JsonReader::Read<PlayerSave>(R"({"_breakPower":null,"_name":"Ann"})", options);
    ASSERT_TRUE(player) << player.error().message;
    // A new PlayerSave has 1 here, so 0 proves that the null was applied and not skipped.
    EXPECT_EQ(player->_breakPower, 0);
}

TEST(JsonReaderTest, ReadsValuesThatAreNotRecords) {
    // Enum keys are read by their registered names, not by number.
    auto map = JsonReader::Read<std::map<Rarity, std::vector<int>>>(R"({"Rare":[1,2],"Epic":[]})");
    ASSERT_TRUE(map) << map.error().message;
    EXPECT_EQ(*map, (std::map<Rarity, std::vector<int>>{{Rarity::Rare, {1, 2}}, {Rarity::Epic, {}}}));
}

TEST(JsonReaderTest, ErrorsNameFileAndObjectWhenTheLoaderSetsThem) {
    engine::ReadContext ctx;
    ctx.SetFile("assets/camp.json");
    ctx.SetObject("object 7 (Camp)");
    auto root = JsonReader::Parse(R"({"bases":[{"level":"x"}]})");
    ASSERT_TRUE(root);
    CampSave camp;
    // The object is passed next to its type description, so both must name the same type. Find
    // relies on CampSave having been registered.
    JsonReader::ReadFields(*engine::TypeRegistry::Find<CampSave>(), &camp, *root, ctx);
    ASSERT_EQ(ctx.errors().size(), 1u);
    EXPECT_EQ(ctx.errors()[0].path, "bases[0].level");
    // The location goes from outside in: file, object, path within the object, then the problem.
    EXPECT_EQ(ctx.errors()[0].ToString(), "assets/camp.json: object 7 (Camp): bases[0].level: expected an integer");
}

TEST(JsonReaderTest, RefusesTextsNestedTooDeep) {
    // Untyped members are copied recursively: without the limit this text exhausts the stack.
    const std::string deep = R"({"extra":{"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    auto camp = JsonReader::Read<CampSave>(deep);
    ASSERT_FALSE(camp);
    EXPECT_EQ(camp.error().message, "not valid JSON: lists and objects nested deeper than 256 levels");

    // With the limit at 256, 254 lists plus the two enclosing objects reach it exactly, and that
    // must still be accepted.
    const int levels = JsonReader::kMaxDepth - 2;  // the record and its map take two
    auto fits =
        JsonReader::Read<CampSave>(R"({"extra":{"a":)" + std::string(levels, '[') + std::string(levels, ']') + "}}");
    ASSERT_TRUE(fits) << fits.error().message;
    EXPECT_TRUE(fits->extra.at("a").is_array());
}

}  // namespace
}  // namespace vexa::test
