// Stored-form write and read of a record with 100 members, beside nlohmann's own dump and parse of the same text
// (and the read through a parsed document, which the reader falls back on).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "engine/reflect/Reflect.h"

namespace {

// Every member holds a value other than its type default, so every member is written.
struct Record100 {
    // The types repeat every six members: int, float, string, bool, 64-bit integer, double. The
    // ints are 37 times the member's index plus 1, as in 37 * 6 + 1 = 223 for _member06; the 1
    // keeps _member00 from being zero.
    int _member00 = 1;
    // The floats are the index plus a quarter, which binary floating point holds exactly, so their
    // decimal form is short. Values such as 0.1f would make number formatting and parsing a
    // different load.
    float _member01 = 1.25f;
    // Strings of seven or eight characters fit the inline buffer of the common standard libraries,
    // so holding them needs no heap allocation there.
    std::string _member02 = "value 2";
    bool _member03 = true;
    // The 64-bit values are the index times 10^12 plus 123456789012, too large for 32 bits, so
    // both directions must handle 13 or 14 digits.
    std::int64_t _member04 = 4123456789012ll;
    // The doubles are the index plus an eighth, exact in binary like the floats but one decimal
    // longer.
    double _member05 = 5.125;
    int _member06 = 223;
    float _member07 = 7.25f;
    std::string _member08 = "value 8";
    bool _member09 = true;
    std::int64_t _member10 = 10123456789012ll;
    double _member11 = 11.125;
    int _member12 = 445;
    float _member13 = 13.25f;
    std::string _member14 = "value 14";
    bool _member15 = true;
    std::int64_t _member16 = 16123456789012ll;
    double _member17 = 17.125;
    int _member18 = 667;
    float _member19 = 19.25f;
    std::string _member20 = "value 20";
    bool _member21 = true;
    std::int64_t _member22 = 22123456789012ll;
    double _member23 = 23.125;
    int _member24 = 889;
    float _member25 = 25.25f;
    std::string _member26 = "value 26";
    bool _member27 = true;
    std::int64_t _member28 = 28123456789012ll;
    double _member29 = 29.125;
    int _member30 = 1111;
    float _member31 = 31.25f;
    std::string _member32 = "value 32";
    bool _member33 = true;
    std::int64_t _member34 = 34123456789012ll;
    double _member35 = 35.125;
    int _member36 = 1333;
    float _member37 = 37.25f;
    std::string _member38 = "value 38";
    bool _member39 = true;
    std::int64_t _member40 = 40123456789012ll;
    double _member41 = 41.125;
    int _member42 = 1555;
    float _member43 = 43.25f;
    std::string _member44 = "value 44";
    bool _member45 = true;
    std::int64_t _member46 = 46123456789012ll;
    double _member47 = 47.125;
    int _member48 = 1777;
    float _member49 = 49.25f;
    std::string _member50 = "value 50";
    bool _member51 = true;
    std::int64_t _member52 = 52123456789012ll;
    double _member53 = 53.125;
    int _member54 = 1999;
    float _member55 = 55.25f;
    std::string _member56 = "value 56";
    bool _member57 = true;
    std::int64_t _member58 = 58123456789012ll;
    double _member59 = 59.125;
    int _member60 = 2221;
    float _member61 = 61.25f;
    std::string _member62 = "value 62";
    bool _member63 = true;
    std::int64_t _member64 = 64123456789012ll;
    double _member65 = 65.125;
    int _member66 = 2443;
    float _member67 = 67.25f;
    std::string _member68 = "value 68";
    bool _member69 = true;
    std::int64_t _member70 = 70123456789012ll;
    double _member71 = 71.125;
    int _member72 = 2665;
    float _member73 = 73.25f;
    std::string _member74 = "value 74";
    bool _member75 = true;
    std::int64_t _member76 = 76123456789012ll;
    double _member77 = 77.125;
    int _member78 = 2887;
    float _member79 = 79.25f;
    std::string _member80 = "value 80";
    bool _member81 = true;
    std::int64_t _member82 = 82123456789012ll;
    double _member83 = 83.125;
    int _member84 = 3109;
    float _member85 = 85.25f;
    std::string _member86 = "value 86";
    bool _member87 = true;
    std::int64_t _member88 = 88123456789012ll;
    double _member89 = 89.125;
    int _member90 = 3331;
    float _member91 = 91.25f;
    std::string _member92 = "value 92";
    bool _member93 = true;
    std::int64_t _member94 = 94123456789012ll;
    double _member95 = 95.125;
    int _member96 = 3553;
    float _member97 = 97.25f;
    std::string _member98 = "value 98";
    bool _member99 = true;

    static void Reflect(engine::TypeBuilder<Record100>& t);
};

// Ties each stored name to its member through a member pointer. A member added to the struct needs
// its own line here to be reflected, and the expected values and the count in the type's name are
// kept by hand.
void Record100::Reflect(engine::TypeBuilder<Record100>& t) {
    t.Field("_member00", &Record100::_member00);
    t.Field("_member01", &Record100::_member01);
    t.Field("_member02", &Record100::_member02);
    t.Field("_member03", &Record100::_member03);
    t.Field("_member04", &Record100::_member04);
    t.Field("_member05", &Record100::_member05);
    t.Field("_member06", &Record100::_member06);
    t.Field("_member07", &Record100::_member07);
    t.Field("_member08", &Record100::_member08);
    t.Field("_member09", &Record100::_member09);
    t.Field("_member10", &Record100::_member10);
    t.Field("_member11", &Record100::_member11);
    t.Field("_member12", &Record100::_member12);
    t.Field("_member13", &Record100::_member13);
    t.Field("_member14", &Record100::_member14);
    t.Field("_member15", &Record100::_member15);
    t.Field("_member16", &Record100::_member16);
    t.Field("_member17", &Record100::_member17);
    t.Field("_member18", &Record100::_member18);
    t.Field("_member19", &Record100::_member19);
    t.Field("_member20", &Record100::_member20);
    t.Field("_member21", &Record100::_member21);
    t.Field("_member22", &Record100::_member22);
    t.Field("_member23", &Record100::_member23);
    t.Field("_member24", &Record100::_member24);
    t.Field("_member25", &Record100::_member25);
    t.Field("_member26", &Record100::_member26);
    t.Field("_member27", &Record100::_member27);
    t.Field("_member28", &Record100::_member28);
    t.Field("_member29", &Record100::_member29);
    t.Field("_member30", &Record100::_member30);
    t.Field("_member31", &Record100::_member31);
    t.Field("_member32", &Record100::_member32);
    t.Field("_member33", &Record100::_member33);
    t.Field("_member34", &Record100::_member34);
    t.Field("_member35", &Record100::_member35);
    t.Field("_member36", &Record100::_member36);
    t.Field("_member37", &Record100::_member37);
    t.Field("_member38", &Record100::_member38);
    t.Field("_member39", &Record100::_member39);
    t.Field("_member40", &Record100::_member40);
    t.Field("_member41", &Record100::_member41);
    t.Field("_member42", &Record100::_member42);
    t.Field("_member43", &Record100::_member43);
    t.Field("_member44", &Record100::_member44);
    t.Field("_member45", &Record100::_member45);
    t.Field("_member46", &Record100::_member46);
    t.Field("_member47", &Record100::_member47);
    t.Field("_member48", &Record100::_member48);
    t.Field("_member49", &Record100::_member49);
    t.Field("_member50", &Record100::_member50);
    t.Field("_member51", &Record100::_member51);
    t.Field("_member52", &Record100::_member52);
    t.Field("_member53", &Record100::_member53);
    t.Field("_member54", &Record100::_member54);
    t.Field("_member55", &Record100::_member55);
    t.Field("_member56", &Record100::_member56);
    t.Field("_member57", &Record100::_member57);
    t.Field("_member58", &Record100::_member58);
    t.Field("_member59", &Record100::_member59);
    t.Field("_member60", &Record100::_member60);
    t.Field("_member61", &Record100::_member61);
    t.Field("_member62", &Record100::_member62);
    t.Field("_member63", &Record100::_member63);
    t.Field("_member64", &Record100::_member64);
    t.Field("_member65", &Record100::_member65);
    t.Field("_member66", &Record100::_member66);
    t.Field("_member67", &Record100::_member67);
    t.Field("_member68", &Record100::_member68);
    t.Field("_member69", &Record100::_member69);
    t.Field("_member70", &Record100::_member70);
    t.Field("_member71", &Record100::_member71);
    t.Field("_member72", &Record100::_member72);
    t.Field("_member73", &Record100::_member73);
    t.Field("_member74", &Record100::_member74);
    t.Field("_member75", &Record100::_member75);
    t.Field("_member76", &Record100::_member76);
    t.Field("_member77", &Record100::_member77);
    t.Field("_member78", &Record100::_member78);
    t.Field("_member79", &Record100::_member79);
    t.Field("_member80", &Record100::_member80);
    t.Field("_member81", &Record100::_member81);
    t.Field("_member82", &Record100::_member82);
    t.Field("_member83", &Record100::_member83);
    t.Field("_member84", &Record100::_member84);
    t.Field("_member85", &Record100::_member85);
    t.Field("_member86", &Record100::_member86);
    t.Field("_member87", &Record100::_member87);
    t.Field("_member88", &Record100::_member88);
    t.Field("_member89", &Record100::_member89);
    t.Field("_member90", &Record100::_member90);
    t.Field("_member91", &Record100::_member91);
    t.Field("_member92", &Record100::_member92);
    t.Field("_member93", &Record100::_member93);
    t.Field("_member94", &Record100::_member94);
    t.Field("_member95", &Record100::_member95);
    t.Field("_member96", &Record100::_member96);
    t.Field("_member97", &Record100::_member97);
    t.Field("_member98", &Record100::_member98);
    t.Field("_member99", &Record100::_member99);
}

// A namespace-scope object, so it is constructed during static initialisation, before main starts
// the benchmarks that write and read the type.
const engine::TypeRegistrar<Record100> registrar("Record100");

// The one input shared by the read benchmarks and the byte counts of all five, so their
// throughputs rest on the same text and can be compared.
const std::string& StoredText() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. As that first call comes from a running benchmark, the registrar already exists by
    // then.
    static const std::string text = engine::StoredJson::Write(Record100{}).value();
    return text;
}

void StoredWrite(benchmark::State& state) {
    // Constructed once outside the loop, so setting up 100 members is not timed.
    const Record100 record;
    for (auto _ : state) {
        // The result is a new object in each iteration, so its construction and release belong to
        // the measured time.
        auto text = engine::StoredJson::Write(record);
        // Without this the compiler could see that the result is unused and drop work whose
        // effects it can prove unneeded.
        benchmark::DoNotOptimize(text);
    }
    // The library wants the total over the whole run: 1,000 iterations of a 2,000-byte text would
    // be 2,000,000 bytes. Calling StoredText after the loop also keeps its one-time write out of
    // the timing when this benchmark runs first.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StoredText().size()));
}
BENCHMARK(StoredWrite);

void NlohmannDump(benchmark::State& state) {
    // Parsed ahead of the loop, so only the dump is timed. The document is a generic tree, so this
    // baseline does no reflection and reads no struct members.
    const nlohmann::json document = nlohmann::json::parse(StoredText());
    for (auto _ : state) {
        // Called without an indent, dump gives compact text on a single line. The library's
        // default object type sorts its keys, and the two-digit member numbers make that order the
        // same as the declaration order.
        std::string text = document.dump();
        benchmark::DoNotOptimize(text);
    }
    // Counts the stored text's size, not that of the dumped string, so the rate has the same base
    // as StoredWrite even if the two format a number differently.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StoredText().size()));
}
BENCHMARK(NlohmannDump);

void StoredRead(benchmark::State& state) {
    // Fetched before the loop, so the write that produces the text is never part of a read's time.
    const std::string& text = StoredText();
    for (auto _ : state) {
        // Goes from text to a typed record in one call, the counterpart of the two steps in
        // DocumentRead.
        auto record = engine::JsonReader::Read<Record100>(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StoredText().size()));
}
BENCHMARK(StoredRead);

// The read as it was before records were read from the tokens: the whole document parsed, then the fields read.
void DocumentRead(benchmark::State& state) {
    const std::string& text = StoredText();
    for (auto _ : state) {
        // A new document is parsed in each iteration and released at its end, so the cost of
        // building and freeing the tree is included.
        auto root = engine::JsonReader::Parse(text);
        // Dereferencing the parse result relies on the text being valid JSON; here it is the
        // stored writer's own output.
        auto record = engine::JsonReader::ReadDocument<Record100>(*root);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StoredText().size()));
}
BENCHMARK(DocumentRead);

// Stops at the generic document and fills no record, so it does less than StoredRead and
// DocumentRead, which both end with a Record100.
void NlohmannParse(benchmark::State& state) {
    const std::string& text = StoredText();
    for (auto _ : state) {
        // The tree is destroyed at the end of the iteration, so freeing its nodes is timed
        // together with the parse, as in DocumentRead.
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * StoredText().size()));
}
BENCHMARK(NlohmannParse);

}  // namespace

BENCHMARK_MAIN();
