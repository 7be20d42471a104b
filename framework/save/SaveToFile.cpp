#include "framework/save/SaveToFile.h"

#include <map>

#include "engine/json/PlainJson.h"
#include "engine/reflect/Reflect.h"
#include "framework/save/PersistentData.h"

namespace vexa {

namespace {

// The one member the text has; a record so that the engine's plain JSON utility writes it.
struct SaveTexts {
    std::map<std::string, std::string> map;

    static void Reflect(engine::TypeBuilder<SaveTexts>& t) { t.Field("map", &SaveTexts::map); }
};

const engine::TypeRegistrar<SaveTexts> saveTexts("SaveToFileTexts");

}  // namespace

engine::Result<std::string> SaveToFile::CreateJson(const std::vector<std::string>& keys) {
    SaveTexts texts;
    for (const std::string& key : keys)
        texts.map[key] = PersistentData::HasKey(key) ? PersistentData::GetString(key) : std::string("{}");
    return engine::PlainJson::ToJson(texts);
}

}  // namespace vexa
