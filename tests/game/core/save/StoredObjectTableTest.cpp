// The unique-objects table writes each object's text once and reuses it while the object is unchanged: whatever
// happened to the table, its text must be the one the plain map of the same objects writes.
#include "game/core/save/StoredObjectTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/save/UniqueObjectsSave.h"
#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

using Objects = StoredObjectTable::Objects;

struct Step {
    const char* name;
    std::function<void(StoredObjectTable&, Objects&)> apply;
};

void SetBoth(StoredObjectTable& table, Objects& plain, const std::string& uid, StoredObjectTable::ObjectData data) {
    table.Set(uid, data);
    plain.insert_or_assign(uid, data);
}

TEST(StoredObjectTableTest, ItsStoredTextIsThePlainMapsAfterEveryStep) {
    const std::vector<Step> steps = {
        {"empty", [](StoredObjectTable&, Objects&) {}},
        {"first object",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "b", {{"Damage", 4}});
         }},
        {"one before it",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "a", {{"Broken", true}});
         }},
        {"one after it",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "c", {{"At", nlohmann::json::array({1.5, -2})}});
         }},
        {"a written object changed",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "b", {{"Damage", 9}});
         }},
        {"a written object emptied", [](StoredObjectTable& t, Objects& p) { SetBoth(t, p, "a", {}); }},
        {"keys that need escapes",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "q\"\\\n\xc3\xa9", {{"k\"ey", "v\x01"}});
         }},
        {"null and nested values",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "n", {{"Gone", nullptr}, {"Inner", {{"z", 1}, {"a", {{"deep", false}}}}}});
         }},
        {"the whole map replaced",
         [](StoredObjectTable& t, Objects& p) {
             p = {{"only", {{"x", 1}}}};
             t.WholeMap() = p;
         }},
        {"then one object changed",
         [](StoredObjectTable& t, Objects& p) {
             SetBoth(t, p, "only", {{"x", 2}});
         }},
    };
    StoredObjectTable table;
    Objects plain;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply(table, plain);
        // Twice: the second write is the one made from the kept texts.
        EXPECT_EQ(Stored(table), Stored(plain));
        EXPECT_EQ(Stored(table), Stored(plain));
        EXPECT_EQ(Full(table), Full(plain));
    }
}

TEST(StoredObjectTableTest, ACopyAndTheOriginalKeepTheirOwnTexts) {
    StoredObjectTable original;
    original.Set("a", {{"v", 1}});
    const std::string text = Stored(original);
    StoredObjectTable copy = original;
    copy.Set("a", {{"v", 2}});
    EXPECT_EQ(Stored(original), text);
    EXPECT_EQ(Stored(copy), R"({"a":{"v":2}})");
}

// Through the record: a read replaces what was kept, and a capture after it is written with the rest.
TEST(StoredObjectTableTest, ARecordReadFromTextWritesWhatItReadAndWhatWasCapturedSince) {
    UniqueObjectsSave record;
    const UniqueObjectsSave::ObjectData before{{"Damage", 1}};
    record.Capture("stale", &before);
    Stored(record);
    record = Read<UniqueObjectsSave>(R"({"_objects":{"crate":{"Damage":5},"vase":{"Broken":true}}})");
    EXPECT_EQ(Stored(record), R"({"_objects":{"crate":{"Damage":5},"vase":{"Broken":true}}})");
    const UniqueObjectsSave::ObjectData hit{{"Damage", 6}};
    record.Capture("crate", &hit);
    EXPECT_EQ(Stored(record), R"({"_objects":{"crate":{"Damage":6},"vase":{"Broken":true}}})");
}

}  // namespace
}  // namespace vexa::test
