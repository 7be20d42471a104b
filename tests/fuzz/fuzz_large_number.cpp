// Short large-number texts ("1.5K", "2.25aa") read back to big integers; whatever reads must print and read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/utils/Utils.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = vexa::Utils::ConvertToBigInt(text);
    if (!value) return 0;
    const auto again = vexa::Utils::ConvertToBigInt(vexa::Utils::ToNiceString(*value));
    if (!again || vexa::Utils::ToNiceString(*again) != vexa::Utils::ToNiceString(*value)) __builtin_trap();
    (void)vexa::Utils::MultiplyByFloat(*value, 1.5f);
    (void)vexa::Utils::Percent(*value, *again + 1);
    return 0;
}
