// Pictures written whole or not at all: read back as written, refused names and folders, and a failed write that
// leaves the older file as it was and no hidden file behind.
#include "engine/gl/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::PngFile;
using engine::PngImage;

class PngFileTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and the test's name keep runs that go on at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() / ("vexa-png-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that ended before TearDown may have left a folder of this name, and its
        // files would upset the counts from FilesIn.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    // Red follows the column and green the row, so swapped axes or flipped rows change the bytes.
    // In a 5 by 3 picture the last pixel is 4 * 40 = 160, 2 * 60 = 120, 4 + 2 = 6, 255.
    static PngImage Gradient(int w, int h) {
        PngImage image{w, h, {}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.rgba.insert(image.rgba.end(),
                                  {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                                   static_cast<std::uint8_t>(x + y), 255});
        return image;
    }
    // The iterator also lists names that start with a dot, so a hidden working file left by a
    // write would be counted.
    int FilesIn() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

TEST_F(PngFileTest, APictureReadsBackAsItWasWrittenRowsFromTheTop) {
    const PngImage image = Gradient(5, 3);
    ASSERT_TRUE(PngFile::Write(dir_ / "a.png", image));
    auto read = PngFile::Read(dir_ / "a.png");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->width, 5);
    EXPECT_EQ(read->height, 3);
    EXPECT_EQ(read->rgba, image.rgba);
    EXPECT_EQ(FilesIn(), 1);
}

TEST_F(PngFileTest, NamesThatCannotTakeAPictureAreRefusedAndLeftAsTheyWere) {
    fs::create_directories(dir_ / "folder");
    // The link's target doesn't exist. A write that followed the link would create elsewhere.png,
    // which is looked for at the end.
    fs::create_symlink(dir_ / "elsewhere.png", dir_ / "link.png");
    struct Case {
        fs::path path;
        const char* why;
    };
    const Case cases[] = {{dir_ / "folder", "it is a folder"},
                          {dir_ / "link.png", "not a regular file"},
                          {dir_ / "missing" / "a.png", "no such folder"},
                          {"", "no file name"}};
    for (const Case& c : cases) {
        auto checked = PngFile::CheckWritable(c.path);
        ASSERT_FALSE(checked) << c.path;
        EXPECT_NE(checked.error().message.find(c.why), std::string::npos) << checked.error().message;
        // Write has to refuse these paths by itself, since a caller may not have asked
        // CheckWritable first.
        EXPECT_FALSE(PngFile::Write(c.path, Gradient(2, 2))) << c.path;
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere.png"));
}

TEST_F(PngFileTest, AFailedWriteLeavesTheOlderPictureAndNoHiddenFile) {
    const fs::path path = dir_ / "shot.png";
    ASSERT_TRUE(PngFile::Write(path, Gradient(4, 4)));
    // The forced failure holds for one write only: the last Write of this test succeeds with
    // nothing reset in between.
    PngFile::FailNextWriteForTests();
    auto failed = PngFile::Write(path, Gradient(6, 2));
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().message.find(path.string()), std::string::npos);
    auto read = PngFile::Read(path);
    ASSERT_TRUE(read);
    // The old picture is 4 wide and the failed one 6, so the width tells which of them is on disk.
    EXPECT_EQ(read->width, 4);
    EXPECT_EQ(FilesIn(), 1);
    ASSERT_TRUE(PngFile::Write(path, Gradient(6, 2)));
    EXPECT_EQ(PngFile::Read(path)->width, 6);
}

TEST_F(PngFileTest, APictureWithoutPixelsOrOfTheWrongLengthIsNotWritten) {
    PngImage empty{0, 0, {}};
    PngImage shortOne = Gradient(3, 3);
    // A 3 by 3 picture needs 3 * 3 * 4 = 36 bytes; this one now has 35.
    shortOne.rgba.pop_back();
    EXPECT_FALSE(PngFile::Write(dir_ / "a.png", empty));
    EXPECT_FALSE(PngFile::Write(dir_ / "a.png", shortOne));
    // The refusal must come before a file is made, or an empty or partial one would be counted
    // here.
    EXPECT_EQ(FilesIn(), 0);
}

TEST_F(PngFileTest, AFileThatIsNotAPictureIsRefusedOnReading) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(dir_ / "a.png") << "not a picture";
    EXPECT_FALSE(PngFile::Read(dir_ / "a.png"));
    EXPECT_FALSE(PngFile::Read(dir_ / "none.png"));
}

}  // namespace
