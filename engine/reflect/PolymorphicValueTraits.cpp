/*
 * Writes, reads, copies and remaps values held through a base type, picking the fields to visit by
 * the registered type of the actual value. Writing passes that type's name along, and reading
 * looks for it in the type tag, falling back on the declared type. The fields themselves go
 * through RecordSerializer. Reading and copying give the caller an owning pointer already
 * converted to the declared base, or null when no instance is made.
 */
#include "engine/reflect/PolymorphicValueTraits.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {

void WritePolymorphic(const void* self, std::type_index dynamicType, std::type_index declared, WriteContext& ctx) {
    const TypeInfo* type = TypeRegistry::Find(dynamicType);
    const TypeInfo* base = TypeRegistry::Find(declared);
    if (type == nullptr || base == nullptr || !type->IsA(*base)) {
        ctx.Fail("the value's type " + TypeRegistry::DisplayName(dynamicType) + " is not registered as a kind of " +
                 TypeRegistry::DisplayName(declared));
        // A value is still due here, for instance after a member's key, so null keeps the JSON
        // well formed.
        ctx.out().Null();
        return;
    }
    RecordSerializer::Write(*type, self, ctx, type->name());
}

void* ReadPolymorphic(std::type_index declared, const nlohmann::json& in, ReadContext& ctx) {
    const TypeInfo* base = TypeRegistry::Find(declared);
    if (base == nullptr) {
        ctx.Fail("the value's declared type " + TypeRegistry::DisplayName(declared) + " is not registered");
        return nullptr;
    }
    if (!in.is_object()) {
        ctx.Fail("expected an object");
        return nullptr;
    }
    const TypeInfo* type = base;
    auto tag = in.find(RecordSerializer::kTypeTag);
    if (ctx.options().typeTags == TypeTags::Ignore) {
        // The tag is then just an unknown member. A base that cannot be made leaves the value empty: that is the
        // price of never letting the text choose a type.
        if (base->kind() != TypeKind::Record || !base->canCreate()) return nullptr;
    } else if (tag != in.end()) {
        // The scope ends with this branch, so problems with the tag are placed at the tag and
        // those of the fields are not.
        auto scope = ctx.Member(RecordSerializer::kTypeTag);
        if (!tag->is_string()) {
            ctx.Fail("expected a type name");
            return nullptr;
        }
        const std::string& name = tag->get_ref<const std::string&>();
        type = TypeRegistry::Find(name);
        if (type == nullptr) {
            ctx.Fail("unknown type '" + name + "'");
            return nullptr;
        }
        // Upcast below relies on this: a registered but unrelated type has no `base` part to point
        // at.
        if (!type->IsA(*base)) {
            ctx.Fail("'" + name + "' is not a kind of " + base->name());
            return nullptr;
        }
    }
    if (type->kind() != TypeKind::Record || !type->canCreate()) {
        // Without a tag it is the declared type that cannot be made, so the text has to choose a
        // kind; with one, the named type is reported.
        if (tag == in.end()) {
            ctx.Fail("missing \"$type\": which kind of " + base->name() + " to make");
        } else {
            auto scope = ctx.Member(RecordSerializer::kTypeTag);
            ctx.Fail("'" + type->name() + "' cannot be made (it is abstract)");
        }
        return nullptr;
    }
    // `instance` owns the object while its fields are read; release() then hands it to the caller.
    // Upcast adjusts the address, since a base can lie at an offset inside the object.
    InstancePtr instance = type->New();
    RecordSerializer::Read(*type, instance.get(), in, ctx);
    return type->Upcast(instance.release(), *base);
}

void* ClonePolymorphic(const void* self, std::type_index dynamicType, std::type_index declared) {
    const TypeInfo* type = TypeRegistry::Find(dynamicType);
    const TypeInfo* base = TypeRegistry::Find(declared);
    if (type == nullptr || base == nullptr || !type->IsA(*base) || !type->canCreate()) {
        // No context is passed in to record a failure, so it goes to the log.
        Log::Error("Cannot copy a value of type " + TypeRegistry::DisplayName(dynamicType) +
                   ": it is not a registered kind of " + TypeRegistry::DisplayName(declared) +
                   " that can be made; the copy holds null");
        return nullptr;
    }
    InstancePtr instance = type->New();
    RecordSerializer::Copy(*type, instance.get(), self);
    return type->Upcast(instance.release(), *base);
}

void RemapPolymorphic(void* self, std::type_index dynamicType, const ReferenceMap& map) {
    // An unregistered type is passed over silently, as there is no TypeInfo to find its references
    // by.
    if (const TypeInfo* type = TypeRegistry::Find(dynamicType)) RecordSerializer::Remap(*type, self, map);
}

}  // namespace engine::detail
