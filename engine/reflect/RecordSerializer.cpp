/*
 * Walks the field table of a TypeInfo and leaves each value to its field's access object. Every
 * walk first asks LevelPointers for the addresses of the record at its levels, and a field's level
 * then picks the owner handed to its access. Reading pairs the fields with the text's members by
 * name order, either over a parsed document or straight from tokens; the token walk gives up with
 * false where the document walk can still cope. Problems with a value are recorded in the context.
 */
#include "engine/reflect/RecordSerializer.h"

#include <string>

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
        // The stored form is passed on as omitDefault, so fields at their default can write
        // nothing; the full form writes them too.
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
        // Members no field asks for are stepped over: with fields a, b, c and members a, c, d, b
        // finds c waiting and counts as absent, c pairs up, and d is never looked at. A matched
        // member is not stepped past, so a second field of the same name at another level gets it
        // too.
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

bool RecordSerializer::ReadTokens(const TypeInfo& type, void* record, JsonTokens& in, ReadContext& ctx) {
    const void* levels[TypeInfo::kMaxDepth + 1];
    type.LevelPointers(record, levels);
    const ReadOptions& options = ctx.options();
    const bool resetAbsent = options.absent == AbsentMembers::TypeDefault;
    const bool resetNull = options.nulls == ExplicitNulls::TypeDefault;
    const auto& order = type.readOrder();
    auto owner = [&](const TypeInfo::FieldEntry& e) { return const_cast<void*>(levels[e.level]); };

    // The next field in name order that no member has reached yet.
    std::size_t cursor = 0;
    // Nested values reuse the tokens' key, so the member's name is kept here.
    std::string name;
    bool named = false;
    for (JsonTokens::Step step = in.NextMember(true); step != JsonTokens::Step::End; step = in.NextMember(false)) {
        if (step == JsonTokens::Step::Error) return false;
        // Names must rise strictly; an equal or smaller one ends the token read. The named flag
        // lets the first member through, since an empty first key would not be greater than the
        // empty starting name.
        if (named && !(name < in.key())) return false;
        in.TakeKey(name);
        named = true;
        for (; cursor < order.size() && order[cursor].field->name() < name; ++cursor) {
            if (resetAbsent) order[cursor].field->access().Reset(owner(order[cursor]));
        }
        // A name declared at more than one level: each of them gets the member.
        std::size_t last = cursor;
        while (last < order.size() && order[last].field->name() == name)
            ++last;
        const JsonTokens::Token first = in.Next();
        if (last == cursor) {
            // An unknown value still has to be taken off the tokens, or the next NextMember would
            // start inside it.
            if (!in.SkipValue(first)) return false;
        } else if (first == JsonTokens::Token::literal_null) {
            for (; cursor < last; ++cursor) {
                if (resetNull) order[cursor].field->access().Reset(owner(order[cursor]));
            }
        } else if (last - cursor == 1) {
            auto scope = ctx.Member(name);
            if (!order[cursor].field->access().ReadTokens(owner(order[cursor]), first, in, ctx)) return false;
        } else {
            // Tokens can be taken only once, so a value wanted by several fields is first built as
            // a document and read by each.
            nlohmann::json value;
            if (!in.ReadValue(first, value)) return false;
            for (std::size_t i = cursor; i < last; ++i) {
                auto scope = ctx.Member(name);
                order[i].field->access().Read(owner(order[i]), value, ctx);
            }
        }
        // Read returns nothing, so its failures show only in the context.
        if (ctx.failed()) return false;
        cursor = last;
    }
    // Fields sorting after the last member are absent as well.
    for (; cursor < order.size(); ++cursor) {
        if (resetAbsent) order[cursor].field->access().Reset(owner(order[cursor]));
    }
    return true;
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
