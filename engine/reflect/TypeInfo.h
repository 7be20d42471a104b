// A registered type: name, base, factory, fields in declaration order and invokable methods.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/MethodInfo.h"

namespace engine {

class Object;

enum class TypeKind {
    Record,     // a plain serialisable class (save records, inline values)
    Object,     // an engine Object that is neither of the two below
    Component,  // made through MakeComponent
    DataAsset,
};

// An owned record of a type known only at run time; it deletes as the type it was made as.
using InstancePtr = std::unique_ptr<void, void (*)(void*)>;

class TypeInfo {
public:
    // Types deeper than this below their root cannot be registered (far more than any game hierarchy needs).
    static constexpr int kMaxDepth = 16;

    // A field together with how many registered bases up it was declared (0: this type).
    struct FieldEntry {
        const FieldInfo* field;
        int level;
    };

    const std::string& name() const { return name_; }
    TypeKind kind() const { return kind_; }
    std::type_index cppType() const { return type_; }
    bool isObject() const { return kind_ != TypeKind::Record; }

    // The registered base, or null for a root.
    const TypeInfo* base() const;
    // Registered bases above this type.
    int depth() const;
    // This type or one derived from `other`.
    bool IsA(const TypeInfo& other) const;

    // Whether New (records) or NewObject (objects) can make one: not abstract, default-constructible, not opted out.
    bool canCreate() const { return newRecord_ != nullptr || newObject_ != nullptr; }
    InstancePtr New() const;
    std::unique_ptr<Object> NewObject() const;

    // Declared here, in declaration order.
    const std::vector<FieldInfo>& ownFields() const { return fields_; }
    const std::vector<MethodInfo>& ownMethods() const { return methods_; }

    // With the inherited ones: bases first, declaration order (ignored fields included).
    const std::vector<FieldEntry>& fields() const;
    // Written by the full form: declaration order, ignored fields left out.
    const std::vector<FieldEntry>& fullOrder() const;
    // Written by the stored form: sorted by name (ordinal).
    const std::vector<FieldEntry>& storedOrder() const;
    // Read back: sorted by name, read-only fields left out.
    const std::vector<FieldEntry>& readOrder() const;

    // Looks through the bases too.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    // `self` points at an instance of this type; gives the same object seen as `ancestor`, or null if it is not one.
    void* Upcast(void* self, const TypeInfo& ancestor) const;
    const void* Upcast(const void* self, const TypeInfo& ancestor) const;
    // The address of each registered level of `self`: out[0] = self, out[1] = its base part, ... (depth() + 1).
    void LevelPointers(const void* self, const void** out) const;
    // The object seen as this type, or null when it is not one.
    void* FromObject(Object& object) const;
    const void* FromObject(const Object& object) const;

private:
    friend class TypeRegistry;
    template <class>
    friend class TypeBuilder;
    template <class>
    friend class TypeRegistrar;

    TypeInfo(std::string name, TypeKind kind, std::type_index type)
        : name_(std::move(name)), kind_(kind), type_(type) {}

    std::string name_;
    TypeKind kind_;
    std::type_index type_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;

    std::optional<std::type_index> baseType_;
    void* (*toBase_)(void*) = nullptr;
    void* (*newRecord_)() = nullptr;
    void (*deleteRecord_)(void*) = nullptr;
    std::unique_ptr<Object> (*newObject_)() = nullptr;
    void* (*fromObject_)(Object*) = nullptr;

    // Filled when the registry links the types (after registration, before the first lookup).
    const TypeInfo* base_ = nullptr;
    int depth_ = 0;
    std::vector<FieldEntry> all_, full_, stored_, read_;
};

}  // namespace engine
