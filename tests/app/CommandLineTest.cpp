/*
 * Calls CommandLine::Parse directly on lists of arguments, without a program name in front, so no
 * game process is started. A good list is checked by the options it fills in, a bad one by the
 * error it comes back with. Errors are matched by a part of their message, so changing that
 * wording in the parser fails these tests.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using vexa::CommandLine;

TEST(CommandLineTest, ReadsEachOption) {
    auto a = CommandLine::Parse({"--frames", "60", "--data-dir", "/tmp/d", "--content-dir", "c"});
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_EQ(a->frames, 60);
    // An option that is not given stays empty instead of taking a number, so --frames alone leaves
    // the seconds unset.
    EXPECT_FALSE(a->seconds);
    EXPECT_EQ(a->dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(a->contentDir, std::filesystem::path("c"));
    // Needs a list of its own, because --seconds and --frames together are refused.
    auto b = CommandLine::Parse({"--seconds", "2.5"});
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(*b->seconds, 2.5);
    EXPECT_TRUE(CommandLine::Parse({})->frames == std::nullopt);
}

TEST(CommandLineTest, RefusesBadArgumentsWithAClearMessage) {
    // Several rows sit on an edge: "12x" starts with a good number but must be refused whole,
    // "nan" compares false with any bound, and 2e15 is positive and finite yet over the limit of
    // 1e15. In the --data-dir row the next option's name must not be taken as the folder.
    struct Bad {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a positive whole number, got \"0\""},
        {{"--frames", "12x"}, "positive whole number"},
        {{"--seconds", "-1"}, "--seconds needs a positive number"},
        {{"--seconds", "nan"}, "positive number"},
        {{"--seconds", "1e300"}, "--seconds needs a positive number of at most 1e15, got \"1e300\""},
        {{"--seconds", "2e15"}, "at most 1e15"},
        {{"--seconds", "1", "--frames", "2"}, "not both"},
        {{"--data-dir", "--frames"}, "--data-dir needs a value"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file"},
        {{"--dump-records", "--screenshot", "a.png"}, "--dump-records takes only --data-dir"},
        {{"--dump-records", "--window"}, "--dump-records takes only --data-dir"},
    };
    for (auto& c : cases) {
        auto r = CommandLine::Parse(c.args);
        // An accepted row has no error to read, so the test stops here and names the row by its
        // expected message; the rows after it are then not tried.
        ASSERT_FALSE(r) << c.message;
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().message;
    }
}

TEST(CommandLineTest, TakesTheScreenshotFileAndTheWindowBesideTheOtherOptions) {
    auto a = CommandLine::Parse({"--input", "walk.txt", "--screenshot", "out/base.png", "--window", "--frames", "5"});
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_EQ(a->screenshot, std::filesystem::path("out/base.png"));
    EXPECT_TRUE(a->window);
    EXPECT_EQ(a->frames, 5);
    auto plain = CommandLine::Parse({});
    EXPECT_FALSE(plain->screenshot);
    EXPECT_FALSE(plain->window);
}

TEST(CommandLineTest, TakesTheSoundFileBesideTheOtherOptions) {
    auto a = CommandLine::Parse({"--input", "walk.txt", "--audio-out", "out/run.wav", "--frames", "5"});
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_EQ(a->audioOut, std::filesystem::path("out/run.wav"));
    EXPECT_EQ(a->input, std::filesystem::path("walk.txt"));
    EXPECT_FALSE(CommandLine::Parse({})->audioOut);
    // Three ways to lack a file name: nothing follows, an empty string follows, or another option
    // follows. The text looked for ends at "needs a", so it fits whichever noun the message goes
    // on with.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--audio-out"}, {"--audio-out", ""}, {"--audio-out", "--frames", "5"}}) {
        auto r = CommandLine::Parse(bad);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().message.find("--audio-out needs a"), std::string::npos) << r.error().message;
    }
}

TEST(CommandLineTest, TakesVerboseAndThePrintOfTheRecordsWhichTakesOnlyTheDataFolder) {
    auto run = CommandLine::Parse({"--frames", "5", "--verbose"});
    ASSERT_TRUE(run) << run.error().message;
    EXPECT_TRUE(run->verbose);
    EXPECT_FALSE(run->dumpRecords);
    EXPECT_FALSE(CommandLine::Parse({})->verbose);
    auto dump = CommandLine::Parse({"--dump-records", "--data-dir", "/tmp/d"});
    ASSERT_TRUE(dump) << dump.error().message;
    EXPECT_TRUE(dump->dumpRecords);
    EXPECT_EQ(dump->dataDir, std::filesystem::path("/tmp/d"));
    // The last row puts the other option before --dump-records, so the refusal must not depend on
    // the order.
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--dump-records", "--frames", "5"},
                                                {"--dump-records", "--input", "walk.txt"},
                                                {"--audio-out", "x.wav", "--dump-records"}}) {
        auto r = CommandLine::Parse(bad);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().message.find("--dump-records takes only --data-dir"), std::string::npos)
            << r.error().message;
    }
}

}  // namespace
