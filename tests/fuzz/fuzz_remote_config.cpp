// A downloaded game configuration filled into the live configuration, and every typed read after it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/remote/Remote.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    // Each input fills a fresh configuration, as a download at start-up does.
    vexa::Remote::ResetForTests();
    (void)vexa::Remote::FillFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
