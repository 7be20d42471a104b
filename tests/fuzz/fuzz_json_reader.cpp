// The strict JSON reader, with and without comments, on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/JsonReader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)engine::JsonReader::Parse(text);
    (void)engine::JsonReader::Parse(text, engine::JsonComments::Ignore);
    return 0;
}
