/*
 * Holds the streaming reader to the document reader: the same text, type and options must give the
 * same record or the same error whichever path reads it. One table of cases feeds both tests. The
 * first finds the type in the registry, compares both outcomes as text, and then calls
 * StreamingRecordReader directly to see whether the case streams. The second repeats the
 * comparison for CampSave through the typed calls. Each row's streams flag is part of the
 * contract: an unexpected fallback fails even when the record is right.
 */
#include "engine/json/StreamingRecordReader.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FullJson.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonText.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistry.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

using engine::JsonReader;
using engine::ReadOptions;
using engine::StreamingRecordReader;
using engine::TypeInfo;

// Records inside maps and lists of every kind of key, a list of lists of records, and records two levels down.
struct Outpost {
    std::map<std::string, BaseInfo> byName;
    // The streamed case lists these keys as "-1", "10", "9", which is their order as text and not
    // as numbers.
    std::map<int, BaseInfo> byFloor;
    std::map<Rarity, BaseInfo> byRarity;
    std::vector<std::vector<BaseInfo>> rings;
    std::optional<BaseInfo> spare;
    CampSave camp;

    // The fields are registered in another order than the sorted one the streamed cases use, where
    // byFloor comes before byName and camp before rings.
    static void Reflect(engine::TypeBuilder<Outpost>& t) {
        t.Field("byName", &Outpost::byName).Field("byFloor", &Outpost::byFloor).Field("byRarity", &Outpost::byRarity);
        t.Field("rings", &Outpost::rings).Field("spare", &Outpost::spare).Field("camp", &Outpost::camp);
    }
};
// Constructing this object registers Outpost before the tests run; the cases find it by this name.
const engine::TypeRegistrar<Outpost> outpostRegistrar("StreamingOutpost");

ReadOptions Appending() {
    return ReadOptions::Populate(engine::Collections::Append);
}

// What a read gave: the record in full form (constructor values and all), or the error text.
std::string Outcome(const engine::Result<engine::InstancePtr>& read, const TypeInfo& type) {
    // The prefix marks a failed read, so its text cannot pass for a record's.
    if (!read) return "error: " + read.error().message;
    auto text = engine::FullJson::Write(type, read->get());
    return text ? *text : "unwritable: " + text.error().message;
}

// The document reader alone: the whole text parsed first, then the fields read from it.
engine::Result<engine::InstancePtr> ReadThroughDocument(const TypeInfo& type, std::string_view text,
                                                        const ReadOptions& options) {
    // A syntax error anywhere in the text ends the read here, before a field is looked at. In
    // {"_coins":"x","_title": the cut end is therefore reported and not the wrong type of _coins.
    auto root = JsonReader::Parse(text);
    if (!root) return tl::unexpected(root.error());
    return JsonReader::ReadDocument(type, *root, options);
}

// Two objects surround the lists, so Nested(200) opens 202 levels in all and Nested(300) opens
// 302.
std::string Nested(int levels) {
    return R"({"extra":{"a":)" + std::string(levels, '[') + std::string(levels, ']') + "}}";
}

// Makes a null reset a member to its type default. Without it a null leaves the constructed value,
// so a null _breakPower gives 1, and with it 0.
ReadOptions NullsToDefault() {
    ReadOptions options;
    options.nulls = engine::ExplicitNulls::TypeDefault;
    return options;
}

struct Case {
    const char* name;
    const char* type;
    // A std::string and not a C string, because one case holds a NUL byte in the middle, where a C
    // string would end.
    std::string text;
    // Whether the tokens are read straight into the record; otherwise the document reader reads it again.
    bool streams;
    ReadOptions options = {};
};

// A false flag does not always mean an error. Members out of order or repeated are still valid
// JSON, and the document reader then decides the outcome. Repeats need this: in
// {"_coins":"x","_coins":2} a document keeps one value per name, while a reader going token by
// token meets the wrong value first. To stream, members and map keys must come in sorted order, as
// the rows with b before a and home before bases show. Absent and unknown members do not prevent
// it.
const Case kCases[] = {
    {"every plain kind", "PlainSave",
     R"({"_area":{"center":{"x":1,"y":2,"z":3},"extents":{"x":0.5,"y":0.5,"z":0.5}},"_bigNumber":-9007199254740993,)"
     R"("_bonus":4,"_cell":{"x":3,"y":-4},"_coins":12,"_flag":true,"_huge":18446744073709551615,"_mask":5,)"
     R"("_position":{"x":1.5,"y":0,"z":-2},"_precise":0.1,"_rarity":2,"_ratio":0.25,)"
     R"("_rotation":{"w":1,"x":0,"y":0,"z":0},"_small":255,"_tint":{"a":1,"b":0.5,"g":0.25,"r":1},"_title":"Bo\u00e9"})",
     true},
    {"collections, untyped members and a nested record", "CampSave",
     R"({"bases":[{"id":"a","level":2},{"level":3}],"countsByRarity":{"1":4},"extra":{"k":{"deep":[1,{"x":null}]}},)"
     R"("grid":[[1,2],[]],"home":{"id":"h","level":9},"levelsByFloor":{"-1":3,"2":4},"weights":{"w":0.5}})",
     true},
    {"absent members take their type defaults", "PlayerSave", "{}", true},
    {"an explicit null keeps the constructed value", "PlayerSave", R"({"_breakPower":null,"_name":"Ann"})", true},
    {"an explicit null can reset to the type default", "PlayerSave", R"({"_breakPower":null,"_unlocked":null})", true,
     NullsToDefault()},
    {"a nested record made anew", "CampSave", R"({"home":{"level":1}})", true},
    {"a nested null", "CampSave", R"({"home":null})", true},
    {"members no field names are passed by", "PlayerSave",
     R"({"_aaa":{"x":[1,{"y":2}]},"_breakPower":3,"_c":[[]],"zzz":{"q":[1,2]}})", true},
    {"inherited fields", "CoinReward", R"({"amount":3,"doubled":true})", true},
    {"properties, a read-only one passed by", "StatsSave", R"({"_deaths":1,"kills":3,"score":99})", true},
    {"a polymorphic member", "SpellConfig",
     R"({"effect":{"$type":"BurnEffect","strength":1.5,"ticks":2},"effects":[{"strength":2}]})", true},
    {"enum names where the options allow them", "OfferConfig", R"({"amount":2,"name":"x","type":"Epic"})", true,
     ReadOptions::Tolerant()},

    {"wrong type", "PlainSave", R"({"_coins":"x"})", false},
    {"wrong type inside a nested record", "CampSave", R"({"bases":[],"home":{"id":"h","level":"x"}})", false},
    {"a nested record that is no object", "CampSave", R"({"home":5})", false},
    {"wrong type after a good member", "PlayerSave", R"({"_breakPower":2,"_name":7})", false},
    {"two wrong members", "PlainSave", R"({"_coins":true,"_title":1})", false},
    {"integer out of range", "PlainSave", R"({"_small":256})", false},
    {"int out of range", "PlainSave", R"({"_coins":4294967296})", false},
    {"float out of range", "PlainSave", R"({"_ratio":1e39})", false},
    {"double out of range", "PlainSave", R"({"_precise":1e309})", false},
    {"a number too large inside an untyped member", "CampSave", R"({"extra":{"a":-1e400}})", false},
    {"too deep", "CampSave", Nested(300), false},
    {"deep but allowed", "CampSave", Nested(200), true},
    {"trailing garbage", "PlainSave", R"({"_coins":1} x)", false},
    {"a second document", "PlainSave", R"({"_coins":1}{})", false},
    {"a trailing comma", "PlainSave", R"({"_coins":1,})", false},
    {"a comment", "PlainSave", R"({"_coins":1 /* c */})", false},
    {"a field error before a syntax error", "PlainSave", R"({"_coins":"x","_title":)", false},
    {"cut short", "CampSave", R"({"home":{"level":1)", false},
    {"empty text", "PlainSave", "", false},
    {"a NUL byte", "PlainSave", std::string(R"({"_coins":1,"_title":"a)") + '\0' + R"("})", false},
    {"a list at the top", "PlainSave", "[1]", false},
    {"a number at the top", "PlainSave", "3", false},
    {"null at the top", "PlayerSave", "null", false},
    {"members out of order", "PlainSave", R"({"_title":"a","_coins":2})", false},
    {"a repeated member", "PlainSave", R"({"_coins":1,"_coins":2})", false},
    {"a repeated nested record", "CampSave", R"({"home":{"id":"a"},"home":{"level":2}})", false},
    {"a repeated member whose first value is wrong", "PlainSave", R"({"_coins":"x","_coins":2})", false},

    {"records in maps and lists, nested twice", "StreamingOutpost",
     R"({"byFloor":{"-1":{"level":1},"10":{"id":"t"},"9":{"level":3}},"byName":{"a":{"id":"a","level":2},"b":null},)"
     R"("byRarity":{"Rare":{"level":5}},"camp":{"bases":[{"level":1},null],"home":{"id":"h"},"zz":{"a":[1,{"b":2}]}},)"
     R"("rings":[[{"level":1}],[],null],"spare":{"level":4}})",
     true},
    {"records in maps and lists, added to", "StreamingOutpost",
     R"({"byName":{"a":{"level":2}},"camp":{"bases":[{"level":1}],"home":{"level":3}},"rings":[[{"id":"r"}]]})", true,
     Appending()},
    {"nested nulls reset to the type default", "StreamingOutpost",
     R"({"byName":{"a":{"id":null,"level":2}},"camp":{"home":{"level":null}}})", true, NullsToDefault()},
    {"map keys out of order", "StreamingOutpost", R"({"byName":{"b":{"level":1},"a":{"level":2}}})", false},
    {"a repeated map key", "StreamingOutpost", R"({"byName":{"a":{"level":1},"a":{"id":"x"}}})", false},
    {"a map key that is no number", "StreamingOutpost", R"({"byFloor":{"x":{"level":1}}})", false},
    {"a map key that is no enum value", "StreamingOutpost", R"({"byRarity":{"Mythic":{"level":1}}})", false},
    {"wrong type in a record in a list two levels down", "StreamingOutpost",
     R"({"rings":[[{"level":1}],[{"level":"x"}]]})", false},
    {"wrong type after a nested record", "StreamingOutpost", R"({"camp":{"home":{"level":1}},"rings":5})", false},
    {"nested members out of order", "StreamingOutpost", R"({"camp":{"home":{},"bases":[]}})", false},
    {"a repeated nested member", "StreamingOutpost", R"({"camp":{"home":{"level":1,"level":2}}})", false},
    {"a trailing comma in a list of records", "StreamingOutpost", R"({"rings":[[{"level":1},]]})", false},
    {"a trailing comma in a map of records", "StreamingOutpost", R"({"byName":{"a":{},}})", false},
    {"a list where a map of records goes", "StreamingOutpost", R"({"byName":[{"level":1}]})", false},
    {"a map where a list of records goes", "StreamingOutpost", R"({"rings":{"a":[]}})", false},
    {"a record in a map cut short", "StreamingOutpost", R"({"byName":{"a":{"level":1})", false},
    {"a number too large in a nested record", "StreamingOutpost", R"({"camp":{"home":{"level":1e400}}})", false},
};

TEST(StreamingRecordReaderTest, GivesTheDocumentReadersRecordOrError) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const TypeInfo* type = engine::TypeRegistry::Find(c.type);
        // A fatal assertion returns from the test, so a type name that is not registered also ends
        // the loop and hides the cases after it.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(Outcome(JsonReader::Read(*type, c.text, c.options), *type),
                  Outcome(ReadThroughDocument(*type, c.text, c.options), *type));
        // TryRead gets a new record of its own, so nothing from the reads above can colour it.
        // Only its answer is checked here; the contents were compared above through JsonReader.
        engine::InstancePtr record = type->New();
        // The reader's own checks run before it (JsonReader does them).
        const bool streamable = c.text.find('\0') == std::string::npos &&
                                !engine::JsonText::NestsDeeperThanStrict(c.text, JsonReader::kMaxDepth);
        // The && means TryRead is not called at all for text with a NUL byte or too much nesting,
        // so those rows have to say false.
        EXPECT_EQ(streamable && StreamingRecordReader::TryRead(*type, record.get(), c.text, c.options), c.streams);
    }
}

TEST(StreamingRecordReaderTest, TypedReadsAgreeWithTheDocumentToo) {
    for (const Case& c : kCases) {
        // c.type is a C string, so == on it alone would compare addresses; the string_view
        // compares the letters.
        if (std::string_view(c.type) != "CampSave") continue;
        SCOPED_TRACE(c.name);
        auto typed = JsonReader::Read<CampSave>(c.text, c.options);
        auto root = JsonReader::Parse(c.text);
        // Both arms of the conditional need one type, so the parse error is wrapped as a failed
        // Result<CampSave>.
        auto document = root ? JsonReader::ReadDocument<CampSave>(*root, c.options)
                             : engine::Result<CampSave>(tl::unexpected(root.error()));
        // This must stop the test on a mismatch: below, only typed is tested before both sides are
        // dereferenced or asked for an error.
        ASSERT_EQ(typed.has_value(), document.has_value());
        if (typed) {
            // Compared with CampSave's own ==, without the detour through text that Outcome takes.
            EXPECT_EQ(*typed, *document);
        } else {
            EXPECT_EQ(typed.error().message, document.error().message);
        }
    }
}

}  // namespace
}  // namespace vexa::test
