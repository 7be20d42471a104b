// Reads the metadata of RIFF/WAVE files (and Broadcast Wave): format, length and cue points with labels, and a
// coarse amplitude envelope of 16-bit PCM for drawing a waveform. Sizes in the file are never trusted beyond the
// bytes it holds.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "audio/Wave/Metadata.h"

namespace vexa {

class Reader {
public:
    static constexpr int kMaxChunkReads = 1001;
    static constexpr int kMaxEnvelopeHeaders = 99;

    // None (with a log line) when the file is missing or is not ".wav" or ".bwf" (case-sensitive).
    static std::optional<Metadata> GetMetadata(const std::string& path);
    // The walk over any stream from its start; `filename` is copied into the result.
    static Metadata ReadMetadata(std::istream& stream, std::string filename);

    // `arraySize` mean absolute sample values over the data chunk; none when the stream holds no data chunk within
    // its first headers, is not 16-bit PCM, or `arraySize` is not above 0.
    static std::optional<std::vector<std::int32_t>> GetDataChunk(std::istream& stream, int arraySize);

    // Little-endian readers from the stream's position; a byte past the end reads as 0xFF.
    static std::string GetString(std::istream& stream, std::uint32_t byteNum);
    static std::uint32_t GetUInt(std::istream& stream, int byteNum);
    static std::uint8_t GetByte(std::istream& stream);
    static std::int16_t GetInt16(std::istream& stream);
    static std::int32_t GetInt24(std::istream& stream);  // the sample times 256
    static float GetFloat(std::istream& stream);
    static std::int32_t GetInt32(std::istream& stream);
    // At least 4 bytes, zero past `num`; only the bytes the stream still holds are taken from it.
    static std::vector<std::uint8_t> ReadBytes(std::istream& stream, std::uint32_t num);
};

}  // namespace vexa
