// The one registry of every serialisable type and enum, filled by static registrars before main runs.
// Registered types are never removed: they describe code, not state, so tests need no reset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/MethodArgument.h"

namespace engine {

class EnumInfo;
class Object;
class TypeInfo;

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(typeid(T));
    }
    // The most derived registered type of an object (its own, or the nearest registered base).
    static const TypeInfo* TypeOf(const Object& object);
    // Every registered type, sorted by name.
    static std::vector<const TypeInfo*> Types();

    static const EnumInfo* FindEnum(std::string_view name);
    static const EnumInfo* FindEnum(std::type_index type);
    template <class E>
    static const EnumInfo* FindEnum() {
        return FindEnum(typeid(E));
    }
    static std::vector<const EnumInfo*> Enums();

    // The registered name of a type or enum, else its C++ name; for messages.
    static std::string DisplayName(std::type_index type);

    // Registration mistakes: names or types registered twice, bases that are not registered, a field name a base
    // already uses. A test asserts there are none.
    static std::vector<std::string> Problems();

    // Calls a registered method of the object's type (or a base) by name.
    static Result<void> Invoke(Object& target, std::string_view method, const MethodArgument& argument);

    // For the registrars.
    static void Add(std::unique_ptr<TypeInfo> type);
    static void AddEnum(std::unique_ptr<EnumInfo> info);
    // Links bases and builds the field orders once registration has changed; every lookup does it first.
    static void EnsureLinked();
};

}  // namespace engine
