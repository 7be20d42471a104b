// `UniqueObjectsSave`: the per-object state of a scene's savable world objects (`ISavable`):
// object uid -> the object's data map (text keys, untyped values). Values read back from a text are the JSON library's
// generic values (whole numbers as int64, other numbers as double, strings, objects), so restorers convert as needed.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/save/GameProgressMark.h"
#include "game/core/save/StoredObjectTable.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class UniqueObjectsSave {
public:
    using ObjectData = StoredObjectTable::ObjectData;

    // Stores the savable's current data map under its uid (added or replaced); a null map changes nothing. The map is
    // copied: an object that changes its data later captures it again (the unique-objects manager does, on every
    // modification).
    void Capture(const std::string& uid, const ObjectData* data);
    // The stored map, or null.
    const ObjectData* GetData(const std::string& uid) const;
    const std::map<std::string, ObjectData>& Objects() const { return _objects.objects(); }

    bool operator==(const UniqueObjectsSave&) const = default;
    static void Reflect(engine::TypeBuilder<UniqueObjectsSave>& t);

private:
    // Each object's text is kept from the last write: a flush serialises only the objects captured since.
    StoredObjectTable _objects;
    GameProgressMark _mark;
};

}  // namespace vexa
