// The game started on damaged, foreign, locked and oversized data folders, as a player's machine may hand it one:
// what it exits with, what it says, what it keeps aside, and that nothing it could read is lost.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "tests/app/VexaProcess.h"

namespace {

namespace fs = std::filesystem;

using Outcome = vexa::test::VexaOutcome;

Outcome RunGame(const fs::path& data, int frames = 30) {
    return vexa::test::RunVexa("--frames " + std::to_string(frames) + " --data-dir \"" + data.string() + "\"");
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every string entry of a store, read with a connection of its own and without changing it.
std::map<std::string, std::string> Entries(const fs::path& db) {
    std::map<std::string, std::string> out;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return out;
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(raw, "SELECT key, value FROM preferences WHERE kind = 2", -1, &select, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            out[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                            static_cast<size_t>(sqlite3_column_bytes(select, 1)));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(raw);
    return out;
}

void Sql(const fs::path& db, const std::string& sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(raw);
}

void SetRecord(const fs::path& db, const std::string& key, const std::string& text) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* upsert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, 2, ?2)", -1,
                                 &upsert, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    EXPECT_EQ(sqlite3_step(upsert), SQLITE_DONE);
    sqlite3_finalize(upsert);
    sqlite3_close(raw);
}

const std::string kGeneral = R"({"_appRated":true,"_introShown":true,"_playTime":12345})";
// Music off, as the game writes it (a false member is left out), so that the save on quit finds nothing to change.
const std::string kSettings = R"({"_haptics":true,"_sounds":true})";

class HostileDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("vexa-hostile-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // A data folder as a player who has played a while leaves it, flushed and closed.
    fs::path PlayedFolder(const std::string& name) {
        const fs::path data = root_ / name;
        fs::create_directories(data);
        EXPECT_EQ(RunGame(data).exitCode, 0);
        SetRecord(data / "preferences.db", "GENERAL_SAVE", kGeneral);
        SetRecord(data / "preferences.db", "SETTINGS_SAVE", kSettings);
        Sql(data / "preferences.db", "PRAGMA wal_checkpoint(TRUNCATE)");
        return data;
    }

    fs::path root_;
};

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The store's own file is damaged or not ours: it is kept aside byte for byte and the game starts afresh.
TEST_F(HostileDataFolderTest, AStoreThatIsNotOursIsKeptAsideAndTheGameStartsAfresh) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& db)> damage;
        const char* message;
    } cases[] = {
        {"truncated", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }, "cannot be read"},
        {"random",
         [](const fs::path& db) {
             std::mt19937 random(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             WriteBytes(db, bytes);
         },
         "cannot be read"},
        {"foreign schema",
         [](const fs::path& db) {
             fs::remove(db);
             Sql(db, "CREATE TABLE inventory (item TEXT, count INTEGER); INSERT INTO inventory VALUES ('axe', 1)");
         },
         "a database of another kind"},
        {"newer layout", [](const fs::path& db) { Sql(db, "PRAGMA user_version = 99"); }, "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = PlayedFolder(c.name);
        const fs::path db = data / "preferences.db";
        c.damage(db);
        const std::string before = ReadBytes(db);

        const Outcome run = RunGame(data);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Has(run.output, c.message)) << run.output;
        EXPECT_TRUE(Has(run.output, "preferences.db.corrupt-1")) << run.output;
        EXPECT_EQ(ReadBytes(data / "preferences.db.corrupt-1"), before);
        // The new store works: the next run finds what this one saved (the intro was shown again).
        EXPECT_TRUE(Has(Entries(db)["GENERAL_SAVE"], "\"_introShown\":true")) << Entries(db)["GENERAL_SAVE"];
        EXPECT_EQ(RunGame(data).exitCode, 0);
        EXPECT_FALSE(fs::exists(data / "preferences.db.corrupt-2"));
    }
}

// The store is there but cannot be opened now: the game changes nothing and says how to get going again.
TEST_F(HostileDataFolderTest, AStoreThatCannotBeOpenedNowIsLeftAsItIsAndTheGameDoesNotStart) {
    // Locked by another process for longer than the game waits.
    {
        const fs::path data = PlayedFolder("locked");
        const fs::path db = data / "preferences.db";
        // The holder says through one pipe that it has the lock and keeps it until the other pipe closes.
        int locked[2], release[2];
        ASSERT_EQ(::pipe(locked), 0);
        ASSERT_EQ(::pipe(release), 0);
        const pid_t holder = ::fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            ::close(locked[0]);
            ::close(release[1]);
            sqlite3* raw = nullptr;
            sqlite3_open(db.c_str(), &raw);
            const int rc =
                sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE preferences SET kind = kind",
                             nullptr, nullptr, nullptr);
            const char said = rc == SQLITE_OK ? 'L' : 'F';
            (void)::write(locked[1], &said, 1);
            char ignored = 0;
            (void)::read(release[0], &ignored, 1);
            ::_exit(0);
        }
        ::close(locked[1]);
        ::close(release[0]);
        char said = 0;
        ASSERT_EQ(::read(locked[0], &said, 1), 1);
        ::close(locked[0]);
        ASSERT_EQ(said, 'L') << "the holder could not lock the store";
        const Outcome run = RunGame(data);
        ::close(release[1]);
        ::waitpid(holder, nullptr, 0);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(Has(run.output, "saved progress cannot be read")) << run.output;
        EXPECT_TRUE(Has(run.output, "database is locked")) << run.output;
        EXPECT_TRUE(Has(run.output, "Close any other copy of the game")) << run.output;
        EXPECT_EQ(Entries(db)["GENERAL_SAVE"], kGeneral);
        EXPECT_EQ(Entries(db)["SETTINGS_SAVE"], kSettings);
        EXPECT_FALSE(fs::exists(data / "preferences.db.corrupt-1"));
        // Once the other program lets go, the progress is all there.
        const Outcome next = RunGame(data);
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(Entries(db)["SETTINGS_SAVE"], kSettings);
        EXPECT_TRUE(Has(Entries(db)["GENERAL_SAVE"], "\"_playTime\":12345")) << Entries(db)["GENERAL_SAVE"];
    }
    // A folder where the file should be.
    {
        const fs::path data = root_ / "folder";
        fs::create_directories(data / "preferences.db" / "inside");
        const Outcome run = RunGame(data);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_TRUE(Has(run.output, "saved progress cannot be read")) << run.output;
        EXPECT_TRUE(fs::is_directory(data / "preferences.db" / "inside"));
    }
}

// A store the system will not let anyone write (the immutable flag binds root too): the game plays on what it read,
// says at the end that the progress could not be saved, and the file is left as it was.
TEST_F(HostileDataFolderTest, AStoreThatCannotBeWrittenIsReadAndLeftAsItWas) {
    const fs::path data = PlayedFolder("read-only");
    const fs::path db = data / "preferences.db";
    const std::string lock = "chattr +i \"" + db.string() + "\" 2>/dev/null";
    if (std::system(lock.c_str()) != 0) GTEST_SKIP() << "this file system cannot make a file immutable";
    const std::string before = ReadBytes(db);
    const Outcome run = RunGame(data);
    std::system(("chattr -i \"" + db.string() + "\"").c_str());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Has(run.output, "progress could not be saved")) << run.output;
    EXPECT_EQ(ReadBytes(db), before);
    EXPECT_FALSE(fs::exists(data / "preferences.db.corrupt-1"));
    const Outcome next = RunGame(data);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(Entries(db)["SETTINGS_SAVE"], kSettings);
}

// A data folder that cannot be a folder is refused before anything starts, as a bad argument.
TEST_F(HostileDataFolderTest, ADataFolderThatIsAFileIsRefused) {
    const fs::path data = root_ / "a-file";
    WriteBytes(data, "not a folder");
    const Outcome run = RunGame(data);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(Has(run.output, "vexa: no data folder: ")) << run.output;
    EXPECT_EQ(ReadBytes(data), "not a folder");
}

// Records the game cannot read are kept under a backup key; every other record is kept as it was.
TEST_F(HostileDataFolderTest, ARecordThatCannotBeReadIsKeptAsideAndTheOthersAreKept) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "this is not JSON {"},
        {"deeply nested", std::string(100'000, '[') + std::string(100'000, ']')},
        {"huge and broken", "{\"_playTime\": 1, \"_filler\": \"" + std::string(4'000'000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = PlayedFolder(c.name);
        const fs::path db = data / "preferences.db";
        SetRecord(db, "GENERAL_SAVE", c.text);

        const Outcome run = RunGame(data);
        EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
        EXPECT_TRUE(Has(run.output, "GENERAL_SAVE_UNREADABLE")) << run.output.substr(0, 2000);
        auto entries = Entries(db);
        EXPECT_EQ(entries["GENERAL_SAVE_UNREADABLE"], c.text);
        EXPECT_EQ(entries["SETTINGS_SAVE"], kSettings);
    }
}

// A version record holding a number no double holds used to stop every start in the start-up scene.
TEST_F(HostileDataFolderTest, AnUnreadableVersionRecordIsKeptAsideAndTheGameStarts) {
    const fs::path data = PlayedFolder("version");
    const fs::path db = data / "preferences.db";
    const std::string broken = R"({"firstVersion":1e309,"highestVersion":"0.1.0","previousVersion":"0.1.0"})";
    SetRecord(db, "VERSIONEER_VERSION_DATA_STORE", broken);
    const Outcome run = RunGame(data, 120);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "scene __GameManager loaded")) << run.output;
    auto entries = Entries(db);
    EXPECT_EQ(entries["VERSIONEER_VERSION_DATA_STORE_UNREADABLE"], broken);
    // The game scene saves on quit and counts the seconds played into the record; the rest of it is kept.
    EXPECT_EQ(entries["GENERAL_SAVE"].substr(0, kGeneral.size() - 3), kGeneral.substr(0, kGeneral.size() - 3));
    EXPECT_GE(std::stol(entries["GENERAL_SAVE"].substr(entries["GENERAL_SAVE"].rfind(':') + 1)), 12345);
}

// A record that reads but is far larger than any the game writes still reads, and nothing else is lost.
TEST_F(HostileDataFolderTest, AHugeRecordThatReadsIsKept) {
    const fs::path data = PlayedFolder("huge");
    const fs::path db = data / "preferences.db";
    SetRecord(
        db, "GENERAL_SAVE",
        R"({"_appRated":true,"_introShown":true,"_playTime":12345,"_unknown":")" + std::string(4'000'000, 'x') + "\"}");
    const Outcome run = RunGame(data);
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    auto entries = Entries(db);
    EXPECT_TRUE(Has(entries["GENERAL_SAVE"], "\"_playTime\":12345")) << entries["GENERAL_SAVE"].substr(0, 200);
    EXPECT_EQ(entries["SETTINGS_SAVE"], kSettings);
    EXPECT_EQ(entries.count("GENERAL_SAVE_UNREADABLE"), 0u);
}

}  // namespace
