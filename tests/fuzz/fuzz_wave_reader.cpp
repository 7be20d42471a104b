// A WAV file's metadata and envelope read from arbitrary bytes: sizes and counts come from the file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "audio/Wave/Reader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream metadata(bytes);
    const vexa::Metadata m = vexa::Reader::ReadMetadata(metadata, "fuzz.wav");
    (void)m.GetAllMetadataAsString();
    std::istringstream envelope(bytes);
    (void)vexa::Reader::GetDataChunk(envelope, 64);
    return 0;
}
