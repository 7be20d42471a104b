/*
 * Runs the preferences over real SQLite files in a temporary folder and checks what lands on disk,
 * how damaged, foreign and locked files are met, and when the write-ahead log is folded in. Tests
 * mostly write through Preferences, flush, and then look at the file from outside: through a
 * second store, a plain sqlite3 connection or the raw bytes. Opening the same path again stands
 * for the next run of the program. The preferences own the store they are given, so a test keeps a
 * raw pointer only to inject faults or to wait for the checkpoint worker.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogType;
using engine::PreferenceMap;
using engine::Preferences;
using engine::PreferenceValue;
using engine::SqlitePreferenceStore;
using std::string;

bool Contains(const string& text, const string& part) {
    return text.find(part) != string::npos;
}

// Runs SQL on a file with a connection of its own, the way another program (or an old version) would.
void RawSql(const std::filesystem::path& file, const string& sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from the function it stands in, which is why this one returns void. A
    // failed open ends RawSql but not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // On failure sqlite3_exec hands over a message it allocated, which has to be released here; on
    // success the pointer stays null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

// GoogleTest builds a new fixture for each test, so `folder_` is not shared between them. Within a
// test the file outlives any one store, which is what lets a test reopen it.
class SqlitePreferenceStoreTest : public vexa::test::EngineFixture {
protected:
    std::filesystem::path File() const { return folder_ / SqlitePreferenceStore::kFileName; }

    // Opens the preferences on the file and returns the store, which the preferences own.
    SqlitePreferenceStore* OpenFile(bool expectReadable = true) {
        auto store = std::make_unique<SqlitePreferenceStore>(File());
        // Taken before the move empties `store`. A later Open gives the preferences another store,
        // so a pointer from an earlier call is not to be used past that.
        SqlitePreferenceStore* raw = store.get();
        auto opened = Preferences::Open(std::move(store));
        EXPECT_EQ(bool(opened), expectReadable) << (opened ? "" : opened.error().message);
        return raw;
    }

    // What a later run would find in the file.
    PreferenceMap ReadBack() const {
        // A second store loads from the path beside the one the preferences hold, so the result
        // comes from the file and pending changes do not show in it.
        SqlitePreferenceStore fresh(File());
        auto loaded = fresh.Load();
        // The message is streamed only when the check fails, so error() is not reached after a
        // good load.
        EXPECT_TRUE(loaded) << loaded.error().message;
        return loaded ? *loaded : PreferenceMap{};
    }

    // Opens the file, writes the entries through the preferences and flushes them. That store
    // stays open afterwards, so a test can go on changing values at once. Entries already in the
    // file are not cleared.
    void Seed(const PreferenceMap& entries) {
        OpenFile();
        for (const auto& [key, value] : entries) {
            // The variant holds one alternative at a time, so just one of these three lines sets
            // each entry and its type is kept.
            if (auto* i = std::get_if<int>(&value)) Preferences::SetInt(key, *i);
            if (auto* f = std::get_if<float>(&value)) Preferences::SetFloat(key, *f);
            if (auto* s = std::get_if<string>(&value)) Preferences::SetString(key, *s);
        }
        ASSERT_TRUE(Preferences::Flush());
    }

    vexa::test::TempFolder folder_;
};

// One entry of each type, so a comparison with the whole map covers int, string and float
// together.
const PreferenceMap kSeed = {{"a", 1}, {"b", string("x")}, {"c", 2.5f}};

TEST_F(SqlitePreferenceStoreTest, ANewFileGetsTheDocumentedLayout) {
    OpenFile();
    Preferences::SetInt("i", 3);
    Preferences::SetFloat("f", 0.25f);
    Preferences::SetString("s", "v");
    ASSERT_TRUE(Preferences::Flush());

    // Reading through plain SQLite checks the layout itself; a store reading its own file would
    // also accept a changed layout that it writes and reads alike.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    std::vector<string> rows;
    // Captures nothing, so it converts to the C callback sqlite3_exec expects; the row list
    // travels through the void pointer instead. SQL NULL arrives as a null pointer, and a return
    // other than 0 would stop the query.
    auto collect = [](void* out, int n, char** values, char**) {
        string row;
        for (int i = 0; i < n; ++i)
            row += string(i ? "|" : "") + (values[i] ? values[i] : "NULL");
        static_cast<std::vector<string>*>(out)->push_back(row);
        return 0;
    };
    sqlite3_exec(db, "PRAGMA user_version", collect, &rows, nullptr);
    sqlite3_exec(db, "SELECT key, kind, typeof(value), value FROM preferences ORDER BY key", collect, &rows, nullptr);
    sqlite3_close(db);
    // The first "1" is the layout version, then come the rows in key order. "f|1|real|0.25" is key
    // f, kind 1, held by SQLite as a real. The kind numbers are 0 for int, 1 for float and 2 for
    // string, and files on disk depend on them.
    EXPECT_EQ(rows, (std::vector<string>{"1", "f|1|real|0.25", "i|0|integer|3", "s|2|text|v"}));
}

enum class Op { SetInt, SetFloat, SetString, Delete, DeleteAll, Flush };
// `value` must hold the type that `op` names, or std::get in RunSteps throws. Delete uses only the
// key, while DeleteAll and Flush use neither field.
struct Step {
    Op op;
    string key;
    PreferenceValue value = 0;
};

// Changes stay pending unless the list has a Flush step, so the caller decides when the last of
// them are written.
void RunSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.op) {
            case Op::SetInt:
                Preferences::SetInt(s.key, std::get<int>(s.value));
                break;
            case Op::SetFloat:
                Preferences::SetFloat(s.key, std::get<float>(s.value));
                break;
            case Op::SetString:
                Preferences::SetString(s.key, std::get<string>(s.value));
                break;
            case Op::Delete:
                Preferences::DeleteKey(s.key);
                break;
            case Op::DeleteAll:
                Preferences::DeleteAll();
                break;
            case Op::Flush:
                ASSERT_TRUE(Preferences::Flush());
                break;
        }
    }
}

TEST_F(SqlitePreferenceStoreTest, AFlushStoresTheOutcomeOfMixedChanges) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        PreferenceMap expected;
    };
    // In "changes across two flushes" the first flush removes "a". The second carries a DeleteAll
    // made after "a" was set to 3, so the file is left empty. "q" is still pending when the steps
    // end and is written by the flush in the loop below, which leaves only q = 8.
    const std::vector<Case> cases = {
        {"nothing changed", {}, kSeed},
        {"set new and replace",
         {{Op::SetInt, "d", 4}, {Op::SetInt, "a", 9}},
         {{"a", 9}, {"b", string("x")}, {"c", 2.5f}, {"d", 4}}},
        {"replace with another type",
         {{Op::SetString, "a", string("one")}, {Op::SetInt, "b", 2}},
         {{"a", string("one")}, {"b", 2}, {"c", 2.5f}}},
        {"delete stored and missing keys", {{Op::Delete, "b"}, {Op::Delete, "never"}}, {{"a", 1}, {"c", 2.5f}}},
        {"set then delete a new key", {{Op::SetInt, "t", 1}, {Op::Delete, "t"}}, kSeed},
        {"delete then set again",
         {{Op::Delete, "c"}, {Op::SetFloat, "c", 0.5f}},
         {{"a", 1}, {"b", string("x")}, {"c", 0.5f}}},
        {"delete all then set",
         {{Op::SetInt, "z", 1}, {Op::DeleteAll}, {Op::SetString, "n", string("new")}},
         {{"n", string("new")}}},
        {"set after delete all then delete it", {{Op::DeleteAll}, {Op::SetInt, "a", 5}, {Op::Delete, "a"}}, {}},
        {"delete all twice", {{Op::DeleteAll}, {Op::DeleteAll}}, {}},
        {"changes across two flushes",
         {{Op::Delete, "a"}, {Op::Flush}, {Op::SetInt, "a", 3}, {Op::DeleteAll}, {Op::Flush}, {Op::SetInt, "q", 8}},
         {{"q", 8}}},
        {"delete all flushed then set", {{Op::DeleteAll}, {Op::Flush}, {Op::SetInt, "b", 6}}, {{"b", 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seed only adds and replaces, so a key from the case before, such as "d", would otherwise
        // stay and spoil the comparison.
        std::filesystem::remove(File());
        Seed(kSeed);
        RunSteps(c.steps);
        ASSERT_TRUE(Preferences::Flush());
        EXPECT_EQ(ReadBack(), c.expected);

        // The next run sees the same values through the preferences.
        OpenFile();
        for (const auto& [key, value] : c.expected)
            EXPECT_TRUE(Preferences::HasKey(key)) << key;
        // The loop above finds only missing keys; this also notices an "a" that should be gone, as
        // after a DeleteAll.
        EXPECT_EQ(Preferences::HasKey("a"), c.expected.contains("a"));
    }
}

TEST_F(SqlitePreferenceStoreTest, ValuesKeepTheirTypeAndBitsAcrossRuns) {
    using F = std::numeric_limits<float>;
    OpenFile();
    // The same "1" goes in under three types. Each must come back only as its own type, so the
    // reads below ask for the wrong type too and expect the default.
    Preferences::SetInt("int", 1);
    Preferences::SetFloat("float", 1.0f);
    Preferences::SetString("string", "1");
    Preferences::SetInt("min", std::numeric_limits<int>::min());
    Preferences::SetInt("max", std::numeric_limits<int>::max());
    // Each float fits a double exactly, so storing it as an SQLite real and narrowing it again can
    // give back the same bits, even for 0.1f and the smallest denormal.
    const std::vector<std::pair<string, float>> floats = {
        {"tenth", 0.1f},           {"negzero", -0.0f}, {"inf", F::infinity()}, {"neginf", -F::infinity()},
        {"tiny", F::denorm_min()}, {"huge", F::max()}, {"third", 1.0f / 3.0f}};
    for (const auto& [key, value] : floats)
        Preferences::SetFloat(key, value);
    // Kept out of the list because SQLite turns a NaN bound as a double into NULL. Only being a
    // NaN is checked at the end, not its bits.
    Preferences::SetFloat("nan", F::quiet_NaN());
    ASSERT_TRUE(Preferences::Flush());

    OpenFile();
    EXPECT_EQ(Preferences::GetInt("int", -1), 1);
    EXPECT_EQ(Preferences::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(Preferences::GetFloat("float", -1.0f), 1.0f);
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("string"), "1");
    EXPECT_EQ(Preferences::GetInt("string", -1), -1);
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetInt("max"), std::numeric_limits<int>::max());
    for (const auto& [key, value] : floats) {
        // 7.0f is not among the stored values, so a missing key fails the comparison instead of
        // passing by chance.
        const float read = Preferences::GetFloat(key, 7.0f);
        // Bytes are compared because == calls -0.0f and 0.0f equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&read, &value, sizeof read), 0) << key << " read back as " << read;
    }
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
}

TEST_F(SqlitePreferenceStoreTest, KeysAndValuesAreStoredExactlyWhateverTheyContain) {
    // Each text serves once as a key and once as a value, paired from opposite ends: of the 13,
    // index 0 gets the value at index 12, index 1 the one at 11, and index 6 gets itself. "Key"
    // and "key" differ only in case and must stay two entries.
    const std::vector<string> texts = {
        "",
        "plain",
        "it's",
        "\"double\"",
        "'; DROP TABLE preferences; --",
        "?1 :name @x $y",
        "line\nbreak\ttab",
        "ключ",
        "鍵🔑",
        "  padded  ",
        "Key",
        "key",
        string(20000, 'z'),
    };
    OpenFile();
    for (size_t i = 0; i < texts.size(); ++i) {
        Preferences::SetString(texts[i], texts[texts.size() - 1 - i]);
    }
    ASSERT_TRUE(Preferences::Flush());

    PreferenceMap expected;
    for (size_t i = 0; i < texts.size(); ++i)
        expected.emplace(texts[i], texts[texts.size() - 1 - i]);
    EXPECT_EQ(ReadBack(), expected);

    // Deleting must match the key exactly: the text that looks like SQL removes its own row and
    // nothing more, and "key" must outlive the delete of "Key".
    Preferences::DeleteKey("'; DROP TABLE preferences; --");
    Preferences::DeleteKey("Key");
    ASSERT_TRUE(Preferences::Flush());
    expected.erase("'; DROP TABLE preferences; --");
    expected.erase("Key");
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(SqlitePreferenceStoreTest, AFlushFailingHalfWayLeavesThePreviousFileAndLosesNothing) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int statements;  // inside the transaction, COMMIT included
        PreferenceMap after;
    };
    // The counts follow the steps: four changed keys and the COMMIT make 5, and one delete of
    // everything, one set and the COMMIT make 3. Adding a step to a case means raising its count,
    // or the later failure points go untested.
    const std::vector<Case> cases = {
        {"sets and deletes",
         {{Op::Delete, "b"}, {Op::SetInt, "a", 2}, {Op::SetString, "d", string("new")}, {Op::SetFloat, "c", 7.5f}},
         5,
         {{"a", 2}, {"c", 7.5f}, {"d", string("new")}}},
        {"delete all then set", {{Op::DeleteAll}, {Op::SetInt, "z", 26}}, 3, {{"z", 26}}},
    };
    for (const Case& c : cases) {
        // 0 fails the first statement and `statements` - 1 fails the COMMIT. In the first case a
        // value of 4 lets all four changes through and then refuses to commit them.
        for (int failAfter = 0; failAfter < c.statements; ++failAfter) {
            SCOPED_TRACE(testing::Message() << c.name << ", failing after " << failAfter << " statements");
            std::filesystem::remove(File());
            Seed(kSeed);
            // Seed keeps no pointer to its store, so the file is opened again to get one for the
            // fault below.
            SqlitePreferenceStore* store = OpenFile();
            const int flushes = Preferences::flushCount();
            ClearLog();

            RunSteps(c.steps);
            // Set after the steps, which hold no Flush here, so the fault strikes the flush on the
            // next line. It is spent by that failure: the retry further down succeeds without it
            // being cleared.
            store->FailAfterStatementsForTests(failAfter);
            auto flushed = Preferences::Flush();
            ASSERT_FALSE(flushed);
            EXPECT_TRUE(Contains(flushed.error().message, File().string())) << flushed.error().message;
            EXPECT_TRUE(Contains(flushed.error().message, "test fault")) << flushed.error().message;
            EXPECT_EQ(CountLogged(LogType::Error), 1);
            EXPECT_EQ(Preferences::flushCount(), flushes);

            // Read from the file by another store: the statements that did run before the fault
            // must have been rolled back.
            EXPECT_EQ(ReadBack(), kSeed);
            EXPECT_TRUE(Preferences::hasPendingChanges());

            ASSERT_TRUE(Preferences::Flush());
            // The retry gets the full result from the same pending changes, with no step run
            // again.
            EXPECT_EQ(ReadBack(), c.after);
            EXPECT_EQ(Preferences::flushCount(), flushes + 1);
        }
    }
}

TEST_F(SqlitePreferenceStoreTest, AFlushRefusedBySqliteNamesFileAndCauseAndIsRetried) {
    Seed(kSeed);
    Preferences::SetInt("a", 100);

    // Another connection holding the write lock makes SQLite itself refuse the transaction.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Kept in a variable and checked only after the other connection is closed, since a failing
    // ASSERT here would return and leave the file locked.
    auto flushed = Preferences::Flush();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_FALSE(flushed);
    EXPECT_TRUE(Contains(flushed.error().message, File().string())) << flushed.error().message;
    EXPECT_TRUE(Contains(flushed.error().message, "database is locked")) << flushed.error().message;
    EXPECT_EQ(CountLogged(LogType::Error), 1);
    EXPECT_EQ(ReadBack(), kSeed);

    ASSERT_TRUE(Preferences::Flush());
    // The value 100 was set before the failed flush and not again, so it reached the file from the
    // changes that flush kept.
    EXPECT_EQ(ReadBack().at("a"), PreferenceValue(100));
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatIsNotThereYetFailsFlushesUntilItIs) {
    const std::filesystem::path file = folder_ / "later" / SqlitePreferenceStore::kFileName;
    auto opened = Preferences::Open(std::make_unique<SqlitePreferenceStore>(file));
    // SQLite makes a missing file but not a missing folder, so opening fails with an error that
    // names the path.
    ASSERT_FALSE(opened);
    EXPECT_TRUE(Contains(opened.error().message, file.string())) << opened.error().message;

    Preferences::SetString("k", "v");
    EXPECT_FALSE(Preferences::Flush());
    // One error comes from the failed open and one from the failed flush.
    EXPECT_EQ(CountLogged(LogType::Error), 2);

    std::filesystem::create_directory(folder_ / "later");
    // No second Open is needed: once the folder exists, the store can create its file during a
    // flush, and "k" was still pending.
    ASSERT_TRUE(Preferences::Flush());
    SqlitePreferenceStore fresh(file);
    EXPECT_EQ(fresh.Load().value(), (PreferenceMap{{"k", string("v")}}));
    // Nothing but the store (and its write-ahead log while it is open).
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "later")) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.starts_with(SqlitePreferenceStore::kFileName)) << name;
    }
}

// Bytes of a database made by `sql`, for files that are SQLite but not ours.
string DatabaseBytes(const std::filesystem::path& scratch, const string& sql) {
    RawSql(scratch, sql);
    // RawSql has closed its connection by now, so the bytes are those of a finished database.
    string bytes = engine::ReadFile(scratch).value();
    // The same scratch path serves several calls, and a table left behind would make the next
    // CREATE TABLE preferences fail.
    std::filesystem::remove(scratch);
    return bytes;
}

TEST_F(SqlitePreferenceStoreTest, AFileThatCannotBeReadIsKeptAsideAndTheStoreStartsEmpty) {
    const std::filesystem::path scratch = folder_ / "scratch.db";
    string damaged;
    {
        string sql =
            "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
            "PRAGMA user_version = 1; BEGIN;";
        // 500 values of 100 characters make at least 50,000 bytes, so the range overwritten below,
        // bytes 4096 to 24575, lies inside the file.
        for (int i = 0; i < 500; ++i)
            sql += "INSERT INTO preferences VALUES ('key" + std::to_string(i) + "', 2, '" + string(100, 'v') + "');";
        damaged = DatabaseBytes(scratch, sql + "COMMIT;");
        // Keep the header, wreck the pages after it.
        for (size_t i = 4096; i < damaged.size() && i < 4096 * 6; ++i)
            damaged[i] = static_cast<char>(0xa5 ^ (i * 7));
    }
    struct Case {
        const char* name;
        string bytes;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"text", "level=3\ncoins=120\n", "not a database"},
        {"garbage header", string(8192, '\x5a'), "not a database"},
        {"damaged pages", damaged, ""},
        {"another program's database", DatabaseBytes(scratch, "CREATE TABLE scores (name TEXT, points INTEGER)"),
         "another kind"},
        {"newer layout", DatabaseBytes(scratch, "CREATE TABLE preferences (key, kind, value); PRAGMA user_version = 2"),
         "newer version"},
        {"wrong columns", DatabaseBytes(scratch, "CREATE TABLE preferences (a, b); PRAGMA user_version = 1"),
         "not a preferences layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backup left by the case before would hold the name ending in ".corrupt-1", and this
        // case's backup would get the next number instead.
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        ASSERT_TRUE(engine::WriteFileAtomic(File(), c.bytes));
        ClearLog();

        auto store = std::make_unique<SqlitePreferenceStore>(File());
        auto opened = Preferences::Open(std::move(store));
        ASSERT_FALSE(opened);
        const string& message = opened.error().message;
        std::filesystem::path backup = File();
        // += extends the file name itself, where / would add a path component.
        backup += ".corrupt-1";
        EXPECT_TRUE(Contains(message, File().string())) << message;
        EXPECT_TRUE(Contains(message, backup.string())) << message;
        EXPECT_TRUE(Contains(message, c.cause)) << message;
        EXPECT_EQ(CountLogged(LogType::Error), 1);
        // The backup must hold the old file byte for byte, so that whatever is in it can still be
        // recovered.
        EXPECT_EQ(engine::ReadFile(backup).value(), c.bytes);
        // "key1" is a key of the damaged database; finding it would mean that part of an
        // unreadable file had been taken in.
        EXPECT_FALSE(Preferences::HasKey("key1"));

        Preferences::SetInt("fresh", 1);
        ASSERT_TRUE(Preferences::Flush());
        EXPECT_EQ(ReadBack(), (PreferenceMap{{"fresh", 1}}));
        EXPECT_EQ(engine::ReadFile(backup).value(), c.bytes);
    }
}

TEST_F(SqlitePreferenceStoreTest, BackupsOfUnreadableFilesNeverReplaceEachOther) {
    for (const char* bytes : {"first bad file", "second bad file"}) {
        ASSERT_TRUE(engine::WriteFileAtomic(File(), bytes));
        // Opening moves the bad file away, which frees the path for the second round. The first
        // becomes ".corrupt-1"; the second finds that name taken and becomes ".corrupt-2".
        EXPECT_FALSE(Preferences::Open(std::make_unique<SqlitePreferenceStore>(File())));
    }
    std::filesystem::path first = File(), second = File();
    first += ".corrupt-1";
    second += ".corrupt-2";
    EXPECT_EQ(engine::ReadFile(first).value(), "first bad file");
    EXPECT_EQ(engine::ReadFile(second).value(), "second bad file");
}

TEST_F(SqlitePreferenceStoreTest, RowsWhoseValueDoesNotMatchTheirKindAreSkipped) {
    Seed(kSeed);
    // Four rows with one mismatch each: text under the int kind, a kind of 9, 5000000000 where a
    // 32-bit int ends at 2147483647, and a blob under the string kind. Each is skipped with its
    // own warning, and the good rows still load.
    RawSql(File(),
           "INSERT INTO preferences VALUES ('text as int', 0, 'x'), ('unknown kind', 9, 1),"
           "('too big', 0, 5000000000), ('blob string', 2, x'00ff')");
    // Cleared just before the read, so the four warnings counted are those of this one load.
    ClearLog();
    EXPECT_EQ(ReadBack(), kSeed);
    EXPECT_EQ(CountLogged(LogType::Warning), 4);
}

TEST_F(SqlitePreferenceStoreTest, UnflushedChangesNeverReachTheFile) {
    Seed(kSeed);
    Preferences::SetInt("a", 2);
    Preferences::DeleteAll();
    Frames(60);
    EXPECT_EQ(ReadBack(), kSeed);
    Preferences::DiscardPendingForTests();
    // 1 is the flushed value, so both the pending set to 2 and the DeleteAll after it are gone.
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

}  // namespace

// Another process's connection that holds the file locked until Release (readers wait on it too).
class ForeignLock {
public:
    explicit ForeignLock(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        // With a write-ahead log, BEGIN EXCLUSIVE alone keeps out writers but lets readers
        // through. Exclusive locking mode is what makes readers wait as well.
        Exec("PRAGMA locking_mode=EXCLUSIVE");
        Exec("BEGIN EXCLUSIVE");
        // Writes a row so that the lock is really in use. It needs the preferences table, so the
        // file must be seeded first, and the rollback in Release keeps the row out of later reads.
        Exec("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES ('lock', 0, 1)");
    }
    ~ForeignLock() { Release(); }
    void Release() {
        // Tests call Release early and the destructor calls it again; the null pointer makes the
        // second call do nothing.
        if (db_ == nullptr) return;
        Exec("ROLLBACK");
        // In exclusive locking mode the end of a transaction does not give the file up; closing
        // the connection does.
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    void Exec(const char* sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    sqlite3* db_ = nullptr;
};

TEST_F(SqlitePreferenceStoreTest, AFileLockedForAMomentIsWaitedForAndRead) {
    Seed(kSeed);
    // An open connection in write-ahead mode holds a shared lock of its own, so the session's
    // connection has to go before another can take the file exclusively.
    Preferences::ResetForTests();
    auto lock = std::make_unique<ForeignLock>(File());
    // Lets go after 200 ms, well inside the 10,000 ms the store below is willing to wait, so the
    // open must succeed by waiting.
    std::thread release([&lock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        lock->Release();
    });
    auto store = std::make_unique<SqlitePreferenceStore>(File(), 10'000);
    auto opened = Preferences::Open(std::move(store));
    // Joined before the first ASSERT: a failing one returns, and destroying a thread that is still
    // joinable ends the program. The thread also uses `lock` by reference, so it must finish
    // first.
    release.join();
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_FALSE(Preferences::refusesWrites());
    EXPECT_EQ(Preferences::GetString("b"), "x");
    Preferences::SetInt("a", 7);
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(ReadBack().at("a"), PreferenceValue(7));
}

// A session that could not read the store plays as a new player; its flush must never replace the real progress.
TEST_F(SqlitePreferenceStoreTest, AFileStillLockedAfterTheWaitIsNeverWrittenOverByTheSession) {
    Seed(kSeed);
    Preferences::ResetForTests();
    ForeignLock lock(File());
    // The lock is held for the whole open, so the 50 ms wait must run out.
    auto opened = Preferences::Open(std::make_unique<SqlitePreferenceStore>(File(), 50));
    ASSERT_FALSE(opened);
    EXPECT_TRUE(Contains(opened.error().message, "locked")) << opened.error().message;
    EXPECT_TRUE(Preferences::refusesWrites());
    // Released before the flush, so the refusal below comes from the failed read and not from a
    // lock still in place.
    lock.Release();

    Preferences::SetString("b", "a new player's record");
    auto flushed = Preferences::Flush();
    ASSERT_FALSE(flushed);
    EXPECT_TRUE(Contains(flushed.error().message, "could not be read when it was opened")) << flushed.error().message;
    EXPECT_EQ(ReadBack(), kSeed);
    // Being locked is not being damaged, so no file may have been moved aside.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_FALSE(Contains(entry.path().filename().string(), "corrupt")) << entry.path();
}

namespace {

// The page size an SQLite file was made with, read by a connection of its own.
int PageSizeOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return 0;
    // Stays 0 if the query gives no row, which is no valid SQLite page size and so fails the
    // checks that use it.
    int size = 0;
    sqlite3_exec(
        db, "PRAGMA page_size",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::atoi(values[0]);
            return 0;
        },
        &size, nullptr);
    sqlite3_close(db);
    return size;
}

// New files take large pages; a file of an older build keeps its small ones, is read and written as before, and
// its log is still folded in once it holds as many bytes.
TEST_F(SqlitePreferenceStoreTest, NewFilesHaveLargePagesAndOlderFilesKeepTheirsAndStillFoldTheirLog) {
    OpenFile();
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(PageSizeOf(File()), SqlitePreferenceStore::kPageSize);
    Preferences::ResetForTests();
    std::filesystem::remove(File());

    // The page size has to be set before the first table, since it is fixed once the database has
    // content.
    RawSql(File(),
           "PRAGMA page_size = 4096; CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
           "value); INSERT INTO preferences VALUES ('old', 2, 'kept'); PRAGMA user_version = 1");
    SqlitePreferenceStore* store = OpenFile();
    EXPECT_EQ(Preferences::GetString("old"), "kept");
    const string big(64 * 1024, 'x');
    int flushes = 0;
    // Each flush logs at least 64 KiB. The division rounds down, so the 2 extra flushes already
    // carry the total past kCheckpointBytes, and the 10 leave further room.
    for (; flushes < 10 + SqlitePreferenceStore::kCheckpointBytes / static_cast<std::int64_t>(big.size()) + 2;
         ++flushes) {
        Preferences::SetString("record", big + std::to_string(flushes));
        ASSERT_TRUE(Preferences::Flush());
    }
    EXPECT_GE(store->WaitForCheckpointsForTests(1), 1);
    // Folding the log in must not rebuild the file with the new page size.
    EXPECT_EQ(PageSizeOf(File()), 4096);
    EXPECT_EQ(ReadBack().at("old"), PreferenceValue(string("kept")));
    // `flushes` was raised once more after the last write, so the last text ends in `flushes` - 1.
    EXPECT_EQ(ReadBack().at("record"), PreferenceValue(big + std::to_string(flushes - 1)));
}

// A flush only appends to the log; folding the log into the file happens on the worker, once the log is long.
TEST_F(SqlitePreferenceStoreTest, TheLogIsFoldedIntoTheFileOffTheFlushOnceItIsLong) {
    SqlitePreferenceStore* store = OpenFile();
    ASSERT_TRUE(Preferences::Flush());
    const auto fileBefore = std::filesystem::file_size(File());
    const string big(64 * 1024, 'x');
    int flushes = 0;
    // Well short of the checkpoint size: the file itself is untouched by the flushes.
    for (; flushes < 10; ++flushes) {
        Preferences::SetString("record", big + std::to_string(flushes));
        ASSERT_TRUE(Preferences::Flush());
    }
    // Ten flushes have put more than 640 KiB in the log, while the file has kept its size.
    EXPECT_EQ(std::filesystem::file_size(File()), fileBefore);
    EXPECT_EQ(store->WaitForCheckpointsForTests(0), 0);

    // Past it: the worker folds the log in, and what it moved is what the last flush wrote.
    // Each flush appends at least the text to the log.
    for (; flushes < 10 + SqlitePreferenceStore::kCheckpointBytes / static_cast<std::int64_t>(big.size()) + 2;
         ++flushes) {
        Preferences::SetString("record", big + std::to_string(flushes));
        ASSERT_TRUE(Preferences::Flush());
    }
    EXPECT_GE(store->WaitForCheckpointsForTests(1), 1);
    // Growth by at least one whole text shows that log content has reached the main file.
    EXPECT_GE(std::filesystem::file_size(File()), fileBefore + big.size());
    EXPECT_EQ(ReadBack().at("record"), PreferenceValue(big + std::to_string(flushes - 1)));
}

// The benchmarks time a flush from an idle worker: waiting returns at once with nothing asked, and after a long log
// only once its checkpoint is done.
TEST_F(SqlitePreferenceStoreTest, WaitingForAnIdleWorkerOutlastsTheCheckpointAskedFor) {
    SqlitePreferenceStore* store = OpenFile();
    store->WaitForCheckpointerIdleForTests();
    EXPECT_EQ(store->WaitForCheckpointsForTests(0), 0);
    const string big(64 * 1024, 'x');
    for (int flushes = 0; flushes < SqlitePreferenceStore::kCheckpointBytes / static_cast<std::int64_t>(big.size()) + 2;
         ++flushes) {
        Preferences::SetString("record", big + std::to_string(flushes));
        ASSERT_TRUE(Preferences::Flush());
    }
    store->WaitForCheckpointerIdleForTests();
    // Asking for 0 does not wait for a checkpoint, so a count of 1 or more shows that the wait for
    // idleness itself lasted until the checkpoint was done.
    EXPECT_GE(store->WaitForCheckpointsForTests(0), 1);
}

// What a read-only store sees: every flushed entry, those still in the write-ahead log and those too long for one
// page included, while the file, its log and the folder stay as they were.
TEST_F(SqlitePreferenceStoreTest, AReadOnlyStoreReadsEveryFlushedEntryAndChangesNothing) {
    OpenFile();
    const string big(200'000, 'b');  // far past a page
    Preferences::SetString("big", big);
    Preferences::SetInt("n", 5);
    ASSERT_TRUE(Preferences::Flush());
    // Flushed on its own after the big entry, while the connection stays open, so the reader has
    // to look in the log to find it.
    Preferences::SetString("late", "still in the log");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::SetString("unflushed", "only in memory");
    std::filesystem::path log = File();
    log += "-wal";
    ASSERT_GT(std::filesystem::file_size(log), 0u) << "the game's connection is open, so its log is not folded in";
    // Both snapshots are taken before the reader exists, so any change found at the end is its
    // doing.
    const string fileBefore = engine::ReadFile(File()).value();
    const string logBefore = engine::ReadFile(log).value();

    SqlitePreferenceStore reader(File(), SqlitePreferenceStore::kDefaultBusyTimeoutMs,
                                 SqlitePreferenceStore::Access::ReadOnly);
    auto loaded = reader.Load();
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(*loaded, (PreferenceMap{{"big", big}, {"late", string("still in the log")}, {"n", 5}}));
    EXPECT_TRUE(reader.refusesWrites());
    // Apply is called on the reader directly, with a real change in hand, so the refusal is the
    // store's own and not that of the preferences above it.
    engine::PreferenceChanges changes;
    changes.Set("n", 6);
    auto applied = reader.Apply(changes);
    ASSERT_FALSE(applied);
    EXPECT_TRUE(Contains(applied.error().message, "read-only")) << applied.error().message;
    EXPECT_EQ(engine::ReadFile(File()).value(), fileBefore);
    EXPECT_EQ(engine::ReadFile(log).value(), logBefore);
}

// Where the game would move a file aside and start afresh, or make a new one, a read-only store only says why it
// cannot read.
TEST_F(SqlitePreferenceStoreTest, AReadOnlyStoreLeavesWhatItCannotReadInPlace) {
    const std::filesystem::path scratch = folder_ / "scratch.db";
    struct Case {
        const char* name;
        std::optional<string> bytes;  // none: no file at all
        const char* cause;
    } cases[] = {
        {"missing", std::nullopt, "there is no such file"},
        {"text", string("level=3\ncoins=120\n"), "not a database"},
        {"another program's database", DatabaseBytes(scratch, "CREATE TABLE scores (name TEXT, points INTEGER)"),
         "not a preferences file"},
        {"empty database", DatabaseBytes(scratch, "PRAGMA user_version = 0"), "not a preferences file"},
        {"newer layout", DatabaseBytes(scratch, "CREATE TABLE preferences (key, kind, value); PRAGMA user_version = 2"),
         "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        if (c.bytes) ASSERT_TRUE(engine::WriteFileAtomic(File(), *c.bytes));
        SqlitePreferenceStore reader(File(), 50, SqlitePreferenceStore::Access::ReadOnly);
        auto loaded = reader.Load();
        ASSERT_FALSE(loaded);
        EXPECT_TRUE(Contains(loaded.error().message, c.cause)) << loaded.error().message;
        std::vector<string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename().string());
        // The whole listing is compared, so a backup, a log or a newly made file would each fail
        // the case. For "missing" the folder must still be empty.
        EXPECT_EQ(names, c.bytes ? std::vector<string>{SqlitePreferenceStore::kFileName} : std::vector<string>{});
        if (c.bytes) EXPECT_EQ(engine::ReadFile(File()).value(), *c.bytes);
    }
}

TEST_F(SqlitePreferenceStoreTest, AReadOnlyStoreWaitsForAnotherProgramsLockAndThenSaysItIsLocked) {
    Seed(kSeed);
    Preferences::ResetForTests();
    ForeignLock lock(File());
    SqlitePreferenceStore reader(File(), 50, SqlitePreferenceStore::Access::ReadOnly);
    auto loaded = reader.Load();
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(Contains(loaded.error().message, "locked")) << loaded.error().message;
    // The same file, opened by a fresh store with the same 50 ms, now loads: the failure came from
    // the lock and left no harm behind.
    lock.Release();
    SqlitePreferenceStore again(File(), 50, SqlitePreferenceStore::Access::ReadOnly);
    // A failed load becomes an empty map here, which shows up as a plain mismatch with the seed
    // instead of an exception from value().
    EXPECT_EQ(again.Load().value_or(PreferenceMap{}), kSeed);
}

}  // namespace
