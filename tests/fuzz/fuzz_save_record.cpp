// A stored record text read back as its record, the way the save store loads each key, and written again. The
// store's read (straight from the tokens where it can) must give what reading the parsed document gives: the same
// record or the same error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/JsonReader.h"
#include "framework/save/PersistentData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr std::string_view kRecords[] = {
    "PlayerSave",     "QuestSave",       "CurrenciesSave", "GeneralSave",     "GameProgressSave", "SettingsSave",
    "TutorialSave",   "HuntSave",        "GeneratorSave",  "ConvertersSave",  "ResourceListSave", "TimeStampSave",
    "CinematicsSave", "AchievementSave", "SkinSave",       "CloudSystemSave", "VersioneerData"};

// The record written back, or the error, as one text to compare.
std::string Outcome(const engine::Result<engine::InstancePtr>& read, const engine::TypeInfo& type) {
    if (!read) return "error: " + read.error().message;
    if (*read == nullptr) return "null";
    auto text = vexa::PersistentData::Serialize(read->get(), type);
    return text ? *text : "unwritable: " + text.error().message;
}

engine::Result<engine::InstancePtr> ReadThroughDocument(std::string_view text, const engine::TypeInfo& type) {
    auto root = engine::JsonReader::Parse(text);
    if (!root) return tl::unexpected(root.error());
    try {
        return engine::JsonReader::ReadDocument(type, *root, vexa::PersistentData::GetSerializerSettings().read);
    } catch (const std::exception& e) {
        return engine::Fail("reading a " + type.name() + " failed: " + e.what());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexa::fuzz::Quiet();
    std::string_view text;
    const engine::TypeInfo* type = vexa::fuzz::PickRecord(data, size, kRecords, std::size(kRecords), text);
    if (type == nullptr) return 0;
    auto read = vexa::PersistentData::Deserialize(text, *type);
    if (Outcome(read, *type) != Outcome(ReadThroughDocument(text, *type), *type)) std::abort();
    return 0;
}
