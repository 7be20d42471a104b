/*
 * Answers questions about one registered type: its place in the base chain, its fields and
 * methods, how to make an instance and how to see an object as one of its bases. Accessors that
 * read linked data call TypeRegistry::EnsureLinked first, so base_, depth_ and the field lists are
 * filled on demand. Pointers climb through toBase_, one level at a time, because a void* carries
 * no type to adjust by.
 */
#include "engine/reflect/TypeInfo.h"

#include "engine/core/Object.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

const TypeInfo* TypeInfo::base() const {
    TypeRegistry::EnsureLinked();
    return base_;
}

int TypeInfo::depth() const {
    TypeRegistry::EnsureLinked();
    return depth_;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base())
        if (t == &other) return true;
    return false;
}

// A type without a factory gives an empty pointer; the do-nothing deleter is there because a
// function-pointer deleter must be supplied.
InstancePtr TypeInfo::New() const {
    if (newRecord_ == nullptr) return InstancePtr(nullptr, [](void*) {});
    return InstancePtr(newRecord_(), deleteRecord_);
}

std::unique_ptr<Object> TypeInfo::NewObject() const {
    return newObject_ != nullptr ? newObject_() : nullptr;
}

const std::vector<TypeInfo::FieldEntry>& TypeInfo::fields() const {
    TypeRegistry::EnsureLinked();
    return all_;
}

const std::vector<TypeInfo::FieldEntry>& TypeInfo::fullOrder() const {
    TypeRegistry::EnsureLinked();
    return full_;
}

const std::vector<TypeInfo::FieldEntry>& TypeInfo::storedOrder() const {
    TypeRegistry::EnsureLinked();
    return stored_;
}

const std::vector<TypeInfo::FieldEntry>& TypeInfo::readOrder() const {
    TypeRegistry::EnsureLinked();
    return read_;
}

// Goes root first, so a base's field wins over a same-named one below it; FindMethod starts at
// this type instead.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldEntry& e : fields())
        if (e.field->name() == name) return e.field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base()) {
        for (const MethodInfo& m : t->methods_)
            if (m.name() == name) return &m;
    }
    return nullptr;
}

void* TypeInfo::Upcast(void* self, const TypeInfo& ancestor) const {
    const TypeInfo* t = this;
    while (t != nullptr && t != &ancestor) {
        // Null here means the type declared no base, so the ancestor cannot be further up.
        if (t->toBase_ == nullptr) return nullptr;
        self = t->toBase_(self);
        t = t->base();
    }
    return t != nullptr ? self : nullptr;
}

const void* TypeInfo::Upcast(const void* self, const TypeInfo& ancestor) const {
    return Upcast(const_cast<void*>(self), ancestor);
}

// `out` needs depth() + 1 slots: depth 2 fills out[0] to out[2]. Counting by depth_ matters, since
// toBase_ may be set although that base was never linked.
void TypeInfo::LevelPointers(const void* self, const void** out) const {
    TypeRegistry::EnsureLinked();
    out[0] = self;
    const TypeInfo* t = this;
    for (int i = 1; i <= depth_; ++i) {
        out[i] = t->toBase_(const_cast<void*>(out[i - 1]));
        t = t->base_;
    }
}

void* TypeInfo::FromObject(Object& object) const {
    return fromObject_ != nullptr ? fromObject_(&object) : nullptr;
}

const void* TypeInfo::FromObject(const Object& object) const {
    return FromObject(const_cast<Object&>(object));
}

}  // namespace engine
