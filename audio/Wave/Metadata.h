// What a RIFF/WAVE file says of itself: its format, its length in samples and its cue points with their labels, as
// the music authoring reads them to place sections.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa {

class Metadata {
public:
    struct Cue {
        std::uint32_t ID = 0;
        std::string name;               // empty until a label fills it
        std::uint32_t position = 0;     // sample position
        std::uint32_t dataChunkID = 0;  // the four-character code of the chunk it refers to, little-endian
    };

    std::string filename;
    float duration = 0.0f;  // seconds
    std::uint32_t fileBytes = 0;
    std::string riffTypeID;
    std::uint32_t compressionCode = 0;
    std::uint32_t channelCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint32_t blockAlign = 0;
    std::uint32_t bitRate = 0;
    std::uint32_t sampleCount = 0;
    std::optional<std::vector<Cue>> cues;  // none without a cue chunk

    // False when the file did not hold what it declared (it ends inside a chunk, a size reaches past its end, it
    // has more labels than cues, or the walk was cut off); `problem` says what came first. What could be read is
    // kept all the same.
    bool complete = true;
    std::string problem;

    // One line per field, then the cues, or "No cues" without a final line feed.
    std::string GetAllMetadataAsString() const;
};

}  // namespace vexa
