// The social network's install referrer, as the attribution SDK hands it over, read for its campaign fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "publishing/KorvelAdjust.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    (void)vexa::KorvelAdjust::ReadInstallReferrer(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
