// The JSON layer under the save store: preference-store pass-throughs, and records written and read as texts in
// the stored form (one shared set of serializer settings).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/save/SerializerSettings.h"

namespace vexa {

class PersistentData {
public:
    static void SetInt(std::string_view key, int v);
    static int GetInt(std::string_view key, int dv = 0);
    static void SetFloat(std::string_view key, float v);
    static void SetString(std::string_view key, std::string_view value);
    static void SetStringMoved(std::string_view key, std::string&& value);
    static std::string GetString(std::string_view key, std::string_view dv = "");
    static bool HasKey(std::string_view key);
    static bool HoldsString(std::string_view key, std::string_view value);
    static std::size_t StringLength(std::string_view key);
    static void DeleteKey(std::string_view key);

    // `obj` points at an instance of `type`. Nothing is stored when the record cannot be written.
    static engine::Result<void> SaveJsonData(const void* obj, const engine::TypeInfo& type, std::string_view key);
    template <class T>
    static engine::Result<void> SaveJsonData(const T& obj, std::string_view key) {
        const engine::TypeInfo* type = TypeOf<T>();
        if (type == nullptr) return NotRegistered<T>();
        return SaveJsonData(&obj, *type, key);
    }

    static engine::Result<std::string> Serialize(const void* obj, const engine::TypeInfo& type);
    template <class T>
    static engine::Result<std::string> Serialize(const T& obj) {
        return Serialize(obj, GetSerializerSettings());
    }
    // `reserve`: the length the text is expected to reach (its last text), so a long record grows in one step.
    static engine::Result<std::string> Serialize(const void* obj, const engine::TypeInfo& type,
                                                 const SerializerSettings& settings, std::size_t reserve = 0);
    template <class T>
    static engine::Result<std::string> Serialize(const T& obj, const SerializerSettings& settings) {
        const engine::TypeInfo* type = TypeOf<T>();
        if (type == nullptr) return NotRegistered<T>();
        return Serialize(&obj, *type, settings);
    }

    // A null record (and no error) when the key is absent; an error when the text cannot be read as `type`.
    static engine::Result<engine::InstancePtr> LoadJsonData(std::string_view key, const engine::TypeInfo& type);
    // A new default T when the key is absent.
    template <class T>
    static engine::Result<std::unique_ptr<T>> LoadJsonData(std::string_view key) {
        if (!HasKey(key)) return std::make_unique<T>();
        return Deserialize<T>(GetString(key));
    }

    // The text under the key, or "{}" when it is absent, read as `type`: absent members read as type defaults.
    static engine::Result<engine::InstancePtr> LoadJsonDataWithoutDefault(std::string_view key,
                                                                          const engine::TypeInfo& type);
    template <class T>
    static engine::Result<std::unique_ptr<T>> LoadJsonDataWithoutDefault(std::string_view key) {
        return Deserialize<T>(HasKey(key) ? GetString(key) : std::string("{}"));
    }

    static engine::Result<engine::InstancePtr> Deserialize(std::string_view data, const engine::TypeInfo& type);
    template <class T>
    static engine::Result<std::unique_ptr<T>> Deserialize(std::string_view data) {
        const engine::TypeInfo* type = TypeOf<T>();
        if (type == nullptr) return NotRegistered<T>();
        engine::Result<engine::InstancePtr> read = Deserialize(data, *type);
        if (!read) return tl::unexpected(read.error());
        // The registry made it as exactly T (the type was found by T's own identity).
        return std::unique_ptr<T>(static_cast<T*>(read->release()));
    }

    // Shared by every read and write of the store; made on the first call.
    static const SerializerSettings& GetSerializerSettings();

private:
    template <class T>
    static const engine::TypeInfo* TypeOf() {
        return engine::TypeRegistry::Find<T>();
    }
    template <class T>
    static tl::unexpected<engine::Error> NotRegistered() {
        return engine::Fail("the record class " + engine::TypeRegistry::DisplayName(typeid(T)) + " is not registered");
    }
};

}  // namespace vexa
