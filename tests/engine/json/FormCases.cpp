/*
 * Builds the table that ties each sample record to its exact stored and full texts. Case hides the
 * record type behind callables, so a single parameterized suite can run over records of different
 * types. The stored form sorts its keys and leaves out zero numbers, false, empty strings and null
 * pointers, while the full form keeps them and follows registration order. A change to a record's
 * fields or their order therefore has to be matched in the texts here.
 */
#include "tests/engine/json/FormCases.h"

#include <limits>

#include "engine/json/FullJson.h"
#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

// Callers name T themselves, since it can't be deduced from a lambda passed as a std::function.
// The table keeps the factory, not a record: a FormCase must be copyable, and QuestSave holds
// unique_ptrs that are not. The factory runs again for every write and comparison, so it must
// return an equal record each time.
template <class T>
FormCase Case(std::string name, std::function<T()> make, std::string stored, std::string full) {
    FormCase c;
    c.name = std::move(name);
    c.writeStored = [make] { return engine::StoredJson::Write(make()); };
    c.writeFull = [make] { return engine::FullJson::Write(make()); };
    c.readsBack = [make](const std::string& text) -> engine::Result<bool> {
        auto read = engine::JsonReader::Read<T>(text);
        // A text that can't be read gives an error, which keeps it apart from false, a text that
        // reads as a different record.
        if (!read) return tl::unexpected(read.error());
        return *read == make();
    };
    // Needs only the type T, so unlike the other callables it captures nothing.
    c.restore = [](const std::string& text) -> engine::Result<std::string> {
        auto read = engine::JsonReader::Read<T>(text);
        if (!read) return tl::unexpected(read.error());
        return engine::StoredJson::Write(*read);
    };
    c.stored = std::move(stored);
    c.full = std::move(full);
    return c;
}

PlainSave EveryPlainMember() {
    PlainSave s;
    s._coins = 12;
    s._bigNumber = std::numeric_limits<std::int64_t>::max();
    // 18446744073709551615 lies beyond the signed 64-bit range, so it catches a writer or reader
    // that goes through int64.
    s._huge = std::numeric_limits<std::uint64_t>::max();
    s._small = 255;
    // Must come out as 0.1. Widened to double first, it would print as 0.10000000149011612.
    s._ratio = 0.1f;
    s._precise = 0.1;
    s._flag = true;
    s._title = "Camp \"A\"";
    s._rarity = Rarity::Epic;
    s._position = {1.5f, -2.0f, 0.25f};
    s._cell = {3, -4};
    // The constructor takes w first, but the full text lists x, y, z, w and the stored text sorts
    // w to the front.
    s._rotation = engine::Quaternion(1.0f, 0.0f, 0.5f, 0.0f);  // w, x, y, z
    s._tint = {1.0f, 0.5f, 0.25f, 1.0f};
    s._mask.value = 5;
    s._area = {{1.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 0.5f}};
    // An optional holding 0 is not empty, so even the stored form writes it; only an empty
    // optional is left out.
    s._bonus = 0;
    return s;
}

CampSave FilledCamp() {
    CampSave c;
    // The second base has only default values and shrinks to {} in the stored form, but keeps its
    // place in the list.
    c.bases = {{1, "a"}, {0, ""}};
    c.grid = {{1, 2}, {}, {3}};
    // Keys 2 and 10 show the two orders: numeric in the full text, but "10" before "2" in the
    // stored text, where keys sort as strings.
    c.levelsByFloor = {{2, 20}, {10, 100}};
    c.countsByRarity = {{Rarity::Common, 1}, {Rarity::Epic, 3}};
    // Inserted as b, a into an unordered map; both texts must still list a first, or the output
    // would depend on hashing.
    c.weights = {{"b", 0.5f}, {"a", 1.0f}};
    c.extra["n"] = 5;
    c.extra["f"] = 2.5;
    c.extra["s"] = "x";
    c.extra["o"] = nlohmann::json::object({{"k", nlohmann::json::array({1, nullptr})}});
    c.home.level = 3;
    // Two keys, (0, 0) and (1, 1), with tangents of 1. The stored form drops time and value from
    // the first key because both are 0.
    c.falloff = engine::AnimationCurve::Linear();
    return c;
}

QuestSave QuestWithRewards() {
    QuestSave q;
    auto coins = std::make_unique<CoinReward>();
    coins->amount = 5;
    coins->doubled = true;
    q.reward = std::move(coins);
    auto item = std::make_unique<ItemReward>();
    item->amount = 1;
    item->item = "gem";
    q.extras.push_back(std::move(item));
    // A reward with default fields: the stored form reduces it to its $type tag, which must remain
    // for the reader to know what to build.
    q.extras.push_back(std::make_unique<CoinReward>());
    auto key = std::make_shared<ItemReward>();
    key->amount = 2;
    key->item = "key";
    q.shared = key;
    return q;
}

std::vector<FormCase> MakeCases() {
    std::vector<FormCase> cases;
    // The default rotation is all zeros, not the identity, so w is 0.0 in the full text as well.
    cases.push_back(Case<PlainSave>(
        "DefaultsLeftOut", [] { return PlainSave{}; }, "{}",
        R"({"_coins":0,"_bigNumber":0,"_huge":0,"_small":0,"_ratio":0.0,"_precise":0.0,"_flag":false,"_title":"",)"
        R"("_rarity":0,"_position":{"x":0.0,"y":0.0,"z":0.0},"_cell":{"x":0,"y":0},)"
        R"("_rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"_tint":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},"_mask":0,)"
        R"("_area":{"center":{"x":0.0,"y":0.0,"z":0.0},"extents":{"x":0.0,"y":0.0,"z":0.0}},"_bonus":null})"));
    cases.push_back(Case<PlainSave>(
        "EveryPlainMember", EveryPlainMember,
        R"({"_area":{"center":{"x":1.0,"y":2.0,"z":3.0},"extents":{"x":0.5,"y":0.5,"z":0.5}},)"
        R"("_bigNumber":9223372036854775807,"_bonus":0,"_cell":{"x":3,"y":-4},"_coins":12,"_flag":true,)"
        R"("_huge":18446744073709551615,"_mask":5,"_position":{"x":1.5,"y":-2.0,"z":0.25},"_precise":0.1,)"
        R"("_rarity":2,"_ratio":0.1,"_rotation":{"w":1.0,"x":0.0,"y":0.5,"z":0.0},"_small":255,)"
        R"("_tint":{"a":1.0,"b":0.25,"g":0.5,"r":1.0},"_title":"Camp \"A\""})",
        R"({"_coins":12,"_bigNumber":9223372036854775807,"_huge":18446744073709551615,"_small":255,"_ratio":0.1,)"
        R"("_precise":0.1,"_flag":true,"_title":"Camp \"A\"","_rarity":2,"_position":{"x":1.5,"y":-2.0,"z":0.25},)"
        R"("_cell":{"x":3,"y":-4},"_rotation":{"x":0.0,"y":0.5,"z":0.0,"w":1.0},)"
        R"("_tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},"_mask":5,)"
        R"("_area":{"center":{"x":1.0,"y":2.0,"z":3.0},"extents":{"x":0.5,"y":0.5,"z":0.5}},"_bonus":0})"));
    cases.push_back(Case<PlainSave>(
        "Int64BelowMinusTwoTo63AndPastTwoTo53",
        [] {
            PlainSave s;
            s._bigNumber = std::numeric_limits<std::int64_t>::min();
            // 2^53 + 1 = 9007199254740993 is the first whole number a double can't hold; a detour
            // through double would turn it into 9007199254740992.
            s._huge = (1ull << 53) + 1;
            return s;
        },
        R"({"_bigNumber":-9223372036854775808,"_huge":9007199254740993})",
        R"({"_coins":0,"_bigNumber":-9223372036854775808,"_huge":9007199254740993,"_small":0,"_ratio":0.0,)"
        R"("_precise":0.0,"_flag":false,"_title":"","_rarity":0,"_position":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("_cell":{"x":0,"y":0},"_rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},)"
        R"("_tint":{"r":0.0,"g":0.0,"b":0.0,"a":0.0},"_mask":0,)"
        R"("_area":{"center":{"x":0.0,"y":0.0,"z":0.0},"extents":{"x":0.0,"y":0.0,"z":0.0}},"_bonus":null})"));
    // Defaults are judged by the member's type, not by the record's constructor: 1, "Hero" and [7]
    // are what a new PlayerSave holds, yet they are written.
    cases.push_back(Case<PlayerSave>(
        "ConstructorValuesAreWritten", [] { return PlayerSave{}; },
        R"({"_breakPower":1,"_name":"Hero","_unlocked":[7]})", R"({"_breakPower":1,"_name":"Hero","_unlocked":[7]})"));
    // An empty list is written although 0 and "" are left out. Reading must put it in place of the
    // constructor's [7], or the record would not compare equal.
    cases.push_back(Case<PlayerSave>(
        "EmptyListIsNotADefault",
        [] {
            return PlayerSave{0, "", {}};
        },
        R"({"_unlocked":[]})", R"({"_breakPower":0,"_name":"","_unlocked":[]})"));
    cases.push_back(Case<CampSave>(
        "NestedAndKeyedCollections", FilledCamp,
        R"({"bases":[{"id":"a","level":1},{}],"countsByRarity":{"Common":1,"Epic":3},)"
        R"("extra":{"f":2.5,"n":5,"o":{"k":[1,null]},"s":"x"},)"
        R"("falloff":{"keys":[{"inTangent":1.0,"outTangent":1.0},)"
        R"({"inTangent":1.0,"outTangent":1.0,"time":1.0,"value":1.0}]},)"
        R"("grid":[[1,2],[],[3]],"home":{"level":3},"levelsByFloor":{"10":100,"2":20},"weights":{"a":1.0,"b":0.5}})",
        R"({"bases":[{"level":1,"id":"a"},{"level":0,"id":""}],"grid":[[1,2],[],[3]],)"
        R"("levelsByFloor":{"2":20,"10":100},"countsByRarity":{"Common":1,"Epic":3},"weights":{"a":1.0,"b":0.5},)"
        R"("extra":{"f":2.5,"n":5,"o":{"k":[1,null]},"s":"x"},"home":{"level":3,"id":""},)"
        R"("falloff":{"keys":[{"time":0.0,"value":0.0,"inTangent":1.0,"outTangent":1.0},)"
        R"({"time":1.0,"value":1.0,"inTangent":1.0,"outTangent":1.0}]}})"));
    // A nested record is written even when all its fields are defaults: home becomes {} in the
    // stored form and is not dropped.
    cases.push_back(Case<CampSave>(
        "EmptyCollectionsAndNestedRecordsAreWritten", [] { return CampSave{}; },
        R"({"bases":[],"countsByRarity":{},"extra":{},"falloff":{"keys":[]},"grid":[],"home":{},)"
        R"("levelsByFloor":{},"weights":{}})",
        R"({"bases":[],"grid":[],"levelsByFloor":{},"countsByRarity":{},"weights":{},"extra":{},)"
        R"("home":{"level":0,"id":""},"falloff":{"keys":[]}})"));
    cases.push_back(
        Case<QuestSave>("PolymorphicValuesCarryTheirKind", QuestWithRewards,
                        R"({"extras":[{"$type":"ItemReward","amount":1,"item":"gem"},{"$type":"CoinReward"}],)"
                        R"("reward":{"$type":"CoinReward","amount":5,"doubled":true},)"
                        R"("shared":{"$type":"ItemReward","amount":2,"item":"key"}})",
                        R"({"reward":{"$type":"CoinReward","amount":5,"doubled":true},)"
                        R"("extras":[{"$type":"ItemReward","amount":1,"item":"gem"},)"
                        R"({"$type":"CoinReward","amount":0,"doubled":false}],)"
                        R"("shared":{"$type":"ItemReward","amount":2,"item":"key"}})"));
    // Null pointers vanish from the stored form and are null in the full form, whereas the empty
    // list stays in both.
    cases.push_back(Case<QuestSave>(
        "NullPolymorphicValues", [] { return QuestSave{}; }, R"({"extras":[]})",
        R"({"reward":null,"extras":[],"shared":null})"));
    // score is 3 * 10 - 1 = 29. It has no setter, so the reader has to accept the key without
    // storing it, and the value follows from kills and _deaths again.
    cases.push_back(Case<StatsSave>(
        "ReadOnlyPropertyIsWritten",
        [] {
            StatsSave s;
            s.SetKills(3);
            s._deaths = 1;
            return s;
        },
        R"({"_deaths":1,"kills":3,"score":29})", R"({"kills":3,"_deaths":1,"score":29})"));
    return cases;
}

}  // namespace

const std::vector<FormCase>& FormCases() {
    // Built once, on the first call, so callers don't depend on the order in which files
    // initialize their globals. The reference stays valid until the program ends.
    static const std::vector<FormCase> cases = MakeCases();
    return cases;
}

}  // namespace vexa::test
