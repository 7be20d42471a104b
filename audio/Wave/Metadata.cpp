/*
 * Formats a wave file's metadata as readable text, one labelled line per field followed by the cue
 * list.
 */
#include "audio/Wave/Metadata.h"

#include <charconv>

namespace vexa {
namespace {

std::string Shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string Metadata::GetAllMetadataAsString() const {
    std::string out;
    out += filename + "\n";
    out += "Duration: " + Shortest(duration) + " s\n";
    out += "Size: " + std::to_string(fileBytes) + "\n";
    out += "Riff type ID: " + riffTypeID + "\n";
    out += "Compression code: " + std::to_string(compressionCode) + "\n";
    out += "Channel count: " + std::to_string(channelCount) + "\n";
    out += "Sample rate: " + std::to_string(sampleRate) + "\n";
    out += "Avg bytes per sec: " + std::to_string(avgBytesPerSec) + "\n";
    out += "Block align: " + std::to_string(blockAlign) + "\n";
    out += "Bitrate: " + std::to_string(bitRate) + "\n";
    out += "Sample count: " + std::to_string(sampleCount) + "\n";
    // Absent cues and an empty list differ: a cue chunk with no records still prints the "Cues:"
    // heading, with nothing below it.
    if (!cues.has_value()) {
        out += "No cues";
        return out;
    }
    out += "Cues:\n";
    for (const Cue& cue : *cues) {
        out += " - ID: " + std::to_string(cue.ID) + " - Name: " + cue.name +
               " - Position: " + std::to_string(cue.position) + " - dataChunkID: " + std::to_string(cue.dataChunkID) +
               "\n";
    }
    return out;
}

}  // namespace vexa
