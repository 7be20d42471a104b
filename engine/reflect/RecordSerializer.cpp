#include "engine/reflect/RecordSerializer.h"

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ReferenceMap.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/WriteContext.h"

namespace engine {

void RecordSerializer::Write(const TypeInfo& type, const void* record, WriteContext& ctx, std::string_view typeTag) {
    const void* levels[TypeInfo::kMaxDepth + 1];
    type.LevelPointers(record, levels);
    JsonWriter& out = ctx.out();
    out.BeginObject();
    if (!typeTag.empty()) {
        out.Key(kTypeTag);
        out.String(typeTag);
    }
    const bool stored = ctx.stored();
    for (const TypeInfo::FieldEntry& e : stored ? type.storedOrder() : type.fullOrder()) {
        auto scope = ctx.Member(e.field->name());
        e.field->access().Write(levels[e.level], e.field->quotedKey(), stored, ctx);
    }
    out.EndObject();
}

void RecordSerializer::Read(const TypeInfo& type, void* record, const nlohmann::json& in, ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Fail("expected an object");
        return;
    }
    const void* levels[TypeInfo::kMaxDepth + 1];
    type.LevelPointers(record, levels);
    const ReadOptions& options = ctx.options();
    const bool resetAbsent = options.absent == AbsentMembers::TypeDefault;
    const bool resetNull = options.nulls == ExplicitNulls::TypeDefault;

    // Both sides are sorted by name in the same (ordinal) order, so one merge pass pairs them.
    const auto& members = in.get_ref<const nlohmann::json::object_t&>();
    auto member = members.begin();
    for (const TypeInfo::FieldEntry& e : type.readOrder()) {
        const std::string& name = e.field->name();
        while (member != members.end() && member->first < name)
            ++member;
        void* owner = const_cast<void*>(levels[e.level]);
        if (member == members.end() || member->first != name) {
            if (resetAbsent) e.field->access().Reset(owner);
        } else if (member->second.is_null()) {
            if (resetNull) e.field->access().Reset(owner);
        } else {
            auto scope = ctx.Member(name);
            e.field->access().Read(owner, member->second, ctx);
        }
    }
}

void RecordSerializer::Copy(const TypeInfo& type, void* dst, const void* src) {
    const void* to[TypeInfo::kMaxDepth + 1];
    const void* from[TypeInfo::kMaxDepth + 1];
    type.LevelPointers(dst, to);
    type.LevelPointers(src, from);
    for (const TypeInfo::FieldEntry& e : type.readOrder())
        e.field->access().Copy(const_cast<void*>(to[e.level]), from[e.level]);
}

void RecordSerializer::Remap(const TypeInfo& type, void* record, const ReferenceMap& map) {
    const void* levels[TypeInfo::kMaxDepth + 1];
    type.LevelPointers(record, levels);
    for (const TypeInfo::FieldEntry& e : type.readOrder()) {
        if (CanHoldReferences(e.field->kind())) e.field->access().Remap(const_cast<void*>(levels[e.level]), map);
    }
}

}  // namespace engine
