// A stored record text read back as its record, the way the save store loads each key, and written again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/save/PersistentData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr std::string_view kRecords[] = {
    "PlayerSave",     "QuestSave",       "CurrenciesSave", "GeneralSave",     "GameProgressSave", "SettingsSave",
    "TutorialSave",   "HuntSave",        "GeneratorSave",  "ConvertersSave",  "ResourceListSave", "TimeStampSave",
    "CinematicsSave", "AchievementSave", "SkinSave",       "CloudSystemSave", "VersioneerData"};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    std::string_view text;
    const engine::TypeInfo* type = vexa::fuzz::PickRecord(data, size, kRecords, std::size(kRecords), text);
    if (type == nullptr) return 0;
    auto read = vexa::PersistentData::Deserialize(text, *type);
    if (read && *read) (void)vexa::PersistentData::Serialize(read->get(), *type);
    return 0;
}
