/*
 * Tests that a file is replaced as a whole or not at all. Files are written into a temporary
 * folder, read back, and the folder is listed to show that nothing else stays behind. Failures are
 * forced at chosen stages of the write, and errors must name the path concerned.
 */
#include "engine/prefs/AtomicFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AtomicWriteFault;
using engine::ReadFile;
using engine::WriteFileAtomic;

using AtomicFileTest = vexa::test::EngineFixture;

// Directory order is unspecified, so compare the result directly only where at most one name is
// expected.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(AtomicFileTest, WritesAndReadsBackExactBytes) {
    vexa::test::TempFolder folder;
    const auto file = folder / "settings.json";
    // The length 8 is needed because the text holds a zero byte, at which a plain literal would
    // end after 3. The short text follows the long one so that a leftover tail would show.
    const std::vector<std::string> contents = {std::string("bin\0ary\xff", 8), "", std::string(200000, 'q'), "short"};
    for (const std::string& bytes : contents) {
        ASSERT_TRUE(WriteFileAtomic(file, bytes));
        EXPECT_EQ(ReadFile(file).value(), bytes);
    }
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"settings.json"});
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
    vexa::test::TempFolder folder;
    const auto file = folder / "settings.json";
    for (AtomicWriteFault fault : {AtomicWriteFault::Write, AtomicWriteFault::Sync, AtomicWriteFault::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        ASSERT_TRUE(WriteFileAtomic(file, "old contents"));
        // Set after the good write and not cleared here: the next round's first write succeeds
        // only if the fault ended with the one it broke.
        engine::SetAtomicWriteFaultForTests(fault);
        auto written = WriteFileAtomic(file, "new contents that never land");
        ASSERT_FALSE(written);
        EXPECT_NE(written.error().message.find(file.string()), std::string::npos) << written.error().message;
        EXPECT_EQ(ReadFile(file).value(), "old contents");
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"settings.json"});  // no temporary file left
    }
}

TEST_F(AtomicFileTest, MissingFilesAndFoldersAreReportedByPath) {
    vexa::test::TempFolder folder;
    const auto inMissingFolder = folder / "missing" / "file.txt";
    auto written = WriteFileAtomic(inMissingFolder, "x");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find(inMissingFolder.string()), std::string::npos);

    const auto missing = folder / "nothing.txt";
    auto read = ReadFile(missing);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find(missing.string()), std::string::npos);

    EXPECT_FALSE(ReadFile(folder.path()));  // a folder is not a file
}

TEST_F(AtomicFileTest, ReplacingKeepsTheFileMode) {
    vexa::test::TempFolder folder;
    const auto file = folder / "private.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "a"));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    ::chmod(file.c_str(), 0600);
    // The replacement must take over 0600; falling back to the 0644 of a new file would open a
    // private file to other users.
    ASSERT_TRUE(WriteFileAtomic(file, "b"));
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
