// Lists and lists of lists read from outside JSON texts, with and without a default text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/utils/JsonWrap.h"
#include "framework/utils/JsonWrap2.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)vexa::JsonWrap<int>::FromJson(text);
    (void)vexa::JsonWrap<std::string>::FromJson(text, "[\"fallback\"]");
    (void)vexa::JsonWrap<float>::FromJson(text, text);
    (void)vexa::JsonWrap2<int>::FromJson(text);
    (void)vexa::JsonWrap2<std::string>::FromJson(text, "[[\"fallback\"]]");
    (void)vexa::JsonWrap2<double>::FromJson(text, text);
    return 0;
}
