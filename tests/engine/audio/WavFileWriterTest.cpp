/*
 * Drives the WAV writer through its life: Create checks the place and the format, Append takes
 * interleaved float samples, and Finish puts the completed file under its name. Until then the
 * samples sit in a hidden file in the same folder, so the tests look both at the bytes of the
 * finished file and at what else the folder holds. They cover a mix read back through AudioClip,
 * the header and the rounding of samples, a size limit, refused places and formats, failed writes,
 * and a name taken before or during the run.
 */
#include "engine/audio/WavFileWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <span>

#include "engine/prefs/AtomicFile.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SoundLevels.h"
#include "tests/engine/prefs/TempFolder.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using engine::WavFileWriter;

class WavFileWriterTest : public AudioFixture {
protected:
    // A failed Create is reported here and gives null, so callers check the pointer before going
    // on.
    std::unique_ptr<WavFileWriter> Writer(const std::filesystem::path& path) {
        auto writer = WavFileWriter::Create(path, AudioOutput::kSampleRate, AudioOutput::kChannels);
        EXPECT_TRUE(writer) << writer.error().message;
        return writer ? std::move(*writer) : nullptr;
    }
    // What the folder holds besides `keep`: a hidden file left over would show here.
    std::vector<std::string> Others(const std::string& keep = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            if (entry.path().filename() != keep) names.push_back(entry.path().filename().string());
        return names;
    }
    // Copies the bytes out because a field inside a string need not be aligned for its type. The
    // value is read in the host's byte order, which matches the file's little-endian fields on a
    // little-endian machine.
    static std::uint32_t U32(const std::string& bytes, size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    static std::uint16_t U16(const std::string& bytes, size_t at) {
        std::uint16_t v = 0;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    }

    TempFolder folder_;
    // Keeps the whole mix, since the capture is emptied after each frame and could not be compared
    // at the end.
    std::vector<float> rendered_;
};

TEST_F(WavFileWriterTest, ARenderedMixReadsBackAtItsLevelsThroughAStandardDecoder) {
    // Two tones on two sources, rendered and handed over a frame at a time as the game does.
    Source(Sine(440.0f, AudioOutput::kSampleRate, 0.3f))->Play();
    // Half as many samples, so this tone ends at sample 24000, half a second in.
    Source(Sine(3000.0f, AudioOutput::kSampleRate / 2, 0.1f))->Play();
    auto writer = Writer(folder_ / "mix.wav");
    ASSERT_NE(writer, nullptr);
    for (int frame = 0; frame < 60; ++frame) {
        AudioOutput::Render(800);
        writer->Append(Out());
        rendered_.insert(rendered_.end(), Out().begin(), Out().end());
        // Without this the next Append would be given the earlier frames again.
        AudioOutput::ClearCaptured();
    }
    // 60 frames of 800 samples make 48000.
    EXPECT_EQ(writer->framesWritten(), AudioOutput::kSampleRate);
    ASSERT_TRUE(writer->Finish());

    auto clip = engine::AudioClip::Load((folder_ / "mix.wav").string());
    ASSERT_TRUE(clip) << clip.error().message;
    EXPECT_EQ((*clip)->channels(), AudioOutput::kChannels);
    EXPECT_EQ((*clip)->frequency(), AudioOutput::kSampleRate);
    ASSERT_EQ((*clip)->samples(), AudioOutput::kSampleRate);
    // SoundLevels keeps a reference to the samples, so rendered_ and the clip have to outlive
    // these two.
    const SoundLevels heard{rendered_}, read{(*clip)->data()};
    ASSERT_GT(heard.Rms(0.0, 1.0), 0.05) << "the mix itself must sound for the comparison to mean anything";
    float worst = 0.0f;
    for (size_t i = 0; i < rendered_.size(); ++i)
        worst = std::max(worst, std::abs(rendered_[i] - (*clip)->data()[i]));
    EXPECT_LE(worst, 1.0f / 32767.0f) << "each sample within one step of 16 bits";
    struct Stretch {
        double from, to;
    };
    // The windows meet at 0.5 s, where the high tone stops, so neither one mixes its sounding and
    // silent parts.
    for (const Stretch s : {Stretch{0.0, 0.5}, Stretch{0.5, 1.0}}) {
        EXPECT_NEAR(read.Rms(s.from, s.to), heard.Rms(s.from, s.to), 1e-4);
        for (const double hz : {440.0, 3000.0})
            EXPECT_NEAR(read.Tone(hz, s.from, s.to), heard.Tone(hz, s.from, s.to), 1e-3) << hz << " Hz at " << s.from;
    }
    // The high tone ended half way.
    EXPECT_GT(read.Tone(3000.0, 0.0, 0.5), 0.02);
    EXPECT_LT(read.Tone(3000.0, 0.5, 1.0), 0.002);
    EXPECT_EQ(Others("mix.wav"), std::vector<std::string>{});
}

TEST_F(WavFileWriterTest, TheHeaderDescribesSixteenBitPcmAndSamplesAreClippedAndRounded) {
    auto writer = Writer(folder_ / "edge.wav");
    ASSERT_NE(writer, nullptr);
    const float in[] = {1.5f, -2.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f, -0.25f, 1.0f, -1.0f, 1e-6f};
    // Values are clipped to [-1, 1], scaled by 32767 and rounded: 0.5 gives 16383.5, written as
    // 16384, and -0.25 gives -8191.75, written as -8192. The negative limit is -32767, not -32768,
    // and NaN becomes 0.
    const std::int16_t expected[] = {32767, -32767, 0, 16384, -8192, 32767, -32767, 0};
    writer->Append(in);
    // An odd last sample: its frame is completed with silence.
    writer->Append(std::span<const float>(in, 1));
    ASSERT_TRUE(writer->Finish());
    const std::string bytes = engine::ReadFile(folder_ / "edge.wav").value_or("");
    // Eight samples, one more and its padding make ten, of two bytes each, after a 44-byte header.
    ASSERT_EQ(bytes.size(), 44u + 10u * 2u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, so a file of 64 bytes says 56.
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1u);  // PCM
    EXPECT_EQ(U16(bytes, 22), 2u);
    EXPECT_EQ(U32(bytes, 24), 48000u);
    // Bytes a second: 48000 frames of 4 bytes, which is two channels of two bytes.
    EXPECT_EQ(U32(bytes, 28), 48000u * 4u);
    EXPECT_EQ(U16(bytes, 32), 4u);
    EXPECT_EQ(U16(bytes, 34), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(U32(bytes, 40), 20u);
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 2 * i)), expected[i]) << "sample " << i;
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 16)), 32767);
    // The silence that completes the last frame.
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 18)), 0);
}

TEST_F(WavFileWriterTest, UnfinishedOrFailedTheFileIsAbsentAndAnOlderOneKept) {
    ASSERT_TRUE(engine::WriteFileAtomic(folder_ / "kept.wav", "older"));
    const std::vector<float> second(2 * 48000, 0.25f);
    {
        // The inner block ends the writer's life without Finish, so its destructor is what has to
        // remove the hidden file.
        auto dropped = Writer(folder_ / "dropped.wav");
        ASSERT_NE(dropped, nullptr);
        dropped->Append(second);
        EXPECT_EQ(Others("kept.wav").size(), 1u) << "the samples go to a hidden file meanwhile";
    }
    EXPECT_EQ(Others("kept.wav"), std::vector<std::string>{}) << "a writer dropped unfinished leaves nothing";

    auto failing = Writer(folder_ / "kept.wav");
    ASSERT_NE(failing, nullptr);
    // Armed on the class rather than on this writer, and after Create, so that the Append below is
    // what meets it.
    WavFileWriter::FailNextWriteForTests();
    failing->Append(second);
    // The failure lasts: a further Append does not clear it, and Finish still reports it.
    failing->Append(second);
    auto finished = failing->Finish();
    ASSERT_FALSE(finished);
    EXPECT_NE(finished.error().message.find("kept.wav"), std::string::npos) << finished.error().message;
    EXPECT_NE(finished.error().message.find("No space left"), std::string::npos) << finished.error().message;
    EXPECT_EQ(engine::ReadFile(folder_ / "kept.wav").value_or(""), "older");
    EXPECT_EQ(Others("kept.wav"), std::vector<std::string>{});
    EXPECT_FALSE(failing->Finish()) << "finishing twice is refused";
}

TEST_F(WavFileWriterTest, AFullFileKeepsTheFramesThatFitAndIsStillWritten) {
    // Room for 3 frames of 4 bytes (and a byte to spare), filled by a run that goes on.
    auto writer = WavFileWriter::Create(folder_ / "full.wav", 48000, 2, 13);
    ASSERT_TRUE(writer) << writer.error().message;
    // Two stereo frames, 8 bytes once written.
    const float frames[] = {0.5f, -0.5f, 0.25f, -0.25f};
    (*writer)->Append(frames);
    // 8 of the 13 bytes are used, and a third frame still fits.
    EXPECT_FALSE((*writer)->full());
    (*writer)->Append(frames);
    (*writer)->Append(frames);
    EXPECT_TRUE((*writer)->full());
    // 13 / 4 leaves room for 3 whole frames, so the second call adds one of its two and the third
    // call adds none.
    EXPECT_EQ((*writer)->framesWritten(), 3);
    ASSERT_TRUE((*writer)->Finish());
    const std::string bytes = engine::ReadFile(folder_ / "full.wav").value_or("");
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(U32(bytes, 40), 12u);
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 8)), 16384) << "the third frame is the second call's first";
}

TEST_F(WavFileWriterTest, APlaceOrFormatThatCannotTakeTheFileIsRefusedCreatingNothing) {
    std::filesystem::create_directories(folder_ / "sub");
    struct Bad {
        std::filesystem::path path;
        int rate, channels;
        const char* says;
    } cases[] = {
        {folder_ / "missing" / "x.wav", 48000, 2, "No such file or directory"},
        {folder_ / "sub", 48000, 2, "it is a folder"},
        {folder_ / "sub" / "", 48000, 2, "no file name"},
        {"", 48000, 2, "no file name"},
        {folder_ / "x.wav", 0, 2, "cannot hold"},
        {folder_ / "x.wav", 48000, 0, "cannot hold"},
    };
    // The expected text is matched as a part of the message, so the wording around it is free to
    // change.
    for (const Bad& c : cases) {
        auto writer = WavFileWriter::Create(c.path, c.rate, c.channels);
        ASSERT_FALSE(writer) << c.path;
        EXPECT_NE(writer.error().message.find(c.says), std::string::npos) << writer.error().message;
    }
    EXPECT_EQ(Others("sub"), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "sub"));
}

// The finished file is renamed over its name, which would replace whatever stands there: a device node (as root,
// /dev/null itself), a FIFO or a link is refused before anything is made, and the thing is left as it was.
TEST_F(WavFileWriterTest, ANameTakenByAnythingButARegularFileIsRefusedAndLeftAsItWas) {
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    ASSERT_TRUE(engine::WriteFileAtomic(folder_ / "older.wav", "older"));
    // The link points at a regular file and is refused all the same: the check looks at the name
    // itself and does not follow it.
    std::filesystem::create_symlink(folder_ / "older.wav", folder_ / "link.wav");
    for (const std::filesystem::path& path :
         {std::filesystem::path("/dev/null"), folder_ / "fifo", folder_ / "link.wav"}) {
        auto writer = WavFileWriter::Create(path, AudioOutput::kSampleRate, AudioOutput::kChannels);
        ASSERT_FALSE(writer) << path;
        EXPECT_NE(writer.error().message.find("is not a regular file"), std::string::npos) << writer.error().message;
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "fifo"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "link.wav"));
    // Shows that the link's target was not written through the link.
    EXPECT_EQ(engine::ReadFile(folder_ / "older.wav").value_or(""), "older");
    std::vector<std::string> left = Others();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"fifo", "link.wav", "older.wav"})) << "no hidden file was made";

    // A regular file of that name is what a sound file replaces.
    auto over = Writer(folder_ / "older.wav");
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->Finish());
    // Nothing was appended, so the file is a bare header.
    EXPECT_EQ(std::filesystem::file_size(folder_ / "older.wav"), 44u);
}

// The name can be taken while the run plays: the finished file then goes nowhere rather than over it.
TEST_F(WavFileWriterTest, ANameTakenDuringTheRunIsNotReplaced) {
    auto writer = Writer(folder_ / "run.wav");
    ASSERT_NE(writer, nullptr);
    const std::vector<float> frame(1600, 0.25f);
    writer->Append(frame);
    // Create has already accepted the name by now, so Finish has to look at it again before it
    // puts the file there.
    ASSERT_EQ(::mkfifo((folder_ / "run.wav").c_str(), 0600), 0);
    auto finished = writer->Finish();
    ASSERT_FALSE(finished);
    EXPECT_NE(finished.error().message.find("is not a regular file"), std::string::npos) << finished.error().message;
    EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "run.wav"));
    EXPECT_EQ(Others(), std::vector<std::string>{"run.wav"}) << "the hidden file is removed";
}

// A failed write is known at once, so a run can end there instead of playing on into a file it cannot finish.
TEST_F(WavFileWriterTest, AFailedWriteShowsAtOnce) {
    auto writer = Writer(folder_ / "run.wav");
    ASSERT_NE(writer, nullptr);
    // 32768 samples are 65536 bytes as 16-bit values. The failure has to show up inside Append, as
    // failed() is read before Finish.
    const std::vector<float> block(32768, 0.25f);
    writer->Append(block);
    EXPECT_FALSE(writer->failed());
    // Armed after a good block, so the failure belongs to the second one.
    WavFileWriter::FailNextWriteForTests();
    writer->Append(block);
    EXPECT_TRUE(writer->failed());
    EXPECT_FALSE(writer->Finish());
}

}  // namespace
}  // namespace vexa::test
