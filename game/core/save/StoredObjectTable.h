// The objects of a unique-objects record (uid -> data map) with each object's stored text kept from its last write,
// so that writing the record serialises only the objects that changed since; the rest is copied as text.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/AllValueTraits.h"

namespace vexa {

class StoredObjectTable {
public:
    using ObjectData = std::map<std::string, nlohmann::json>;
    using Objects = std::map<std::string, ObjectData>;

    const Objects& objects() const { return _objects; }
    // Adds the object or replaces its data.
    void Set(const std::string& uid, const ObjectData& data);
    // For the reflection's readers and copies, which change the map as a whole.
    Objects& WholeMap() {
        Forget();
        return _objects;
    }

    // The table in the stored form, exactly as the map's own writer puts it.
    void WriteStored(engine::JsonWriter& out) const;

    bool operator==(const StoredObjectTable& other) const { return _objects == other._objects; }

private:
    void Forget() {
        _entries.clear();
        _wholeValid = false;
    }

    Objects _objects;
    // uid -> `"uid":{...}`; an object without one is written at the next WriteStored.
    mutable std::map<std::string, std::string> _entries;
    mutable std::string _whole;
    mutable bool _wholeValid = false;
};

}  // namespace vexa

namespace engine {

// A map of objects in every respect but the stored form's write, which reuses the texts of unchanged objects.
template <>
struct ValueTraits<vexa::StoredObjectTable> : ValueTraitsBase<vexa::StoredObjectTable> {
    using Map = ValueTraits<vexa::StoredObjectTable::Objects>;
    static constexpr ValueKind kind = Map::kind;
    static bool IsDefault(const vexa::StoredObjectTable& table) { return Map::IsDefault(table.objects()); }
    static void Write(const vexa::StoredObjectTable& table, WriteContext& ctx) {
        if (ctx.stored()) {
            table.WriteStored(ctx.out());
        } else {
            Map::Write(table.objects(), ctx);
        }
    }
    static void Read(vexa::StoredObjectTable& table, const nlohmann::json& in, ReadContext& ctx) {
        Map::Read(table.WholeMap(), in, ctx);
    }
    static bool ReadTokens(vexa::StoredObjectTable& table, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) {
        return Map::ReadTokens(table.WholeMap(), first, in, ctx);
    }
    static void Copy(vexa::StoredObjectTable& dst, const vexa::StoredObjectTable& src) {
        Map::Copy(dst.WholeMap(), src.objects());
    }
    static void Remap(vexa::StoredObjectTable& table, const ReferenceMap& map) { Map::Remap(table.WholeMap(), map); }
};

}  // namespace engine
