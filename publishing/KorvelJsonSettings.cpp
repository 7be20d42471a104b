#include "publishing/KorvelJsonSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/ReadContext.h"

namespace vexa {

void KorvelJsonSettings::FillInPlace(const engine::TypeInfo& type, void* record, const nlohmann::json& object,
                                     std::string_view path) {
    if (!object.is_object()) return;
    // One spare record holds each field's value while it is read, to put it back when the read fails.
    engine::InstancePtr spare = type.New();
    if (!spare) {
        engine::Log::Warning("[REMOTECONFIG] " + std::string(path) + ": its record cannot be read");
        return;
    }
    for (const engine::TypeInfo::FieldEntry& entry : type.readOrder()) {
        const std::string& key = entry.field->name();
        auto member = object.find(key);
        if (member == object.end() || member->is_null()) continue;
        entry.field->access().Copy(spare.get(), record);
        engine::ReadContext ctx(engine::ReadOptions::Tolerant());
        entry.field->access().Read(record, *member, ctx);
        if (!ctx.failed()) continue;
        entry.field->access().Copy(record, spare.get());
        engine::Log::Warning("[REMOTECONFIG] " + std::string(path) + "." + key + ": " + ctx.ErrorText() +
                             "; its value is kept");
    }
}

}  // namespace vexa
