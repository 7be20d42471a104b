// The tolerant reader (comments, trailing commas, enums by name) into the records downloads and saves fill.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/TolerantJson.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr std::string_view kRecords[] = {"RemoteGameConfig", "GeneralSave", "PlayerSave",     "QuestSave",
                                         "CurrenciesSave",   "HuntSave",    "ConvertersSave", "SkinSave"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    std::string_view text;
    const engine::TypeInfo* type = vexa::fuzz::PickRecord(data, size, kRecords, std::size(kRecords), text);
    (void)engine::TolerantJson::Parse(text);
    if (type != nullptr) (void)engine::TolerantJson::Read(*type, text);
    return 0;
}
