#include "publishing/KorvelJsonSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/ReadContext.h"

namespace vexa {

int KorvelJsonSettings::FillInPlace(const engine::TypeInfo& type, void* record, const nlohmann::json& object,
                                    std::string_view path, const Check& check) {
    if (!object.is_object()) return 0;
    // One spare record holds each field's value while it is read, to put it back when the read fails.
    engine::InstancePtr spare = type.New();
    if (!spare) {
        engine::Log::Warning("[REMOTECONFIG] " + std::string(path) + ": its record cannot be read");
        return 1;
    }
    int refused = 0;
    // A field a base declares is reached through that base's part of the record.
    const void* levels[engine::TypeInfo::kMaxDepth + 1];
    const void* spareLevels[engine::TypeInfo::kMaxDepth + 1];
    type.LevelPointers(record, levels);
    type.LevelPointers(spare.get(), spareLevels);
    for (const engine::TypeInfo::FieldEntry& entry : type.readOrder()) {
        const std::string& key = entry.field->name();
        auto member = object.find(key);
        if (member == object.end() || member->is_null()) continue;
        void* owner = const_cast<void*>(levels[entry.level]);
        void* spareOwner = const_cast<void*>(spareLevels[entry.level]);
        entry.field->access().Copy(spareOwner, owner);
        engine::ReadContext ctx(engine::ReadOptions::Tolerant());
        entry.field->access().Read(owner, *member, ctx);
        const std::string why = ctx.failed() ? ctx.ErrorText() : check ? check(key) : std::string();
        if (why.empty()) continue;
        entry.field->access().Copy(owner, spareOwner);
        ++refused;
        engine::Log::Warning("[REMOTECONFIG] " + std::string(path) + "." + key + ": " + why + "; its value is kept");
    }
    return refused;
}

}  // namespace vexa
