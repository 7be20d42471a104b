// Registers a type once, from a static in its .cpp (the libraries are linked whole, so every registrar runs):
//   namespace { const engine::TypeRegistrar<Door> registrar("Door"); }
// The type describes itself in `static void Reflect(engine::TypeBuilder<T>&)`, which can reach its private members.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

template <class T>
class TypeRegistrar {
public:
    explicit TypeRegistrar(std::string name) : TypeRegistrar(std::move(name), &T::Reflect) {}

    // For types that cannot declare a Reflect of their own (engine types registered from another file).
    TypeRegistrar(std::string name, void (*reflect)(TypeBuilder<T>&)) {
        std::unique_ptr<TypeInfo> type(new TypeInfo(std::move(name), Kind(), typeid(T)));
        SetDefaults(*type);
        TypeBuilder<T> builder(*type);
        reflect(builder);
        TypeRegistry::Add(std::move(type));
    }

private:
    static constexpr TypeKind Kind() {
        if constexpr (std::is_base_of_v<Component, T>) {
            return TypeKind::Component;
        } else if constexpr (std::is_base_of_v<DataAsset, T>) {
            return TypeKind::DataAsset;
        } else if constexpr (std::is_base_of_v<Object, T>) {
            return TypeKind::Object;
        } else {
            return TypeKind::Record;
        }
    }

    template <class B>
    static void SetBase(TypeInfo& type) {
        type.baseType_ = typeid(B);
        type.toBase_ = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    }

    static void SetDefaults(TypeInfo& type) {
        constexpr bool creatable = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;
        if constexpr (std::is_base_of_v<Object, T>) {
            static_assert(std::has_virtual_destructor_v<T>);
            if constexpr (std::is_same_v<T, Object>) {
                // the root
            } else if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
                SetBase<Component>(type);
            } else if constexpr (std::is_base_of_v<DataAsset, T> && !std::is_same_v<T, DataAsset>) {
                SetBase<DataAsset>(type);
            } else {
                SetBase<Object>(type);
            }
            type.fromObject_ = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
            if constexpr (creatable && std::is_base_of_v<Component, T>) {
                type.newObject_ = []() -> std::unique_ptr<Object> { return MakeComponent<T>(); };
            } else if constexpr (creatable) {
                type.newObject_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
            }
        } else if constexpr (creatable) {
            type.newRecord_ = []() -> void* { return new T(); };
            type.deleteRecord_ = [](void* p) { delete static_cast<T*>(p); };
        }
    }
};

}  // namespace engine
