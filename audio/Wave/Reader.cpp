/*
 * Walks the chunks of a RIFF/WAVE stream and gathers format, length, cues and labels into a
 * Metadata, or averages the PCM data into an envelope. GetMetadata checks the path and hands the
 * opened file to ReadMetadata, which calls ReadNextChunk until the stream ends or a chunk stops
 * it. Both walks compute each chunk's end from its header and seek there, whatever was read in
 * between. The typed readers all draw their bytes from ReadBytes, which bounds a request by what
 * the stream still holds. Chunk order matters, since the sample count needs the format first and
 * labels need the cues.
 */
#include "audio/Wave/Reader.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace vexa {
namespace {

// Clearing the state first matters because tellg returns -1 on a failed stream, which would
// otherwise be taken for position 0 here.
std::uint64_t Position(std::istream& stream) {
    stream.clear();
    const auto p = stream.tellg();
    return p < 0 ? 0 : static_cast<std::uint64_t>(p);
}

// Measures by seeking to the end and then back, so the caller's read position is kept.
std::uint64_t Length(std::istream& stream) {
    stream.clear();
    const auto here = stream.tellg();
    stream.seekg(0, std::ios::end);
    const auto end = stream.tellg();
    stream.seekg(here);
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

std::uint64_t Remaining(std::istream& stream) {
    const std::uint64_t length = Length(stream);
    const std::uint64_t here = Position(stream);
    return here < length ? length - here : 0;
}

void SeekTo(std::istream& stream, std::uint64_t position) {
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(position));
}

// Strips zero bytes from both ends but leaves spaces, which is why the chunk ids compared below
// keep theirs, as in "FMT " and "CUE ".
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of('\0');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of('\0');
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The walk's view of the file: where it ends, and the first thing that was not as declared.
struct Walk {
    std::istream& stream;
    std::uint64_t length;
    Metadata& data;

    // Keeps the first message and drops later ones, since one bad size often leads to further
    // complaints. Reading may go on afterwards.
    void Problem(const std::string& what) {
        if (data.complete) data.problem = what;
        data.complete = false;
    }
    // Reads an integer field, noting a read that ran off the end.
    std::uint32_t UInt(int bytes) {
        // The check must come before the read: GetUInt fills missing bytes with 0xFF, so its
        // result alone does not show that the file ended.
        if (Remaining(stream) < static_cast<std::uint64_t>(bytes)) Problem("the file ends inside a chunk");
        return Reader::GetUInt(stream, bytes);
    }
    std::string Text(std::uint32_t bytes) {
        if (Remaining(stream) < bytes) Problem("a text reaches past the end of the file");
        return Reader::GetString(stream, bytes);
    }
};

// Walks the sub-chunks of a label list and gives the labels to the cues in order of appearance,
// the first label to the first cue. It uses the cues already read, so labels that come before the
// cue chunk are skipped. The stream position is left wherever the last read ended; ReadNextChunk
// seeks on from its own numbers.
void ReadLabels(Walk& walk, std::uint64_t listStart, std::uint32_t listSize) {
    // The sub-chunks fill the list after its form type; a list too short for one holds none.
    std::int64_t remaining = static_cast<std::int64_t>(listSize) - 4;
    // Skips the list's 4-byte id, 4-byte size and 4-byte form type. The size counts the form type,
    // hence the 4 taken off above.
    std::uint64_t at = listStart + 12;
    std::size_t next = 0;
    while (remaining > 0) {
        if (at + 8 > walk.length) {
            walk.Problem("a label list reaches past the end of the file");
            return;
        }
        SeekTo(walk.stream, at);
        const std::string id = Upper(Trimmed(Reader::GetString(walk.stream, 4)));
        const std::uint32_t size = Reader::GetUInt(walk.stream, 4);
        // Chunks are padded to an even length and the size leaves the pad out: a size of 5 spans 8
        // + 5 + 1 = 14 bytes, a size of 6 also 14. The span is at least 8, so each turn moves
        // forward.
        const std::uint64_t span = 8ull + size + (size & 1u);
        if (id == "LABL" && walk.data.cues.has_value()) {
            auto& cues = *walk.data.cues;
            if (next < cues.size()) {
                // The label's own ID replaces the one from the cue chunk; it is not used to search
                // for a matching cue.
                cues[next].ID = walk.UInt(4);
                // The size includes the 4 ID bytes just read, so a size of 10 leaves 6 bytes of
                // text, whose closing zero is trimmed. The test keeps a smaller size from wrapping
                // around in the unsigned subtraction.
                cues[next].name = Trimmed(size > 4 ? walk.Text(size - 4) : std::string());
                ++next;
            } else {
                walk.Problem("more labels than cues");
            }
        }
        if (at + span > walk.length) {
            walk.Problem("a label reaches past the end of the file");
            return;
        }
        at += span;
        remaining -= static_cast<std::int64_t>(span);
    }
}

// One chunk from the stream's position; false once the walk cannot go on.
bool ReadNextChunk(Walk& walk) {
    std::istream& fs = walk.stream;
    Metadata& data = walk.data;
    const std::uint64_t start = Position(fs);
    if (start + 8 > walk.length) {
        walk.Problem("the file ends inside a chunk header");
        return false;
    }
    const std::string id = Upper(Trimmed(Reader::GetString(fs, 4)));
    const std::uint32_t size = Reader::GetUInt(fs, 4);
    if (id == "RIFF") {
        // The size field leaves out the 8 bytes of id and size before it, so a value of 1000 means
        // a file of 1008 bytes.
        data.fileBytes = size + 8;
        data.riffTypeID = Trimmed(walk.Text(4));
        return true;  // the chunks inside follow at once
    }
    if (id == "FMT ") {
        data.compressionCode = walk.UInt(2);
        data.channelCount = walk.UInt(2);
        data.sampleRate = walk.UInt(4);
        data.avgBytesPerSec = walk.UInt(4);
        data.blockAlign = walk.UInt(2);
        data.bitRate = walk.UInt(2);
    } else if (id == "DATA") {
        // Takes bitRate as bits per sample and depends on the format chunk having been read;
        // without it the count stays 0. With 16 bits, 2 channels and 4000 data bytes, 4000 / 2 / 2
        // gives 1000 samples per channel.
        const std::uint32_t bytesPerSample = data.bitRate / 8;
        data.sampleCount =
            bytesPerSample > 0 && data.channelCount > 0 ? (size / bytesPerSample) / data.channelCount : 0;
    } else if (id == "CUE ") {
        // The count is cut down before the vector is sized, so a false count cannot cause a huge
        // allocation. A chunk size of 52 holds (52 - 4) / 24 = 2 records, whatever the count says.
        std::uint32_t count = walk.UInt(4);
        // A count is only as good as the bytes behind it: never more records than the chunk and the file hold.
        const std::uint64_t inChunk = size >= 4 ? (size - 4ull) / 24 : 0;
        const std::uint64_t inFile = Remaining(fs) / 24;
        const std::uint64_t held = std::min(inChunk, inFile);
        if (count > held) {
            walk.Problem("the cue count is larger than the cue chunk");
            count = static_cast<std::uint32_t>(held);
        }
        std::vector<Metadata::Cue> cues(count);
        for (Metadata::Cue& cue : cues) {
            cue.ID = walk.UInt(4);
            cue.position = walk.UInt(4);
            cue.dataChunkID = walk.UInt(4);
            // Three 4-byte fields have been read; the other 12 bytes of the 24-byte record are
            // passed over.
            SeekTo(fs, Position(fs) + 12);
        }
        data.cues = std::move(cues);
    } else if (id == "LIST") {
        if (Upper(Trimmed(walk.Text(4))) == "ADTL") ReadLabels(walk, start, size);
    }
    // Computed from the header, not from the stream position, so unread bytes such as a longer
    // format chunk are skipped. The 64-bit sum cannot wrap on a size near 4 GiB.
    const std::uint64_t next = start + 8ull + size + (size & 1u);
    if (next > walk.length) {
        // A last chunk whose pad byte is missing is common and harmless; anything shorter is not.
        if (next - walk.length > 1 || (size & 1u) == 0) walk.Problem("a chunk reaches past the end of the file");
        // Moving to the end and returning false stops the walk, while the fields read from this
        // chunk stay in the result.
        SeekTo(fs, walk.length);
        return false;
    }
    SeekTo(fs, next);
    return true;
}

}  // namespace

std::optional<Metadata> Reader::GetMetadata(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        engine::Log::Error("Couldn't locate file: " + path);
        return std::nullopt;
    }
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension != ".wav" && extension != ".bwf") {
        engine::Log::Warning("Only extensions .wav and .bwf are supported for reading metadata: " + path);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Log::Error("Couldn't locate file: " + path);
        return std::nullopt;
    }
    return ReadMetadata(file, std::filesystem::path(path).filename().string());
}

// Works on any seekable stream and returns a result even when the walk breaks off; callers must
// look at complete to tell. An empty stream gives default values and still counts as complete.
Metadata Reader::ReadMetadata(std::istream& stream, std::string filename) {
    Metadata data;
    data.filename = std::move(filename);
    Walk walk{stream, Length(stream), data};
    SeekTo(stream, 0);
    int reads = 0;
    while (Position(stream) < walk.length) {
        // Bounds the work on a file made of very many tiny chunks; what was gathered up to then is
        // kept.
        if (reads >= kMaxChunkReads) {
            engine::Log::Error("Cancelled infinite loop upon reading wave file metadata...");
            walk.Problem("too many chunks");
            break;
        }
        ++reads;
        if (!ReadNextChunk(walk)) break;
    }
    // Computed after the walk, when both figures are final: 88200 samples at 44100 per second give
    // 2 seconds. A rate of 0 gives 0 instead of a division by zero.
    data.duration =
        data.sampleRate > 0 ? static_cast<float>(data.sampleCount) / static_cast<float>(data.sampleRate) : 0.0f;
    return data;
}

// Starts at the stream's current position, which must be at a chunk header, and does not rewind.
// The format must come before the data chunk, because the search ends there with the stream at the
// first sample.
std::optional<std::vector<std::int32_t>> Reader::GetDataChunk(std::istream& stream, int arraySize) {
    if (arraySize <= 0) return std::nullopt;
    const std::uint64_t length = Length(stream);
    std::uint32_t compression = 0;
    std::uint32_t channels = 0;
    std::uint32_t bits = 0;
    std::uint32_t dataSize = 0;
    bool found = false;
    for (int headers = 0; headers < kMaxEnvelopeHeaders && !found; ++headers) {
        const std::uint64_t start = Position(stream);
        if (start + 8 > length) return std::nullopt;
        const std::string id = Upper(Trimmed(GetString(stream, 4)));
        const std::uint32_t size = GetUInt(stream, 4);
        if (id == "RIFF") {
            // Only the form type is consumed, as the chunks to search lie inside the RIFF chunk
            // and seeking past it would skip them all.
            GetString(stream, 4);
            continue;
        }
        if (id == "DATA") {
            dataSize = size;
            found = true;
            break;
        }
        if (id == "FMT ") {
            compression = GetUInt(stream, 2);
            channels = GetUInt(stream, 2);
            GetUInt(stream, 4);
            GetUInt(stream, 4);
            GetUInt(stream, 2);
            bits = GetUInt(stream, 2);
        }
        SeekTo(stream, start + 8ull + size + (size & 1u));
    }
    if (!found || compression != 1) return std::nullopt;
    // Only 16-bit samples are read; other depths would be read as the wrong numbers.
    if (bits != 16) return std::nullopt;
    const std::uint64_t held = std::min<std::uint64_t>(dataSize, Remaining(stream));
    const std::uint64_t frameBytes = static_cast<std::uint64_t>(channels) * 2;
    const std::uint64_t frames = frameBytes > 0 ? held / frameBytes : 0;
    // Samples of all channels share one value. With 1005 stereo frames and an arraySize of 100,
    // each value covers 10 frames, or 20 samples, and the last 5 frames are left out. Fewer frames
    // than values gives 0 here and an envelope of zeros.
    const std::uint64_t perValue = (frames / static_cast<std::uint64_t>(arraySize)) * channels;
    std::vector<std::int32_t> values(static_cast<std::size_t>(arraySize), 0);
    if (perValue == 0) return values;
    std::vector<char> block(static_cast<std::size_t>(perValue * 2));
    for (std::int32_t& value : values) {
        stream.read(block.data(), static_cast<std::streamsize>(block.size()));
        std::int64_t sum = 0;
        for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
            // Joins the bytes low first; going through uint8_t keeps a negative char from
            // spreading its sign into the high byte. FF FF becomes -1.
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(block[i]) |
                                                          (static_cast<std::uint8_t>(block[i + 1]) << 8));
            // Negating as 32 bits lets -32768 become 32768, which 16 bits cannot hold.
            sum += sample < 0 ? -static_cast<std::int32_t>(sample) : sample;
        }
        value = static_cast<std::int32_t>(sum / static_cast<std::int64_t>(perValue));
    }
    return values;
}

std::vector<std::uint8_t> Reader::ReadBytes(std::istream& stream, std::uint32_t num) {
    const std::uint64_t available = std::min<std::uint64_t>(num, Remaining(stream));
    // A long request is sized by the bytes left in the stream, not by num, so a false size does
    // not allocate gigabytes. The minimum of 4 lets GetUInt index b[0] to b[3] for any width.
    std::vector<std::uint8_t> bytes(std::max<std::uint64_t>(num <= 4 ? 4 : available, 4), 0);
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(available));
    // Short fields read past the end as 0xFF; long ones keep only what the stream held.
    if (num <= 4) {
        for (std::uint64_t i = available; i < num; ++i)
            bytes[i] = 0xFF;
    }
    return bytes;
}

std::string Reader::GetString(std::istream& stream, std::uint32_t byteNum) {
    std::vector<std::uint8_t> bytes = ReadBytes(stream, byteNum);
    // The buffer can be longer than the request, so a 2-byte string must leave out the filler
    // bytes.
    const std::size_t used = std::min<std::size_t>(bytes.size(), byteNum);
    return Trimmed(std::string(reinterpret_cast<const char*>(bytes.data()), used));
}

std::uint32_t Reader::GetUInt(std::istream& stream, int byteNum) {
    // Widths outside 0 to 4 are clamped. With one byte 34 left, a 2-byte read gives 0xFF34: the
    // missing byte becomes FF and the two unrequested ones stay 0.
    const std::vector<std::uint8_t> b = ReadBytes(stream, static_cast<std::uint32_t>(std::clamp(byteNum, 0, 4)));
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint8_t Reader::GetByte(std::istream& stream) {
    return ReadBytes(stream, 1)[0];
}

std::int16_t Reader::GetInt16(std::istream& stream) {
    return static_cast<std::int16_t>(GetUInt(stream, 2) & 0xFFFFu);
}

std::int32_t Reader::GetInt24(std::istream& stream) {
    // The shift puts the 24-bit sign bit at the top of the 32-bit value, so negative samples stay
    // negative: FF FF FF becomes -256, which is -1 times 256.
    return static_cast<std::int32_t>(GetUInt(stream, 3) << 8);
}

float Reader::GetFloat(std::istream& stream) {
    return std::bit_cast<float>(GetUInt(stream, 4));
}

std::int32_t Reader::GetInt32(std::istream& stream) {
    return static_cast<std::int32_t>(GetUInt(stream, 4));
}

}  // namespace vexa
