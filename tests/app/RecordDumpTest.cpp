#include "app/RecordDump.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/PreferenceChanges.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

using engine::PreferenceValue;
using engine::SqlitePreferenceStore;
using vexa::CommandLine;
using vexa::RecordDump;

TEST(RecordDumpTest, ALineIsOneRecordWhateverItHolds) {
    struct Case {
        std::string key;
        PreferenceValue value;
        std::string line;
    } cases[] = {
        {"GENERAL_SAVE", std::string(R"({"_introShown":true})"), "GENERAL_SAVE\t{\"_introShown\":true}"},
        {"count", -42, "count\t-42"},
        {"volume", 0.1f, "volume\t0.1"},
        {"nan", std::numeric_limits<float>::quiet_NaN(), "nan\tnan"},
        {"empty", std::string(), "empty\t"},
        {"a\tkey", std::string("two\nlines\r\\ and \x01\x7f"), "a\\tkey\ttwo\\nlines\\r\\\\ and \\x01\\x7f"},
        {"utf8", std::string("caf\xc3\xa9"), "utf8\tcaf\xc3\xa9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordDump::Line(c.key, c.value), c.line);
}

class RecordDumpRunTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / SqlitePreferenceStore::kFileName; }
    int Dump() {
        out_.str("");
        err_.str("");
        CommandLine options;
        options.dumpRecords = true;
        options.dataDir = folder_.path();
        return RecordDump::Run(options, out_, err_);
    }

    vexa::test::TempFolder folder_;
    std::ostringstream out_, err_;
};

// The game's store as a running game leaves it between saves: its connection open, the last flush still in the
// write-ahead log and a record far longer than a page. The print has every record in key order and the store's bytes
// are as they were.
TEST_F(RecordDumpRunTest, PrintsEveryStoredRecordInKeyOrderAndChangesNothing) {
    auto running = std::make_unique<SqlitePreferenceStore>(File());
    SqlitePreferenceStore& game = *running;
    ASSERT_TRUE(game.Load());
    engine::PreferenceChanges first;
    first.Set("b", std::string(100'000, 'x'));
    first.Set("a", 1);
    ASSERT_TRUE(game.Apply(first));
    engine::PreferenceChanges second;
    second.Set("c", 2.5f);
    second.Set("B", std::string("upper case sorts first"));
    ASSERT_TRUE(game.Apply(second));
    std::filesystem::path log = File();
    log += "-wal";
    const std::string fileBefore = engine::ReadFile(File()).value();
    const std::string logBefore = engine::ReadFile(log).value();

    const std::string expected = "B\tupper case sorts first\na\t1\nb\t" + std::string(100'000, 'x') + "\nc\t2.5\n";
    ASSERT_EQ(Dump(), 0) << err_.str();
    EXPECT_EQ(out_.str(), expected);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(engine::ReadFile(File()).value(), fileBefore);
    EXPECT_EQ(engine::ReadFile(log).value(), logBefore);

    // Once the game has closed its store in order, the file is all there is, and all there stays.
    running.reset();
    const std::string closed = engine::ReadFile(File()).value();
    ASSERT_EQ(Dump(), 0) << err_.str();
    EXPECT_EQ(out_.str(), expected);
    EXPECT_EQ(engine::ReadFile(File()).value(), closed);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{SqlitePreferenceStore::kFileName});
}

// What the game would move aside and replace, or make, the print leaves alone, and says why it printed nothing.
TEST_F(RecordDumpRunTest, AStoreThatIsNotThereOrCannotBeReadEndsWithOneAndIsLeftAlone) {
    EXPECT_EQ(Dump(), 1);
    EXPECT_NE(err_.str().find("no saved progress in " + folder_.path().string()), std::string::npos) << err_.str();

    ASSERT_TRUE(engine::WriteFileAtomic(File(), "level=3\n"));
    EXPECT_EQ(Dump(), 1);
    EXPECT_NE(err_.str().find("the records cannot be read: Could not open preferences file"), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find("nothing was changed"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(engine::ReadFile(File()).value(), "level=3\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);

    // A folder that is not there is not made.
    CommandLine options;
    options.dumpRecords = true;
    options.dataDir = folder_ / "none";
    EXPECT_EQ(RecordDump::Run(options, out_, err_), 1);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "none"));
    options.dataDir = File();
    EXPECT_EQ(RecordDump::Run(options, out_, err_), 2) << "a data folder that is a file is a bad argument";
}

// A game playing on the folder holds it: the print waits for it as the game waits for another copy, then gives up.
TEST_F(RecordDumpRunTest, AFolderAGameHoldsIsLockedAndSaysSo) {
    SqlitePreferenceStore game(File());
    ASSERT_TRUE(game.Load());
    auto held = engine::DataFolderLock::Acquire(folder_.path(), engine::DataFolderLock::Kind::Exclusive, 0);
    ASSERT_TRUE(held);
    EXPECT_EQ(Dump(), 1);
    EXPECT_NE(err_.str().find("is in use by another copy of the game"), std::string::npos) << err_.str();
}

}  // namespace
