// Prepared progress for a new data folder: the records of a file in the dump's form are stored as they were printed,
// every one or none, and never over a folder that already holds progress.
#include "app/RecordLoad.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/RecordDump.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PreferenceChanges.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace {

using engine::SqlitePreferenceStore;
using vexa::CommandLine;
using vexa::RecordLoad;

TEST(RecordLoadTest, WhatTheDumpEscapedReadsBackAsItWas) {
    const std::string texts[] = {"", R"({"_introShown":true})", "two\nlines\r\\ and \x01\x7f", "a\tkey", "caf\xc3\xa9"};
    for (const std::string& text : texts) {
        // With the one-letter key, Line gives "k", a tab and the escaped value, so substr(2)
        // leaves the value alone.
        const std::string line = vexa::RecordDump::Line("k", std::string(text));
        auto back = RecordLoad::Unescape(line.substr(2));
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(*back, text) << line;
    }
    // In turn: a backslash with nothing after it, a letter that is no escape, \x with one hex
    // digit where Line writes two, and \x followed by g, which is no hex digit.
    for (const char* bad : {"ends with \\", "\\q", "\\x4", "\\xg0"})
        EXPECT_FALSE(RecordLoad::Unescape(bad)) << bad;
}

class RecordLoadRunTest : public ::testing::Test {
protected:
    std::filesystem::path Store() const { return data_ / SqlitePreferenceStore::kFileName; }
    int Load(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the whole text is written out
        // before Run opens the file. Opening truncates, so nothing of an earlier Load's records
        // stays.
        std::ofstream(records_ / "records.txt", std::ios::binary) << text;
        out_.str("");
        err_.str("");
        CommandLine options;
        options.loadRecords = records_ / "records.txt";
        options.dataDir = data_;
        return RecordLoad::Run(options, out_, err_);
    }
    // Reads the store back through RecordDump into streams of its own, so out_ and err_ still hold
    // what the last Load said.
    std::string Dump() {
        std::ostringstream out, err;
        CommandLine options;
        options.dumpRecords = true;
        options.dataDir = data_;
        EXPECT_EQ(vexa::RecordDump::Run(options, out, err), 0) << err.str();
        return out.str();
    }

    vexa::test::TempFolder records_;
    vexa::test::TempFolder folder_;
    // The fixture does not create this folder, so the first Load meets a data folder that is not
    // there yet. It is initialised from folder_ and has to stay declared after it.
    std::filesystem::path data_ = folder_ / "data";
    std::ostringstream out_, err_;
};

TEST_F(RecordLoadRunTest, ANewFolderHoldsEveryRecordOfTheFileAsTheDumpPrintsIt) {
    const std::string records = "GENERAL_SAVE\t{\"_introShown\":true}\nnote\tline one\\nline two\n";
    // The comment line and the blank line store nothing. `records` is already in key order, G
    // before n, because the dump prints in that order and the texts are compared whole.
    ASSERT_EQ(Load("# prepared progress\n\n" + records), 0) << err_.str();
    EXPECT_EQ(Dump(), records);
}

TEST_F(RecordLoadRunTest, AFolderWithProgressIsLeftAsItWas) {
    ASSERT_EQ(Load("GENERAL_SAVE\t{\"_introShown\":false}\n"), 0) << err_.str();
    const std::string before = engine::ReadFile(Store()).value();
    // The value differs from the stored one, so an overwrite would show in the store's bytes.
    EXPECT_EQ(Load("GENERAL_SAVE\t{\"_introShown\":true}\n"), 1);
    EXPECT_NE(err_.str().find("already holds saved progress"), std::string::npos) << err_.str();
    EXPECT_EQ(engine::ReadFile(Store()).value(), before);
}

TEST_F(RecordLoadRunTest, AFileWithALineThatDoesNotReadStoresNothing) {
    struct Case {
        const char* text;
        const char* said;
    } cases[] = {
        {"GENERAL_SAVE\t{}\nno tab here\n", "records.txt:2: no tab after the key"},
        {"\t{}\n", "records.txt:1: the key is empty"},
        {"A\tok\nB\tbad \\q\n", "records.txt:2: unknown escape \\q"},
    };
    // The first and third texts have a good line before the bad one: a load that stored records
    // while reading would leave a store behind.
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.text), 2) << c.text;
        EXPECT_NE(err_.str().find(c.said), std::string::npos) << err_.str();
        EXPECT_FALSE(std::filesystem::exists(Store())) << c.text;
    }
    CommandLine options;
    options.loadRecords = records_.path();
    options.dataDir = data_;
    EXPECT_EQ(RecordLoad::Run(options, out_, err_), 2) << "a folder is no file of records";
}

TEST(RecordLoadCommandLineTest, TakesOnlyADataFolderBeside) {
    auto plain = CommandLine::Parse({"--load-records", "r.txt", "--data-dir", "d"});
    ASSERT_TRUE(plain) << plain.error().message;
    EXPECT_EQ(plain->loadRecords, std::filesystem::path("r.txt"));
    EXPECT_FALSE(CommandLine::Parse({"--load-records"}));
    // Both options are complete here and on the next line; it is the pairing that is refused.
    EXPECT_FALSE(CommandLine::Parse({"--load-records", "r.txt", "--input", "walk.txt"}));
    EXPECT_FALSE(CommandLine::Parse({"--load-records", "r.txt", "--dump-records"}));
}

}  // namespace
