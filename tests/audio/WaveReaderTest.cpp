/*
 * Builds WAV files byte by byte in memory and checks what the Reader makes of them. The small
 * builders nest: integers go into chunks, chunks into a RIFF file, and labels into a LIST chunk,
 * so a test can damage one size or cut the result at a known offset. Most tests pass the bytes
 * through a string stream; the one on file extensions writes real files. Damaged input is expected
 * to give partial metadata with complete set to false, not a failure.
 */
#include "audio/Wave/Reader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using Bytes = std::string;

// Low byte first, as RIFF stores numbers; bits above the lowest 16 are dropped, so 0x0201 becomes
// the bytes 01 02.
Bytes U16(std::uint32_t v) {
    return Bytes{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
// The low half goes first, so 0x01020304 is written as 04 03 02 01.
Bytes U32(std::uint32_t v) {
    return U16(v & 0xFFFF) + U16(v >> 16);
}
// A chunk with its header and, for an odd size, its pad byte.
Bytes Chunk(const Bytes& id, const Bytes& content) {
    // The size field counts the content alone, neither the eight header bytes nor the pad byte.
    // Content of 7 bytes is declared as 7 but takes up 16 bytes in the file.
    Bytes out = id + U32(static_cast<std::uint32_t>(content.size())) + content;
    if (content.size() % 2 == 1) out += '\0';
    return out;
}
Bytes Riff(const Bytes& chunks) {
    // The 4 added to the size is the "WAVE" form type, which RIFF counts as part of its content.
    return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}
Bytes Fmt(std::uint32_t compression, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
    // Bytes for one sample across all channels: 2 channels of 16 bits give 4. Expected sample
    // counts are the data size divided by this.
    const std::uint32_t align = channels * bits / 8;
    return Chunk("fmt ", U16(compression) + U16(channels) + U32(rate) + U32(rate * align) + U16(align) + U16(bits));
}
Bytes Data(std::uint32_t bytes) {
    return Chunk("data", Bytes(bytes, '\0'));
}
// The declared count is separate from the records really written, so a test can make the header
// lie. Record i gets ID 10 + i and position 1000 * (i + 1), which makes it plain later whether a
// label replaced the ID.
Bytes Cues(std::uint32_t declared, int records) {
    Bytes content = U32(declared);
    for (int i = 0; i < records; ++i)
        content += U32(10 + i) + U32(1000 * (i + 1)) + "data" + U32(0) + U32(0) + U32(0);
    return Chunk("cue ", content);
}
// The closing zero counts towards the size, so "Loop" gives 4 + 4 + 1 = 9 bytes and a pad byte,
// while "End" gives an even 8 and none.
Bytes Label(std::uint32_t cue, const Bytes& text) {
    return Chunk("labl", U32(cue) + text + '\0');
}
Bytes Adtl(const Bytes& subChunks) {
    return Chunk("LIST", "adtl" + subChunks);
}

Metadata Read(const Bytes& file) {
    std::istringstream in(file);
    return Reader::ReadMetadata(in, "music.wav");
}

// Cues without a label show up as empty strings, so {""} means one unlabelled cue and {} means no
// cues at all.
std::vector<std::string> Names(const Metadata& m) {
    std::vector<std::string> names;
    if (m.cues.has_value()) {
        for (const auto& c : *m.cues)
            names.push_back(c.name);
    }
    return names;
}

class WaveReaderTest : public EngineFixture {};

TEST_F(WaveReaderTest, TheFormatGivesTheSampleCountAndDuration) {
    const Metadata m = Read(Riff(Fmt(1, 2, 44100, 16) + Data(4 * 44100)));
    EXPECT_TRUE(m.complete) << m.problem;
    EXPECT_EQ(m.riffTypeID, "WAVE");
    EXPECT_EQ(m.channelCount, 2u);
    EXPECT_EQ(m.sampleRate, 44100u);
    EXPECT_EQ(m.blockAlign, 4u);
    EXPECT_EQ(m.sampleCount, 44100u);
    EXPECT_FLOAT_EQ(m.duration, 1.0f);
    // The sum is "WAVE" (4), the whole fmt chunk (8 + 16), the data header (8), the samples, and
    // last the RIFF id and size (8).
    EXPECT_EQ(m.fileBytes, 4 + 24 + 8 + 4 * 44100 + 8u);
}

// Every row is a whole file; what must hold is whether it reads as complete and which labels land where.
TEST_F(WaveReaderTest, FilesGoodAndDamagedReadAsFarAsTheyHoldAndSaySoWhenTheyDoNot) {
    // Label ids 7, 8 and 9 match none of the cue ids 10, 11 and 12 on purpose: the names can only
    // land by order. The note between two labels must not use up a cue.
    const Bytes good =
        Riff(Fmt(1, 1, 48000, 16) + Cues(3, 3) +
             Adtl(Label(7, "Intro") + Chunk("note", U32(1) + "x") + Label(8, "Loop") + Label(9, "End")) + Data(200));
    struct Case {
        const char* what;
        Bytes file;
        bool complete;
        std::vector<std::string> names;
        std::uint32_t sampleCount;
    };
    // Sample counts come from the declared data size, not from the bytes present: the file cut 50
    // bytes short still gives 200 / 2 = 100, and a declared 0xFFFFFFFF gives 0x7FFFFFFF. The cut
    // inside a header keeps 39 bytes: 12 of RIFF header, 24 of fmt and 3 of the next chunk's id.
    // In the INFO row the bytes "labl" must not be read as a label, since a label without a cue
    // would make the file incomplete.
    const Case cases[] = {
        {"good, with a text sub-chunk between labels", good, true, {"Intro", "Loop", "End"}, 100},
        {"an odd custom chunk before the data",
         Riff(Fmt(1, 1, 48000, 16) + Chunk("junk", "1234567") + Data(20)),
         true,
         {},
         10},
        {"an INFO list is skipped",
         Riff(Fmt(1, 1, 48000, 16) + Chunk("LIST", "INFOlabl" + U32(4) + "abcd") + Data(20)),
         true,
         {},
         10},
        {"truncated inside the data", good.substr(0, good.size() - 50), false, {"Intro", "Loop", "End"}, 100},
        {"truncated inside a header", good.substr(0, 4 + 4 + 4 + 24 + 3), false, {}, 0},
        {"more labels than cues",
         Riff(Fmt(1, 1, 48000, 16) + Cues(1, 1) + Adtl(Label(1, "A") + Label(2, "B")) + Data(20)),
         false,
         {"A"},
         10},
        {"a huge cue count", Riff(Fmt(1, 1, 48000, 16) + Cues(0xFFFFFFFFu, 2) + Data(20)), false, {"", ""}, 10},
        {"a label list shorter than its form type",
         Riff(Fmt(1, 1, 48000, 16) + Cues(1, 1) + Chunk("LIST", "ad") + Data(20)),
         true,
         {""},
         10},
        {"a label longer than the file",
         Riff(Fmt(1, 1, 48000, 16) + Cues(1, 1)) + "LIST" + U32(40) + "adtl" + "labl" + U32(0xFFFFFFF0u) + U32(1) +
             "Loop",
         false,
         {"Loop"},
         0},
        {"a chunk size past the end",
         Riff(Fmt(1, 1, 48000, 16)) + "data" + U32(0xFFFFFFFFu) + "abcd",
         false,
         {},
         0x7FFFFFFFu},
    };
    for (const Case& c : cases) {
        const Metadata m = Read(c.file);
        EXPECT_EQ(m.complete, c.complete) << c.what << ": " << m.problem;
        EXPECT_EQ(Names(m), c.names) << c.what;
        EXPECT_EQ(m.sampleCount, c.sampleCount) << c.what;
    }
}

// There is no data chunk here, which is why the text expects a duration and a sample count of
// zero.
TEST_F(WaveReaderTest, LabelsFillTheCuesInFileOrderAndTakeTheirIds) {
    const Metadata m = Read(Riff(Fmt(1, 1, 48000, 16) + Cues(2, 2) + Adtl(Label(42, "Loop") + Label(43, "End"))));
    ASSERT_TRUE(m.cues.has_value());
    // Cues wrote ID 10 for this record; the label's 42 has replaced it, while the position stays
    // as the cue chunk gave it.
    EXPECT_EQ((*m.cues)[0].ID, 42u);
    EXPECT_EQ((*m.cues)[0].name, "Loop") << "the odd label's pad byte is skipped";
    EXPECT_EQ((*m.cues)[1].position, 2000u);
    // The bytes of "data" read as a little-endian number: 64 61 74 61 becomes 0x61746164, printed
    // below in decimal as 1635017060.
    EXPECT_EQ((*m.cues)[1].dataChunkID, 0x61746164u);
    EXPECT_EQ(m.GetAllMetadataAsString(),
              "music.wav\nDuration: 0 s\nSize: " + std::to_string(m.fileBytes) +
                  "\nRiff type ID: WAVE\nCompression code: 1\nChannel count: 1\nSample rate: 48000\n"
                  "Avg bytes per sec: 96000\nBlock align: 2\nBitrate: 16\nSample count: 0\nCues:\n"
                  " - ID: 42 - Name: Loop - Position: 1000 - dataChunkID: 1635017060\n"
                  " - ID: 43 - Name: End - Position: 2000 - dataChunkID: 1635017060\n");
}

TEST_F(WaveReaderTest, AFileWithoutCuesEndsItsTextWithNoCues) {
    const std::string text = Read(Riff(Fmt(1, 1, 48000, 16) + Data(2))).GetAllMetadataAsString();
    EXPECT_TRUE(text.ends_with("Sample count: 1\nNo cues")) << text;
}

TEST_F(WaveReaderTest, AnEndlessRunOfEmptyChunksIsCutOffAndReportedIncomplete) {
    Bytes chunks;
    // Each chunk is well formed and 8 bytes long, so nothing but their number can make this file
    // incomplete.
    for (int i = 0; i < 1100; ++i)
        chunks += Chunk("junk", "");
    const Metadata m = Read(Riff(chunks));
    EXPECT_FALSE(m.complete);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
}

TEST_F(WaveReaderTest, OnlyLowerCaseWavAndBwfFilesAreOpened) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vexa-wave-reader";
    std::filesystem::create_directories(dir);
    const Bytes file = Riff(Fmt(1, 1, 48000, 16) + Data(8));
    for (const char* name : {"a.wav", "a.bwf", "a.WAV"}) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the reader opens the file.
        std::ofstream(dir / name, std::ios::binary) << file;
    }
    EXPECT_TRUE(Reader::GetMetadata((dir / "a.wav").string()).has_value());
    EXPECT_EQ(Reader::GetMetadata((dir / "a.bwf").string())->filename, "a.bwf");
    // The content is the same as in a.wav, so the refusal rests on the extension alone.
    EXPECT_FALSE(Reader::GetMetadata((dir / "a.WAV").string()).has_value());
    EXPECT_FALSE(Reader::GetMetadata((dir / "missing.wav").string()).has_value());
    const auto logged = Logged(engine::LogType::Warning);
    // Exactly two warnings also shows that the two successful reads logged none.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0],
              "Only extensions .wav and .bwf are supported for reading metadata: " + (dir / "a.WAV").string());
    EXPECT_EQ(logged[1], "Couldn't locate file: " + (dir / "missing.wav").string());
    std::filesystem::remove_all(dir);
}

TEST_F(WaveReaderTest, TheEnvelopeIsTheMeanLoudnessOfEqualRunsOf16BitPcm) {
    Bytes samples;
    // Odd samples are negative, so sample i has the absolute value i. A plain signed mean of each
    // run would come out near zero, which tells it apart from a mean of loudness.
    for (int i = 0; i < 1000; ++i)
        samples += U16(static_cast<std::uint16_t>(i % 2 == 0 ? i : -i));
    std::istringstream pcm(Riff(Fmt(1, 1, 48000, 16) + Chunk("data", samples)));
    const auto envelope = Reader::GetDataChunk(pcm, 10);
    ASSERT_TRUE(envelope.has_value());
    ASSERT_EQ(envelope->size(), 10u);
    EXPECT_EQ((*envelope)[0], 49) << "mean of |0..99|, rounded down";
    // The last run holds the absolute values 900 to 999, whose mean 949.5 is rounded down as well.
    EXPECT_EQ((*envelope)[9], 949);
    std::istringstream floats(Riff(Fmt(3, 1, 48000, 32) + Data(400)));
    EXPECT_FALSE(Reader::GetDataChunk(floats, 10).has_value());
    std::istringstream bytes8(Riff(Fmt(1, 1, 48000, 8) + Data(400)));
    EXPECT_FALSE(Reader::GetDataChunk(bytes8, 10).has_value()) << "only 16-bit samples are read";
}

TEST_F(WaveReaderTest, ByteReadersAreLittleEndianAndReadPastTheEndAsFF) {
    std::istringstream in(Bytes{'\x01', '\x02', '\x03', '\xFE', '\xFF', '\x7F'});
    EXPECT_EQ(Reader::GetInt16(in), 0x0201);
    // The bytes 03 FE FF land in the upper three bytes with a zero below, so the sign bit of the
    // 24-bit sample becomes the sign bit of the 32-bit result.
    EXPECT_EQ(Reader::GetInt24(in), static_cast<std::int32_t>(0xFFFE0300u));
    EXPECT_EQ(Reader::GetUInt(in, 2), 0xFF7Fu);  // one byte left, the other past the end
}

}  // namespace
}  // namespace vexa::test
